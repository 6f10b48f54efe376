// A report over a hand-filled model: the frames of a test read its room, climate and result record.
#ifndef ReportFixtureH
#define ReportFixtureH

#include <functional>
#include <vector>

#include <QImage>
#include <QTextDocument>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "ExampleRun.h"

#include "Report.h"
#include "ReportSettings.h"

/*! A report with default settings over an empty model and database, laid out on a 96 dpi image; a test
	fills the model's room, climate and results by hand, or runs the example project, and then updates a frame
	at a width. */
struct ReportFixture {
	ReportFixture() :
		m_model(m_example.m_model),
		m_report(&m_settings, 0),
		m_device(100, 100, QImage::Format_ARGB32)
	{
		m_device.setDotsPerMeterX(3780);
		m_device.setDotsPerMeterY(3780);
		m_data.m_1 = &m_model;
		m_data.m_2 = m_example.m_database.get();
		m_report.setReportData(&m_data);
		m_report.layoutFrames(&m_device, 600);
	}

	/*! A valid record of n hourly points t = i/24 d with the operative temperatures theta(t) and the air change
		rates rate(t) in 1/h; every energy and flow series n zeros. */
	void setHourlyResults(std::size_t n, const std::function<double(double)>& theta,
						  const std::function<double(double)>& rate = [](double) { return 0.0; })
	{
		RZ::OutputManager& om = m_model.m_outputManager;
		om = RZ::OutputManager();
		om.m_valid = true;
		for (std::size_t i = 0; i < n; ++i) {
			const double t = double(i)/24;
			om.m_timePoints.push_back(t);
			om.m_operativeTemperature.push_back(theta(t));
			om.m_roomAirChangeRate.push_back(rate(t));
		}
		for (auto& series : om.m_roomFlows)
			series.assign(n, 0);
		for (auto& series : om.m_roomEnergies)
			series.assign(n, 0);
	}

	/*! A climate year of 8760 hourly ambient temperatures theta(hour). */
	void setClimate(const std::function<double(std::size_t)>& theta) {
		m_model.m_climate.m_airTemperature.resize(8760);
		for (std::size_t h = 0; h < 8760; ++h)
			m_model.m_climate.m_airTemperature[h] = theta(h);
	}

	/*! Clears the frame's items and updates it at the width, as a layout pass does. */
	void update(Ornex::ReportFrameBase& frame, double width = 600) {
		frame.clearItems();
		frame.update(&m_device, width);
	}

	/*! The example project with its databases, simulated by m_example.run(). */
	ExampleRun					m_example;
	RZ::WendoraModelInterface&	m_model;
	ReportSettings				m_settings;
	WendoraReportData			m_data;
	Report						m_report;
	QImage						m_device;
};

/*! The texts of the frame's text items and the tables of its table items, in item order. */
inline QStringList itemTexts(const Ornex::ReportFrameBase& frame) {
	QStringList texts;
	for (Ornex::ReportFrameItemBase* item : frame.items())
		if (auto* text = dynamic_cast<Ornex::ReportFrameItemTextFrame*>(item))
			texts << text->textFrame()->text();
	return texts;
}

inline std::vector<Ornex::Table*> itemTables(const Ornex::ReportFrameBase& frame) {
	std::vector<Ornex::Table*> tables;
	for (Ornex::ReportFrameItemBase* item : frame.items())
		if (auto* table = dynamic_cast<Ornex::ReportFrameItemTable*>(item))
			tables.push_back(table->table());
	return tables;
}

/*! The cells of a table row, columns left to right. */
inline QStringList rowTexts(const Ornex::Table& table, int row) {
	QStringList cells;
	for (int column = 0; column < table.columnCount(); ++column)
		cells << table.cellText(column, row);
	return cells;
}

#endif // ReportFixtureH
