// Prints how long the hourly plots take with the example project's annual record (construction, update with
// climate and results, one render at 1600 x 900 pixels), and the whole results area: its update with the record
// and a render of every tab at 1600 x 900, without and with the moisture balance.
#include <chrono>
#include <iostream>

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include "ExampleRun.h"
#include "RadiationPlot.h"
#include "ResultsWidget.h"
#include "TemperaturePlot.h"

namespace {

double milliseconds(std::chrono::steady_clock::time_point since) {
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Builds the plot, fills it with update, renders it; prints the three times.
template <typename Plot, typename Update>
void measure(const char * name, Update update) {
	auto t0 = std::chrono::steady_clock::now();
	Plot plot;
	plot.resize(1600, 900);
	plot.resetAxes();
	double build = milliseconds(t0);
	auto t1 = std::chrono::steady_clock::now();
	update(plot);
	double updated = milliseconds(t1);
	auto t2 = std::chrono::steady_clock::now();
	QPixmap picture = plot.grab();
	double rendered = milliseconds(t2);
	std::cout << name << ": build " << build << " ms, update " << updated << " ms, render " << rendered
			  << " ms (" << picture.width() << " x " << picture.height() << ")" << std::endl;
}

/*! The results area at 1600 x 900: updateLoads, updateResults, then each tab made current and rendered. */
void measureResultsArea(const RZ::WendoraModelInterface & model) {
	auto t0 = std::chrono::steady_clock::now();
	ResultsWidget area(nullptr);
	area.resize(1600, 900);
	double build = milliseconds(t0);
	auto t1 = std::chrono::steady_clock::now();
	area.updateLoads(&model.m_climate);
	double loads = milliseconds(t1);
	auto t2 = std::chrono::steady_clock::now();
	area.updateResults(model, model.m_outputManager);
	double results = milliseconds(t2);
	std::cout << "ResultsWidget: build " << build << " ms, updateLoads " << loads << " ms, updateResults " << results
			  << " ms" << std::endl;
	double total = results;
	QTabWidget * tabs = area.tabWidget();
	for (int i = 0; i < tabs->count(); ++i) {
		auto t = std::chrono::steady_clock::now();
		tabs->setCurrentIndex(i);
		QPixmap picture = area.grab();
		double rendered = milliseconds(t);
		total += rendered;
		std::cout << "  tab \"" << tabs->tabText(i).toStdString() << "\": render " << rendered << " ms ("
				  << picture.width() << " x " << picture.height() << ")" << std::endl;
	}
	std::cout << "  updateResults and every tab rendered: " << total << " ms" << std::endl;
}

} // namespace

int main(int argc, char * argv[]) {
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QApplication app(argc, argv);
	ExampleRun example;
	example.run();
	const RZ::WendoraModelInterface & model = example.m_model;
	for (int pass = 0; pass < 2; ++pass) {
		std::cout << (pass == 0 ? "first pass" : "second pass") << std::endl;
		measure<TemperaturePlot>("TemperaturePlot", [&](TemperaturePlot & p) {
			p.updateLoads(&model.m_climate);
			p.updateResults(model, model.m_outputManager);
		});
		measure<RadiationPlot>("RadiationPlot", [&](RadiationPlot & p) { p.updateLoads(&model.m_climate); });
		measureResultsArea(model);
	}
	// with the moisture balance: the moisture tab and the latent bars as well
	ExampleRun moist;
	moist.run(true);
	std::cout << "moisture balance on" << std::endl;
	measureResultsArea(moist.m_model);
	return 0;
}
