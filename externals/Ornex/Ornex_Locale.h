/*	Number locale of the user interface.  */
#ifndef Ornex_LocaleH
#define Ornex_LocaleH

#include <QLocale>

namespace Ornex {

/*! The number locale of the user interface: a default-constructed Locale is the application's
	default QLocale. Used like a QLocale for formatting; toDouble() reads typed numbers.
*/
class Locale : public QLocale {
public:
	/*! The application's default locale. */
	Locale() = default;
	/*! A given locale, e.g. for tests or to read files written in another locale. */
	explicit Locale(const QLocale& locale) : QLocale(locale) {}

	/*! Reads a typed number in this locale. Digit grouping is accepted where the locale puts it
		("1.234,5" in German); the other decimal separator is not ("1.5" is no German number).
		Infinity and NaN are no numbers a user can enter: they give false and 0.
		\param ok Set to the success of the conversion when not null.
	*/
	double toDouble(const QString& text, bool* ok = nullptr) const;
};

} // namespace Ornex

#endif // Ornex_LocaleH
