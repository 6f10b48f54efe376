// MTRGUI::ClimateTableViewDialog: a dialog that shows the data of a climate data loader as table.
#ifndef MTRGUI_ClimateTableViewDialogH
#define MTRGUI_ClimateTableViewDialogH

#include <QDialog>

#include "MTRGUI_Export.h"

namespace MTR {
	class ClimateDataLoader;
}

namespace MTRGUI {

namespace Ui {
	class ClimateTableViewDialog;
}

class ClimateDataTableModel;
class ZoomingTableView;

/*! Shows the climate data of a loader in a ZoomingTableView, with a button that copies the whole
	table (with its header line) to the clipboard. Edits change the loader given to show(). */
class MTRGUI_EXPORT ClimateTableViewDialog : public QDialog {
	Q_OBJECT
public:
	explicit ClimateTableViewDialog(QWidget * parent = nullptr);
	~ClimateTableViewDialog() override;

	using QDialog::show;
	/*! Shows the loader's data (the loader must outlive the call) and runs the dialog modally
		until it is closed. */
	void show(MTR::ClimateDataLoader * loader);

	/*! The table model (owned by the dialog) and the view. */
	ClimateDataTableModel * model() const { return m_model; }
	ZoomingTableView * tableView() const;

private slots:
	void on_toolButtonCopyToClipboard_clicked();

private:
	Ui::ClimateTableViewDialog	*m_ui;
	ClimateDataTableModel		*m_model;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTableViewDialogH
