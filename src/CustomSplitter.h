/*	Splitter whose handle is painted with a gradient and a grip.  */
#ifndef CustomSplitterH
#define CustomSplitterH

#include <QSplitter>

/*! A vertical splitter (callers may change the orientation) with CustomSplitterHandle handles. */
class CustomSplitter : public QSplitter {
	Q_OBJECT
public:
	explicit CustomSplitter(QWidget* parent = nullptr);

protected:
	QSplitterHandle* createHandle() override;
};

#endif // CustomSplitterH
