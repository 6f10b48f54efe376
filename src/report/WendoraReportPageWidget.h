/*	Option page of the report preview: input options or output options.  */
#ifndef WendoraReportPageWidgetH
#define WendoraReportPageWidgetH

#include <QWidget>

namespace RZ {
	class WendoraModelInterface;
}

/*! A page of the report preview: kind 0 holds the input options, kind 1 the output options of
	the report. For now it keeps the model and its kind; the option controls arrive with the report
	preview in the same class.
*/
class WendoraReportPageWidget : public QWidget {
	Q_OBJECT
public:
	enum PageKind {
		PK_InputOptions = 0,
		PK_OutputOptions = 1
	};

	/*! The parent is the preview; the model of the last run outlives the page. */
	WendoraReportPageWidget(QWidget* parent, RZ::WendoraModelInterface* model, int pageKind);

	int pageKind() const { return m_pageKind; }

private:
	RZ::WendoraModelInterface*	m_model;
	int							m_pageKind;
};

#endif // WendoraReportPageWidgetH
