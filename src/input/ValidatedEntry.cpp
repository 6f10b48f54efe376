/*
 * Writes a typed number into an engine value only when it differs from what the field shows for
 * that value.
 */
#include "ValidatedEntry.h"

#include <QString>

#include "Ornex_Locale.h"
#include "Ornex_ValidatingLineEdit.h"

bool storeValidatedEntry(const Ornex::ValidatingLineEdit* edit, double& target, double displayFactor) {
	double entry;
	if (!edit->isValidNumber(entry))
		return false;
	const Ornex::Locale locale;
	bool ok = false;
	// With target 0.123456789 and factor 100 this is 12.3457, so an entry of 12.3457 leaves all
	// digits of target untouched.
	const double shown = locale.toDouble(QString("%L1").arg(target * displayFactor), &ok);
	if (ok && entry == shown)
		return false;
	const double value = entry / displayFactor;
	if (value == target)
		return false;
	target = value;
	return true;
}
