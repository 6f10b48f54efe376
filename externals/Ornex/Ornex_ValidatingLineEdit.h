/*	Line edit for a number in a range.  */
#ifndef Ornex_ValidatingLineEditH
#define Ornex_ValidatingLineEditH

#include <QLineEdit>

#include "Ornex_ValidatingInputBase.h"

namespace Ornex {

/*! Line edit for a number in the user interface's locale inside a range (ValidatingInputBase::setup).
	Every change of the text is validated; an invalid text is marked on the field with the error
	text as tool tip; an empty read-only field is drawn without the mark. After editingFinished()
	with a valid text it emits editingFinishedSuccessfully().
*/
class ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEdit(QWidget* parent = nullptr);

	/*! Shows v in the locale ('g', 6 significant digits) and holds v itself as the value. */
	void setValue(double v);
	/*! The number held after the last valid text or setValue(); 0 before either. */
	double value() const { return m_value; }

signals:
	/*! editingFinished() with a valid text; value() holds its number. */
	void editingFinishedSuccessfully();

protected:
	void paintEvent(QPaintEvent* event) override;

	bool readEntry(double& value) const override;
	QWidget* markedWidget() override { return this; }
	void validEntryRead(double value) override;

private:
	void onTextChanged();
	void onEditingFinished();

	double	m_value = 0;
	/*! Set while setValue() shows its value, so the shown (rounded) text does not replace it. */
	bool	m_settingValue = false;
};

} // namespace Ornex

#endif // Ornex_ValidatingLineEditH
