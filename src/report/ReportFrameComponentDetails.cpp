/*
 * Lists the windows and materials used in the room in two tables of six columns. update() first
 * collects the entries from the room's components, then has setupTable() size the table and write
 * the captions, and only then fills the rows, because the number of rows depends on the finished
 * collection. Windows come straight from the components, while materials are looked up in the
 * database through the construction types.
 */
#include "ReportFrameComponentDetails.h"

#include <set>

#include "Ornex_LanguageHandler.h"
#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

ReportFrameComponentDetails::ReportFrameComponentDetails(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_windowsHeading(document),
	m_windowsTable(document, true),
	m_materialsHeading(document),
	m_materialsTable(document, true),
	m_headingSpacing(0),
	m_tableSpacing(0)
{
}


// The captions must hold six texts, as the loop indexes them by column. Row 0 takes the captions,
// so entries start at row 1.
void ReportFrameComponentDetails::setupTable(Ornex::Table& table, const ReportSettings& settings, int entries,
	double width, const QStringList& captions, const QString& emptyMessage)
{
	// At least one row is kept under the captions for the message: no entries give 2 rows, three
	// entries give 4.
	setupPresetTable(&table, settings, 6, std::max(1, entries) + 1, width, 1);
	table.setFixedColumnSizes(QVector<double>{5, 25, 15, 15, 15, 25});
	for (int c = 0; c < 6; ++c) {
		table.setCellText(c, 0, captions[c]);
		table.cell(c, 0).setAlignment(CENTRED);
	}
	if (entries == 0) {
		// The message spans all six columns of the single body row.
		table.mergeCells(0, 1, 6, 1);
		table.setCellText(0, 1, emptyMessage, CENTRED);
	}
}


void ReportFrameComponentDetails::update(QPaintDevice* device, double width) {
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameComponentDetails::update]");
	// settings of another kind leave the frame out
	m_isHidden = settings == nullptr;
	if (m_isHidden)
		return;
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	const RZ::Database& database = *Report::of(this)->m_database;
	m_tableSpacing = m_report->m_tableSpace;
	m_headingSpacing = m_report->m_subHeadingSpace;

	m_heading.setText(tr("<h2>Component details</h2>"));
	m_heading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_headingSpacing, m_tableSpacing, false));
	m_windowsHeading.setText(tr("<h3>Details of windows</h3>"));
	m_windowsHeading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_windowsHeading, device, width, m_headingSpacing, 0, false));

	// a window type in several walls is listed once per wall
	std::vector<const RZ::RoomConstruction*> windows;
	for (const RZ::RoomConstruction& component : room.m_constructions)
		if (component.m_kind == RZ::RoomConstruction::RCT_Outside && component.m_windowTypeId != 0)
			windows.push_back(&component);
	setupTable(m_windowsTable, *settings, int(windows.size()), width,
			   QStringList{tr("ID"), tr("Name"), tr("Producer"), tr("ProductID"), tr("Source"), tr("UserKey")},
			   tr("No windows"));
	for (size_t i = 0; i < windows.size(); ++i) {
		const int row = int(i) + 1;
		// The id can be set while the item is null; the row then still shows the id, with NO_VALUE
		// in the other columns.
		const RZ::WindowType* window = windows[i]->m_windowTypeItem;
		m_windowsTable.setCellText(0, row, QString::number(windows[i]->m_windowTypeId), Qt::AlignRight);
		const QStringList texts = window != nullptr
				? QStringList{window->name(), window->m_producer, window->m_productId, window->m_dataSource,
							  window->m_userKey}
				: QStringList{NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
		// Column 0 already holds the id, so column c takes text c - 1; both branches above must
		// supply five texts.
		for (int c = 1; c < 6; ++c)
			m_windowsTable.setCellText(c, row, texts[c - 1].toHtmlEscaped(), Qt::AlignLeft);
	}
	addItem(new Ornex::ReportFrameItemTable(&m_windowsTable, device, width, 2*m_headingSpacing, 0, false));

	m_materialsHeading.setText(tr("<h3>Details of used materials</h3>"));
	m_materialsHeading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_materialsHeading, device, width, m_headingSpacing, 0, false));

	// every material of the room's construction types once, by id
	std::set<int> materialIds;
	for (const RZ::RoomConstruction& component : room.m_constructions) {
		const RZ::ConstructionType* construction = database.constructionById(component.m_constructionTypeId);
		// A type id that the database does not know adds no materials and is skipped without a
		// message.
		if (construction != nullptr)
			materialIds.insert(construction->m_materialIds.begin(), construction->m_materialIds.end());
	}
	setupTable(m_materialsTable, *settings, int(materialIds.size()), width,
			   QStringList{tr("ID"), tr("Name"), tr("Producer"), tr("ProductID"), tr("Source"), tr("Comment")},
			   tr("No materials"));
	const QString langId = Ornex::LanguageHandler::langId();
	int row = 1;
	for (int id : materialIds) {
		// The sign is tested before the conversion, since -1 would turn into a huge unsigned id.
		// An id of 0 or below is not looked up but still gets its row, which keeps the rows equal
		// to the set's size.
		const RZ::Material* material = id > 0 ? database.materialById(unsigned(id)) : nullptr;
		m_materialsTable.cell(0, row).setAlignment(Qt::AlignRight);
		m_materialsTable.setCellText(0, row, QString::number(id));
		// The descriptive texts are fetched in the current report language; an unknown material
		// shows NO_VALUE in all five columns.
		const QStringList texts = material != nullptr
				? QStringList{material->name(), material->text(RZ::Material::TT_Producer, langId),
							  material->text(RZ::Material::TT_ProductID, langId),
							  material->text(RZ::Material::TT_Source, langId),
							  material->text(RZ::Material::TT_Comment, langId)}
				: QStringList{NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
		for (int c = 1; c < 6; ++c)
			m_materialsTable.setCellText(c, row, texts[c - 1].toHtmlEscaped(), Qt::AlignLeft);
		++row;
	}
	addItem(new Ornex::ReportFrameItemTable(&m_materialsTable, device, width, m_tableSpacing, 0, false));
	// The base class update comes last, once all five items have been added.
	Ornex::ReportFrameBase::update(device, width);
}
