/*	Dialog before a simulation run: one or two years, automatic result files, skip before a report.  */
#ifndef RunDialogH
#define RunDialogH

#include <QDialog>

namespace Ui {
	class RunDialog;
}

/*! Asks before every run for a one-year or two-year simulation and whether the results are written
	to files afterwards (setting "OutputAutomaticSave"). In report mode it explains that the results
	must be current and offers to skip the simulation.
*/
class RunDialog : public QDialog {
	Q_OBJECT
public:
	explicit RunDialog(QWidget* parent);
	~RunDialog() override;

	/*! Adds the explanation and the "Skip simulation" button; call before exec(). */
	void setReportMode();
	/*! True when the two-year simulation is chosen. */
	bool twoYearRun() const;
	/*! True when the results are to be written to files after the run. */
	bool writeResultsAutomatically() const;

	/*! The stored automatic-saving choice ("OutputAutomaticSave", default false). */
	static bool automaticSave();

	/*! Stores the automatic-saving choice, then accepts. */
	void accept() override;

	/*! Set by "Skip simulation" (report mode only). */
	bool	m_skipSimulation;

public slots:
	void onSkipButtonClicked();

private:
	Ui::RunDialog*	m_ui;
};

#endif // RunDialogH
