// The key figures of the last run as a two-column table: building type, floor area, room air volume, maximum
// operative temperature, the DIN 4108-2 over-temperature figures (or the over-temperature hours) and the annual
// heating and cooling demand.
#ifndef ResultsSummaryTabWidgetH
#define ResultsSummaryTabWidgetH

#include <QVector>

#include "Ornex_Table.h"
#include "Ornex_TextFrameWidgetBase.h"

#include "ResultEvaluation.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Paints the summary table; filled by updateResults(), the rows come from summaryRows(). */
class ResultsSummaryTabWidget : public Ornex::TextFrameWidgetBase {
	Q_OBJECT
public:
	/*! One row of the table: label and value (rich text). */
	struct Row {
		QString	m_label;
		QString	m_value;
	};

	explicit ResultsSummaryTabWidget(QWidget * parent = nullptr);
	~ResultsSummaryTabWidget() override;

	/*! Takes the figures of the model's room and of the record, fills the table and repaints. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	/*! The rows of the figures taken last: 11 with the DIN 4108-2 assessment, 7 without. */
	QVector<Row> summaryRows() const;

	/*! The table, as filled last. */
	const Ornex::Table & table() const { return m_table; }
	/*! The table's rectangle as drawn last. */
	QRectF tableRect() const { return m_tableRect; }

	/*! The table's height grows as the width shrinks and its texts wrap. */
	bool hasHeightForWidth() const override { return true; }
	int heightForWidth(int width) const override;
	QSize sizeHint() const override;
	/*! At least the height of the table at the current width: no row is ever cut off. */
	QSize minimumSizeHint() const override;

protected:
	/*! Lays the table out at the frame's width and draws it at the frame's top. */
	void draw(QPainter * painter, const QRectF & frame) override;
	/*! A new width changes the height the table needs. */
	void resizeEvent(QResizeEvent * event) override;

private:
	/*! Height of the table laid out on this widget at a width. */
	int tableHeight(int width) const;

	QString				m_buildingTypeText;
	double				m_floorArea = 0;					///< m2
	double				m_roomVolume = 0;					///< m3
	double				m_enhancedDayVentilation = 0;		///< 1/h
	double				m_enhancedNightVentilation = 0;		///< 1/h
	double				m_maxOperativeTemperature = 0;		///< C
	int					m_degreeHours = 0;					///< Kh
	int					m_degreeHours2K = 0;				///< Kh
	int					m_degreeHours4K = 0;				///< Kh
	mutable Ornex::Table	m_table;
	QRectF				m_tableRect;

	// what decides the rows beside the figures
	bool				m_valid = false;
	bool				m_assessmentActive = false;
	bool				m_enhancedDayVentilationOn = false;
	bool				m_enhancedNightVentilationOn = false;
	int					m_permittedDegreeHours = 0;			///< Kh
	int					m_overtemperatureHours = 0;			///< h
	AnnualEnergyDemand	m_demand;
};

#endif // ResultsSummaryTabWidgetH
