/*	Model export: Kelvira project in-process, Modelica package or FMU through the console solver.  */
#ifndef ExportModelDialogH
#define ExportModelDialogH

#include <QDialog>

namespace Ui {
	class ExportModelDialog;
}

namespace RZ {
	class ClimateLocationData;
	class Database;
	class Room;
}

/*! Exports the open project as a Kelvira project (written by the engine), as a Modelica package or
	as an FMI 2.0 FMU (both written by the console solver WendoraSolver, started as a separate
	process). The export kind is kept in "ModelExportOption", the target directory in
	"LastExportDirectory".
*/
class ExportModelDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportModelDialog(QWidget* parent);
	~ExportModelDialog() override;

	/*! Binds the project before the dialog is shown; the FMU export writes into the room. */
	void set(RZ::Room* room, const RZ::Database* db, const RZ::ClimateLocationData* climateLocation);

	/*! The console solver started for Modelica and FMU exports; by default "WendoraSolver" in the
		program's directory.
	*/
	void setSolverPath(const QString& solverPath) { m_solverPath = solverPath; }
	const QString& solverPath() const { return m_solverPath; }

public slots:
	/*! Any export-kind radio button toggled: stores the kind and resets the model name. */
	void onRadioButton_toggled(bool checked);

private slots:
	void on_pushButtonExport_clicked();
	void on_pushButtonCancel_clicked();

private:
	/*! Kelvira export; true when the project was written. */
	bool exportKelvira(QString& lastDir);
	/*! Modelica or FMU export through the solver; true when the solver has run (the dialog then closes). */
	bool exportWithSolver(QString& lastDir);

	Ui::ExportModelDialog*				m_ui;
	/*! The room's project file path when the dialog was set up. */
	QString								m_projectFile;
	RZ::Room*							m_room;
	const RZ::ClimateLocationData*		m_climateLocation;
	const RZ::Database*					m_db;
	QString								m_solverPath;
};

#endif // ExportModelDialogH
