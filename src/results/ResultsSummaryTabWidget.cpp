/*
 * Turns one simulation record into a two-column text table and paints it. updateResults() copies
 * the figures of model and record into members, has summaryRows() make the texts from them and
 * fills the table; painting and size queries then work from that table without the model. Cell
 * texts wrap, so the height depends on the width, and the size answers all go through
 * tableHeight().
 */
#include "ResultsSummaryTabWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPainter>
#include <QResizeEvent>

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

namespace {

const QChar DEGREE(0x00B0);

/*! A figure truncated toward zero; a value that is no number or out of range counts as 0 or the bound. */
int truncated(double value) {
	if (!std::isfinite(value))
		return 0;
	value = std::trunc(value);
	// Converting a double outside the range of int is undefined in C++, so both bounds are tested
	// before the cast. Fractions drop toward zero: 12.9 gives 12, -3.7 gives -3.
	if (value > std::numeric_limits<int>::max())
		return std::numeric_limits<int>::max();
	if (value < std::numeric_limits<int>::min())
		return std::numeric_limits<int>::min();
	return int(value);
}

} // namespace


ResultsSummaryTabWidget::ResultsSummaryTabWidget(QWidget * parent) :
	Ornex::TextFrameWidgetBase(parent),
	m_table(textDocument(), true, QSize(), nullptr)
{
}


ResultsSummaryTabWidget::~ResultsSummaryTabWidget() {
}


void ResultsSummaryTabWidget::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	const RZ::Room & room = model.m_room;
	const RZ::DIN4108_2Assessment & assessment = room.m_din4108_2Assessment;
	m_valid = outputs.m_valid;
	m_assessmentActive = assessment.m_active;
	if (m_assessmentActive) {
		m_buildingTypeText = assessment.m_residential ? tr("Residential building") : tr("Non-residential building");
		// The factor 3600 turns a rate per second into one per hour: 0.001 1/s is shown as 3.60
		// 1/h.
		m_enhancedDayVentilation = assessment.enhancedDayVentilationValue()*3600;
		m_enhancedNightVentilation = assessment.enhancedNightVentilationValue()*3600;
	}
	else {
		m_buildingTypeText = tr("Not defined");
		m_enhancedDayVentilation = m_enhancedNightVentilation = 0;
	}
	m_enhancedDayVentilationOn = assessment.m_enhancedDayVentilation;
	m_enhancedNightVentilationOn = assessment.m_enhancedNightVentilation;
	// The unsigned limit is capped before it becomes an int; a huge one could otherwise turn
	// negative and mark every result red.
	m_permittedDegreeHours = int(std::min<unsigned int>(assessment.overtemperatureHours(),
														 (unsigned int)std::numeric_limits<int>::max()));
	if (m_assessmentActive && m_valid) {
		// The whole hours are both shown and compared with the limit: 1200.7 against 1200 counts
		// as equal and is not marked.
		m_degreeHours = truncated(outputs.m_overtemperatureDegreeHours);
		m_degreeHours2K = truncated(outputs.m_overtemperatureDegreeHours2K);
		m_degreeHours4K = truncated(outputs.m_overtemperatureDegreeHours4K);
	}
	else
		m_degreeHours = m_degreeHours2K = m_degreeHours4K = 0;
	m_floorArea = room.m_floorArea;
	m_roomVolume = room.volume();
	m_maxOperativeTemperature = m_valid ? outputs.m_maxOperativeTemperature : 0;
	m_overtemperatureHours = truncated(outputs.m_overtemperatureHours);

	m_table.clear();
	// Has to precede summaryRows(), which reads m_demand along with the members set above. The
	// number of rows then sizes the table before a cell is written.
	m_demand = calculateAnnualEnergyDemand(model, outputs);
	QVector<Row> rows = summaryRows();
	m_table.setColumnsRows(2, rows.size(), 0);
	m_table.setOuterFrameWidth(2);
	m_table.setInnerFrameWidth(1);
	m_table.setSpacing(4);
	m_table.setMargin(4);
	for (int r = 0; r < rows.size(); ++r) {
		m_table.setCellText(0, r, rows[r].m_label, Qt::AlignLeft);
		m_table.setCellText(1, r, rows[r].m_value, Qt::AlignLeft);
	}
	// A switch of the assessment changes the number of rows and so the height; update() alone
	// would repaint in the old space.
	updateGeometry();
	update();
}


QVector<ResultsSummaryTabWidget::Row> ResultsSummaryTabWidget::summaryRows() const {
	const QString noResults = tr("No results");
	QVector<Row> rows;
	rows.append({tr("Building type"), m_buildingTypeText});
	rows.append({tr("Floor area"), tr("%L1 m<sup>2</sup>").arg(m_floorArea, 0, 'f', 1)});
	rows.append({tr("Room air volume"), tr("%L1 m<sup>3</sup>").arg(m_roomVolume, 0, 'f', 1)});
	rows.append({tr("Maximum operative temperature"),
				 m_valid ? tr("%L1 %2C").arg(m_maxOperativeTemperature, 0, 'f', 1).arg(DEGREE) : noResults});
	if (m_assessmentActive) {
		const QString notSet = tr("Not set");
		rows.append({tr("Enhanced night ventilation"), m_enhancedNightVentilationOn
					 ? tr("%L1 h<sup>-1</sup>").arg(m_enhancedNightVentilation, 0, 'f', 2) : notSet});
		rows.append({tr("Enhanced day ventilation"), m_enhancedDayVentilationOn
					 ? tr("%L1 h<sup>-1</sup>").arg(m_enhancedDayVentilation, 0, 'f', 2) : notSet});
		// over the permitted degree hours the verification fails: shown in red
		rows.append({tr("Overtemperature degree hours"), m_degreeHours > m_permittedDegreeHours
					 ? tr("<font color=\"#FF0000\">%1 Kh</font>").arg(m_degreeHours) : tr("%1 Kh").arg(m_degreeHours)});
		rows.append({tr("Overtemperature degree hours +2K"), tr("%1 Kh").arg(m_degreeHours2K)});
		rows.append({tr("Overtemperature degree hours +4K"), tr("%1 Kh").arg(m_degreeHours4K)});
	}
	else {
		rows.append({tr("Overtemperature hours (over 26%1C)").arg(DEGREE),
					 m_valid ? tr("%1 h").arg(m_overtemperatureHours) : noResults});
	}
	// arg() fills the lowest-numbered marker left, so the total goes in first and the value per
	// area second.
	const QString demand = tr("%L1 kWh/a  (%L2 kWh/(m<sup>2</sup>a))");
	rows.append({tr("Annual heating demand"), m_demand.m_valid
				 ? demand.arg(m_demand.m_heating, 0, 'f', 1).arg(m_demand.m_heatingPerArea, 0, 'f', 1) : noResults});
	rows.append({tr("Annual cooling demand"), m_demand.m_valid
				 ? demand.arg(m_demand.m_cooling, 0, 'f', 1).arg(m_demand.m_coolingPerArea, 0, 'f', 1) : noResults});
	return rows;
}


void ResultsSummaryTabWidget::draw(QPainter * painter, const QRectF & frame) {
	m_table.setTableSize(frame.size().toSize());
	m_tableRect = m_table.tableRect(painter->device(), frame.width());
	m_table.drawTable(painter, QPointF(m_tableRect.x(), frame.top()));
}


int ResultsSummaryTabWidget::tableHeight(int width) const {
	// Rounding up keeps the last fraction of a row visible: 120.2 becomes 121. The cast is there
	// because this const method passes the widget itself as the device to measure on.
	return int(std::ceil(m_table.tableRect(const_cast<ResultsSummaryTabWidget *>(this), width).height()));
}


int ResultsSummaryTabWidget::heightForWidth(int width) const {
	return tableHeight(width);
}


QSize ResultsSummaryTabWidget::sizeHint() const {
	const int width = 560;
	return QSize(width, tableHeight(width));
}


QSize ResultsSummaryTabWidget::minimumSizeHint() const {
	const int minimumWidth = 300;
	// Narrower than 300, the height is still taken at 300, the least width asked for; at 450 it is
	// taken at 450, where fewer lines wrap.
	return QSize(minimumWidth, tableHeight(std::max(width(), minimumWidth)));
}


void ResultsSummaryTabWidget::resizeEvent(QResizeEvent * event) {
	Ornex::TextFrameWidgetBase::resizeEvent(event);
	// Only a new width can wrap the texts differently, so a change of height alone does not
	// trigger another layout pass.
	if (event->size().width() != event->oldSize().width())
		updateGeometry();
}
