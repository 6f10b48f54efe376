/*	Editable combo box for a number: preset entries or a typed value.  */
#ifndef Ornex_ValueInputComboBoxH
#define Ornex_ValueInputComboBoxH

#include <QComboBox>

#include "Ornex_ValidatingInputBase.h"

namespace Ornex {

/*! Editable combo box whose entries carry a number as item data (addItem("Dry leveled soil - 0.2", 0.2)).
	The entry is the number of the chosen item, or a number typed in the user interface's locale;
	it is validated against the range of ValidatingInputBase::setup and marked when invalid.
*/
class ValueInputComboBox : public QComboBox, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValueInputComboBox(QWidget* parent = nullptr);

	/*! The number of the chosen entry or the typed number; the last valid one while the entry
		is invalid (0 before any).
	*/
	double value() const;

signals:
	/*! A valid value was chosen from the list or typed (after editing finished). */
	void editingFinishedSuccessfully();

protected:
	void paintEvent(QPaintEvent* event) override;

	bool readEntry(double& value) const override;
	QWidget* markedWidget() override;
	void validEntryRead(double value) override { m_value = value; }

private:
	void onEntryFinished();

	double	m_value = 0;
};

} // namespace Ornex

#endif // Ornex_ValueInputComboBoxH
