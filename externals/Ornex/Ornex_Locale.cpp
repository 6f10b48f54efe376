/*
 * Reads typed numbers through QLocale, ignoring blanks around them and treating a result that is
 * not finite as failed.
 */
#include "Ornex_Locale.h"

#include <cmath>

namespace Ornex {

double Locale::toDouble(const QString& text, bool* ok) const {
	bool converted = false;
	double value = QLocale::toDouble(text.trimmed(), &converted);
	if (converted && !std::isfinite(value)) {
		converted = false;
		value = 0;
	}
	if (ok != nullptr)
		*ok = converted;
	return converted ? value : 0;
}

} // namespace Ornex
