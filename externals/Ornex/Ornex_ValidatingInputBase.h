/*	Range check and invalid-entry mark shared by the numeric input widgets.  */
#ifndef Ornex_ValidatingInputBaseH
#define Ornex_ValidatingInputBaseH

#include <QString>

#include <limits>

class QWidget;

namespace Ornex {

/*! Range, error text and mark of a numeric input widget. The widget reads its entry through
	readEntry(); an entry is valid when it is a finite number in the range. An invalid entry is
	marked on the widget (red frame and tint, the error text as tool tip); the widget never shows
	a message box.
	Without setup() every finite number is valid.
*/
class ValidatingInputBase {
public:
	virtual ~ValidatingInputBase() = default;

	/*! Sets the range and the error text shown on an invalid entry, and marks the current entry
		anew. May be called again with new limits. The maximum may be the largest finite double.
	*/
	void setup(double minimum, double maximum, const QString& errorText, bool minimumIncluded, bool maximumIncluded);

	/*! True when the entry is a number inside the range. */
	bool isValid() const;
	/*! As isValid(); on success value holds the number, otherwise it is unchanged. */
	bool isValidNumber(double& value) const;
	/*! Validates the current entry again (after new limits) and marks or unmarks it. */
	void check();

	/*! True for a finite value inside the range (bounds included or excluded as set up). */
	bool isInRange(double value) const;

	double minimum() const { return m_minimum; }
	double maximum() const { return m_maximum; }
	const QString& errorText() const { return m_errorText; }

	/*! True while the widget shows the invalid-entry mark. */
	bool isMarked() const { return m_marked; }

	/*! Paints the invalid-entry mark over a widget, called at the end of its paint event: a
		light red tint and, when frame is true, a red frame.
	*/
	static void paintInvalidMark(QWidget* widget, bool frame = true);

protected:
	/*! Reads the entry as a number; false when the text is no number in the user interface's locale. */
	virtual bool readEntry(double& value) const = 0;
	/*! The widget that shows the mark and carries the error tool tip. */
	virtual QWidget* markedWidget() = 0;
	/*! Called after a valid entry was read by check(): the widget holds the number. */
	virtual void validEntryRead(double value) = 0;

private:
	void setMarked(bool marked);

	double	m_minimum = -std::numeric_limits<double>::max();
	double	m_maximum = std::numeric_limits<double>::max();
	bool	m_minimumIncluded = true;
	bool	m_maximumIncluded = true;
	bool	m_limitsSet = false;
	QString	m_errorText;
	bool	m_marked = false;
	/*! The widget's own tool tip, shown again when the mark goes. */
	QString	m_toolTipBeforeMark;
};

} // namespace Ornex

#endif // Ornex_ValidatingInputBaseH
