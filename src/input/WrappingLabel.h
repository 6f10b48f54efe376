/*	A label that wraps its text only where its layout has no room for one line.  */
#ifndef WrappingLabelH
#define WrappingLabelH

#include <QLabel>

/*! A word-wrapping label of a plain text that asks for the width of its text in one line. A plain
	word-wrapping label asks for a narrow block of lines, so it wraps even in a wide window; this one
	shrinks down to its longest word only when the window is too narrow for the line.
*/
class WrappingLabel : public QLabel {
	Q_OBJECT
public:
	explicit WrappingLabel(QWidget* parent = nullptr);

	QSize sizeHint() const override;
};

#endif // WrappingLabelH
