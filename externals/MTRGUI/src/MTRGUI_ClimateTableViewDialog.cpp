/*
 * Shows a climate data loader in a modal table and copies the table on request. The dialog owns
 * one model for its whole life, and show() points it to a new loader each time.
 */
#include "MTRGUI_ClimateTableViewDialog.h"
#include "ui_MTRGUI_ClimateTableViewDialog.h"

#include "MTR_ClimateDataLoader.h"

#include "MTRGUI_ClimateDataTableModel.h"
#include "MTRGUI_ZoomingTableView.h"

namespace MTRGUI {

ClimateTableViewDialog::ClimateTableViewDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ClimateTableViewDialog),
	m_model(nullptr)
{
	m_ui->setupUi(this);
	m_model = new ClimateDataTableModel(this);
	m_ui->tableViewClimateData->setModel(m_model);
}


ClimateTableViewDialog::~ClimateTableViewDialog() {
	// Deleting a child object takes it off the dialog's list, so it is not deleted a second time.
	delete m_model;
	delete m_ui;
}


ZoomingTableView * ClimateTableViewDialog::tableView() const {
	return m_ui->tableViewClimateData;
}


void ClimateTableViewDialog::show(MTR::ClimateDataLoader * loader) {
	m_model->setClimateDataLoader(loader);
	// Column widths depend on the cells, so this follows setting the loader.
	m_ui->tableViewClimateData->resizeColumnsToContents();
	const QString city = loader != nullptr ? QString::fromStdString(loader->m_city) : QString();
	setWindowTitle(tr("Climate table view %1").arg(city));
	exec();
}


void ClimateTableViewDialog::on_toolButtonCopyToClipboard_clicked() {
	m_ui->tableViewClimateData->selectAll();
	m_ui->tableViewClimateData->copyToClipBoard(ZoomingTableView::CM_Header);
}

} // namespace MTRGUI
