/*	Handle of CustomSplitter.  */
#ifndef CustomSplitterHandleH
#define CustomSplitterHandleH

#include <QSplitterHandle>

/*! Paints a gradient across the handle (Base at both edges, Button in the middle) and three small
	grip rectangles at its top.
*/
class CustomSplitterHandle : public QSplitterHandle {
	Q_OBJECT
public:
	explicit CustomSplitterHandle(QSplitter* splitter);
	~CustomSplitterHandle() override;

protected:
	void paintEvent(QPaintEvent* event) override;
};

#endif // CustomSplitterHandleH
