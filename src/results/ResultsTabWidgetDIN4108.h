// "Results" tab of the results area: the summary table of the last run.
#ifndef ResultsTabWidgetDIN4108H
#define ResultsTabWidgetDIN4108H

#include <QWidget>

namespace Ui {
class ResultsTabWidgetDIN4108;
}

namespace RZ {
class OutputManager;
class WendoraModel;
}

class ResultsSummaryTabWidget;

/*! Holds the summary table (ResultsSummaryTabWidget) and forwards the results to it. */
class ResultsTabWidgetDIN4108 : public QWidget {
	Q_OBJECT
public:
	explicit ResultsTabWidgetDIN4108(QWidget * parent = nullptr);
	~ResultsTabWidgetDIN4108() override;

	/*! Forwards to the summary table. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	ResultsSummaryTabWidget * summaryWidget() const;

protected:
	/*! Translates the window title again on a language change. */
	void changeEvent(QEvent * event) override;

private:
	Ui::ResultsTabWidgetDIN4108 *	m_ui;
};

#endif // ResultsTabWidgetDIN4108H
