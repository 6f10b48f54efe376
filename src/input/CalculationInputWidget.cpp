#include "CalculationInputWidget.h"

#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QVBoxLayout>

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Climate.h"
#include "RZ_Room.h"

#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"

CalculationInputWidget::CalculationInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room) :
	QWidget(parent),
	m_db(db),
	m_climate(climate),
	m_room(room),
	m_summary(new QLabel(this)),
	m_tableViewConstruction(new QTableView(this)),
	m_constructionTableModel(new ConstructionTableModel(this, room, db))
{
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	m_summary->setContentsMargins(6, 6, 6, 6);
	m_summary->setTextFormat(Qt::RichText);
	layout->addWidget(m_summary);
	layout->addWidget(m_tableViewConstruction, 1);

	m_tableViewConstruction->setModel(m_constructionTableModel);
	m_tableViewConstruction->setItemDelegate(new ConstructionTableDelegate(this, db));
	for (int column = 3; column <= 13; ++column)
		m_tableViewConstruction->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
	m_tableViewConstruction->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	m_tableViewConstruction->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
	m_tableViewConstruction->setColumnWidth(0, 30);
	m_tableViewConstruction->setColumnWidth(1, 22);
	m_tableViewConstruction->verticalHeader()->hide();
	m_tableViewConstruction->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
	m_tableViewConstruction->setAlternatingRowColors(true);
	m_tableViewConstruction->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableViewConstruction->verticalHeader()->setDefaultSectionSize(
		m_tableViewConstruction->verticalHeader()->fontMetrics().lineSpacing() + 6);

	m_climate->parseClimateDataDir(Ornex::Directories::databasesDir() + "/DB_climate",
								   Ornex::Directories::userDataDir() + "/DB_climate");
}


CalculationInputWidget::~CalculationInputWidget() {
}


void CalculationInputWidget::updateUI() {
	RZ::DIN4108_2Assessment& din = m_room->m_din4108_2Assessment;
	const int mode = din.m_calculationMode;
	din.m_active = mode != RZ::DIN4108_2Assessment::CM_UserDefined;
	const bool loaded = loadClimate();
	showSummary();
	m_constructionTableModel->resetModel();
	emit calculationMode4108Standard(din.m_active);
	if (loaded)
		emit loadsChanged();
}


void CalculationInputWidget::initialResize() {
	m_tableViewConstruction->setColumnWidth(2, 260);
}


bool CalculationInputWidget::loadClimate() {
	QString path = m_room->m_climateDataFilePath;
	const QStringList known = m_climate->climateDataFilePaths();
	if (!known.contains(path)) {
		// a new room has no climate yet; a project's unknown climate is reported
		if (!path.isEmpty())
			Ornex::MessageDialog::critical(this, tr("Missing climate data"),
				tr("The climate data for location/file '%1' cannot be found.").arg(path));
		path = known.isEmpty() ? QString() : known.first();
	}
	if (!m_climate->loadClimateData(path)) {
		Ornex::MessageDialog::critical(this, tr("Error loading climatic data"),
			tr("Could not load climatic data in directory '%1', see error log '%2' for details!")
			.arg(path, Ornex::Directories::globalLogFile()));
		return false;
	}
	RZ::DIN4108_2Assessment& din = m_room->m_din4108_2Assessment;
	const QString city = QString::fromStdString(m_climate->m_location.m_city);
	if (din.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment) {
		if (city == QLatin1String("Region B"))
			din.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_B;
		else if (city == QLatin1String("Region C"))
			din.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_C;
		else
			din.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_A;
	}
	else if (din.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate) {
		din.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_Other;
	}
	return true;
}


void CalculationInputWidget::showSummary() {
	QString mode;
	switch (m_room->m_din4108_2Assessment.m_calculationMode) {
		case RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment:		mode = tr("DIN 4108-2 assessment"); break;
		case RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate:	mode = tr("DIN 4108-2 settings with custom climate"); break;
		default:													mode = tr("User defined"); break;
	}
	// two label-value pairs a row
	const QString cell = QStringLiteral("<td>%1</td><td style=\"padding-right: 30px\"><b>%2</b></td>");
	QString html = QStringLiteral("<table cellpadding=\"2\"><tr>");
	html += cell.arg(tr("Internal net area [m<sup>2</sup>]:"), QStringLiteral("%L1").arg(m_room->m_floorArea));
	html += cell.arg(tr("Calculation mode:"), mode);
	html += QStringLiteral("</tr><tr>");
	html += cell.arg(tr("Internal net height [m]:"), QStringLiteral("%L1").arg(m_room->m_roomHeight));
	html += cell.arg(tr("Climate:"), m_climate->description(m_climate->currentClimateDataPath(), Ornex::LanguageHandler::langId()));
	html += QStringLiteral("</tr><tr>");
	html += cell.arg(tr("Volume [m<sup>3</sup>]:"), QStringLiteral("%L1").arg(m_room->volume()));
	html += cell.arg(tr("Components:")).arg(m_room->m_constructions.size());
	html += QStringLiteral("</tr></table>");
	m_summary->setText(html);
}
