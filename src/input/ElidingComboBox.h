/*	A combo box that may become narrower than its longest item.  */
#ifndef ElidingComboBoxH
#define ElidingComboBoxH

#include <QComboBox>

/*! A combo box of long item texts for narrow windows: it asks for its full width where there is room,
	but a layout may shrink it to the width of MINIMUM_CHARACTERS characters; the current text is then
	shortened with an ellipsis instead of being cut off. The list shows the items whole.
*/
class ElidingComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit ElidingComboBox(QWidget* parent = nullptr);

	QSize minimumSizeHint() const override;

	/*! The text shown in the closed box: the current text, shortened to the field's width. */
	QString shownText() const;

	static constexpr int MINIMUM_CHARACTERS = 20;

protected:
	void paintEvent(QPaintEvent* event) override;

private:
	int fieldWidth() const;
};

#endif // ElidingComboBoxH
