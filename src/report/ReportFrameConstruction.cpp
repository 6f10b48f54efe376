/*
 * Shows one construction type as a table with a row for each layer, preceded by the section
 * heading and the symbol legend if the frame is the first of its series. update() fills each text
 * or table, adds it to the frame as an item and finally calls the base update, so the order of the
 * addItem() calls matters. An id without a construction type still yields a heading and a table,
 * which then holds only the message.
 */
#include "ReportFrameConstruction.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

ReportFrameConstruction::ReportFrameConstruction(Report* report, QTextDocument* document, bool first,
	int constructionTypeId) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_legend(document),
	m_constructionHeading(document),
	m_table(document, true),
	m_headingSpacing(0),
	m_tableSpacing(0),
	m_first(first),
	m_constructionTypeId(constructionTypeId)
{
}


void ReportFrameConstruction::update(QPaintDevice* device, double width) {
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameConstruction::update]");
	// settings of another kind leave the frame out
	m_isHidden = settings == nullptr;
	if (m_isHidden)
		return;
	m_tableSpacing = m_report->m_tableSpace;
	// Applies to the section heading and the legend; the member is set again below for the heading
	// of the construction itself.
	m_headingSpacing = m_report->m_headingSpace;
	if (m_first) {
		m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Constructions")));
		m_heading.setBackgroundColor(Qt::white);
		addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_headingSpacing, 0, false));
		m_legend.setText(QStringLiteral("<small>%1</small>").arg(
			tr("Layers will shown from outside (top) to inside.<br>") + tr("Symbols:<br>") +
			tr("d - thickness of layer<br>") + tr("&lambda; - thermal conductivity<br>") +
			tr("&rho; - bulk density of dry material<br>") + tr("c - specific heat capacity")));
		m_legend.setBackgroundColor(Qt::white);
		addItem(new Ornex::ReportFrameItemTextFrame(&m_legend, device, width, m_headingSpacing, 0, false));
	}

	const RZ::Database& database = *Report::of(this)->m_database;
	// Ids of 0 or less are not looked up, because the cast to unsigned would turn -1 into a huge
	// id. From here on a null pointer stands for a missing construction, and each use has to allow
	// for it.
	const RZ::ConstructionType* construction = m_constructionTypeId > 0
			? database.constructionById(unsigned(m_constructionTypeId)) : nullptr;

	m_headingSpacing = m_report->m_subHeadingSpace;
	m_constructionHeading.setText(QStringLiteral("<h3>%1 [%2]</h3>")
		.arg(construction != nullptr ? construction->name().toHtmlEscaped() : NO_VALUE,
			 QString::number(m_constructionTypeId)));
	m_constructionHeading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_constructionHeading, device, width, m_headingSpacing, 0, false));

	const int layers = construction != nullptr ? int(construction->m_materialIds.size()) : 0;
	// Two header rows and one row per layer, so 4 layers give 6 rows. Without layers a third row
	// is kept for the message.
	setupPresetTable(&m_table, *settings, 6, layers > 0 ? layers + 2 : 3, width, 2);
	// The six sizes add up to 100; a change to one has to be balanced in the others to keep that
	// sum.
	m_table.setFixedColumnSizes(QVector<double>{5, 55, 10, 10, 10, 10});
	// ID and material have no unit, so their captions span both header rows and the loop below
	// writes units only from column 2 on.
	m_table.mergeCells(0, 0, 1, 2);
	m_table.mergeCells(1, 0, 1, 2);
	const QStringList captions{tr("ID"), tr("Material"), tr("d"), tr("&lambda;"), tr("&rho;"), tr("c")};
	const QStringList units{QString(), QString(), QStringLiteral("mm"), QStringLiteral("W/mK"),
		QStringLiteral("kg/m<sup>3</sup>"), QStringLiteral("J/kgK")};
	for (int c = 0; c < 6; ++c) {
		m_table.setCellText(c, 0, captions[c], CENTRED);
		if (c > 1)
			m_table.setCellText(c, 1, units[c], CENTRED);
	}

	// Layers keep the order of m_materialIds, with layer 0 in row 2 just below the header.
	for (int layer = 0; layer < layers; ++layer) {
		const int row = layer + 2;
		const int materialId = construction->m_materialIds[size_t(layer)];
		// A material that is not found keeps its row: the id is still shown, and the name and
		// material values become placeholders. The thickness can still appear, since it belongs to
		// the construction.
		const RZ::Material* material = materialId > 0 ? database.materialById(unsigned(materialId)) : nullptr;
		// Writes a number aligned right or the placeholder centred. The number argument is
		// evaluated even when the value is unknown, so each call below guards its own access and
		// passes 0 instead.
		const auto value = [this, row](int column, bool known, double number, int decimals) {
			if (known)
				m_table.setCellText(column, row, localeFixed(number, decimals), Qt::AlignRight);
			else
				m_table.setCellText(column, row, NO_VALUE, Qt::AlignHCenter);
		};
		m_table.setCellText(0, row, QString::number(materialId), Qt::AlignRight);
		m_table.setCellText(1, row, material != nullptr ? material->name().toHtmlEscaped() : NO_VALUE, Qt::AlignLeft);
		// The check prevents a read past the end of m_d when it has fewer entries than there are
		// materials. The factor 1000 turns metres into the millimetres of the header, so 0.175 is
		// shown as 175 with two decimals.
		const bool hasThickness = size_t(layer) < construction->m_d.size();
		value(2, hasThickness, hasThickness ? construction->m_d[size_t(layer)]*1000 : 0, 2);
		value(3, material != nullptr, material != nullptr ? material->m_lambda : 0, 3);
		value(4, material != nullptr, material != nullptr ? material->m_rho : 0, 1);
		value(5, material != nullptr, material != nullptr ? material->m_cet : 0, 0);
	}
	if (layers == 0) {
		m_table.mergeCells(0, 2, 6, 1);
		m_table.setCellText(0, 2, tr("No layers"), CENTRED);
	}

	// The table is added only after its cells are filled and merged, and the base update follows
	// once the last item is in.
	addItem(new Ornex::ReportFrameItemTable(&m_table, device, width, m_tableSpacing, 0, false));
	Ornex::ReportFrameBase::update(device, width);
}
