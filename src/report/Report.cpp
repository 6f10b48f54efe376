/*
 * Keeps the report's frame list in step with the data it is given. setReportData() stores the
 * model and database pointers and, when the frame count does not fit, calls createFrames(), which
 * empties the list and registers new frames in the order they appear in the report.
 * isFrameVisible() later looks the ventilation charts up in m_ventilationPlotTypes. That map is
 * keyed by frame address, so it has to be cleared wherever the frame list is.
 */
#include "Report.h"

#include <set>

#include <QTextDocument>
#include <QTextOption>

#include "ZUL_MessageHandler.h"

#include "RZ_Room.h"
#include "RZ_WendoraModelInterface.h"

#include "ReportFrameAnnualLoads.h"
#include "ReportFrameClimate.h"
#include "ReportFrameComponentDetails.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameConstruction.h"
#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFrameKind.h"
#include "ReportFramePassiveCooling.h"
#include "ReportFrameProgramDescription.h"
#include "ReportFrameProjectInfo.h"
#include "ReportFrameProjectRemarks.h"
#include "ReportFrameResultsOverTemperature.h"
#include "ReportFrameRoomData.h"
#include "ReportFrameRoomHeatFlows.h"
#include "ReportFrameShading.h"
#include "ReportFrameShadingSystem.h"
#include "ReportFrameStructuralShading.h"
#include "ReportFrameTemperaturePlot.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameVentilationPlot.h"
#include "ReportFrameWindows.h"
#include "ReportSettings.h"

namespace {

void logError(const char* text, const char* functionId) {
	ZUL::sendMessage(text, ZUL::Error, functionId);
}

} // namespace


Report::Report(Ornex::ReportSettingsBase* settings, int value) :
	Ornex::Report(settings, value),
	m_model(nullptr),
	m_database(nullptr)
{
	// defaultTextOption() returns a copy, so the changed option has to be set back on the
	// document. Every frame is built on this same document and so shares the wrap mode.
	QTextOption option = m_textDocument->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_textDocument->setDefaultTextOption(option);
}


void Report::setReportData(const Ornex::ReportData* data) {
	const char* const FUNC_ID = "[Report::setReportData]";
	const WendoraReportData* reportData = dynamic_cast<const WendoraReportData*>(data);
	// The order of the tests matters: a null or foreign data object makes the cast yield null, and
	// the short circuit then keeps m_1 and m_2 from being read.
	if (reportData == nullptr || reportData->m_1 == nullptr || reportData->m_2 == nullptr) {
		// Null data also gives a null reportData, so data is tested first to tell "no data" from
		// "data of another kind".
		logError(data == nullptr ? "The report got no data."
				 : reportData == nullptr ? "The report got data of another kind."
				 : "The report got no simulation model or no component database.", FUNC_ID);
		// The frames go together with the pointers, since frames such as ReportFrameClimate
		// dereference m_model in update() without a null test.
		cleanFrameList();
		m_ventilationPlotTypes.clear();
		m_model = nullptr;
		m_database = nullptr;
		return;
	}
	m_model = reportData->m_1;
	m_database = reportData->m_2;
	// Both pointers are already stored here because createFrames() reads them. When the counts are
	// equal the existing frames stay, and those that fetch the model through of() in update() then
	// read the new one.
	if (frameByKind(RFK_Constructions).size() != m_model->m_room.m_constructions.size())
		createFrames();
}


void Report::createFrames() {
	const char* const FUNC_ID = "[Report::createFrames]";
	// Emptying comes before the checks, so a return on missing data or foreign settings leaves no
	// frames behind. Stale map entries would be harmful too: a new frame could be allocated at the
	// address of a deleted chart and be taken for it.
	cleanFrameList();
	m_ventilationPlotTypes.clear();
	if (m_model == nullptr || m_database == nullptr) {
		logError("The report has no simulation model or no component database.", FUNC_ID);
		return;
	}
	if (reportSettings(FUNC_ID) == nullptr)
		return;

	// the frames in the order of the report; each registered at once under its kind
	registerFrame(new ReportFrameProjectInfo(this, m_textDocument), RFK_ProjectInformation);
	registerFrame(new ReportFrameRoomData(this, m_textDocument), RFK_RoomData);
	registerFrame(new ReportFrameClimate(this, m_textDocument), RFK_Climate);
	registerFrame(new ReportFrameExteriorComponents(this, m_textDocument), RFK_Components);
	registerFrame(new ReportFrameFixedTemperatureComponents(this, m_textDocument), RFK_Components);
	registerFrame(new ReportFrameInteriorComponents(this, m_textDocument), RFK_Components);
	registerFrame(new ReportFrameWindows(this, m_textDocument), RFK_Components);
	registerFrame(new ReportFrameShadingSystem(this, m_textDocument), RFK_Components);
	// The flag is true just for the frame of the lowest type id and false for the later ones; it
	// is set again before the structural shading frames.
	bool first = true;
	for (unsigned int id : constructionTypeIds(m_model->m_room)) {
		registerFrame(new ReportFrameConstruction(this, m_textDocument, first, int(id)), RFK_Constructions);
		first = false;
	}
	registerFrame(new ReportFrameVentilation(this, m_textDocument), RFK_Ventilation);
	// The charts share the kind RFK_Ventilation with the table registered before them; their entry
	// in m_ventilationPlotTypes is what tells them apart.
	for (int plotType : {ReportFrameVentilationPlot::WholeYear, ReportFrameVentilationPlot::ColdWeek,
						 ReportFrameVentilationPlot::WarmWeek})
		registerVentilationPlot(new ReportFrameVentilationPlot(this, m_textDocument, plotType), plotType);
	registerFrame(new ReportFrameInnerLoadsHeating(this, m_textDocument), RFK_InnerLoads);
	registerFrame(new ReportFrameShading(this, m_textDocument), RFK_Shading);
	registerFrame(new ReportFramePassiveCooling(this, m_textDocument), RFK_PassiveCooling);
	first = true;
	for (unsigned int index : structuralShadingIndexes(m_model->m_room)) {
		registerFrame(new ReportFrameStructuralShading(this, m_textDocument, first, int(index)), RFK_StructuralShading);
		first = false;
	}
	registerFrame(new ReportFrameComponentDetails(this, m_textDocument), RFK_ComponentDetails);
	// results
	registerFrame(new ReportFrameResultsOverTemperature(this, m_textDocument), RFK_Results);
	registerFrame(new ReportFrameAnnualLoads(this, m_textDocument), RFK_AnnualLoads);
	registerFrame(new ReportFrameComponentHeatFlows(this, m_textDocument), RFK_ComponentHeatFlows);
	registerFrame(new ReportFrameRoomHeatFlows(this, m_textDocument), RFK_RoomHeatFlows);
	registerFrame(new ReportFrameTemperaturePlot(this, m_textDocument), RFK_TemperaturePlot);
	registerFrame(new ReportFrameProjectRemarks(this, m_textDocument), RFK_ProjectRemarks);
	registerFrame(new ReportFrameProgramDescription(this, m_textDocument), RFK_ProgramDescription);
}


// Can only narrow the visibility passed in: a frame that is already invisible, or of another kind,
// keeps its value. For a ventilation chart the setting of its plot type decides, so a cold week
// chart with visible true and VentilationChartColdWeek false is left out.
bool Report::isFrameVisible(Ornex::ReportFrameBase* frame, int kind, bool visible) {
	if (kind != RFK_Ventilation || !visible)
		return visible;
	const auto plot = m_ventilationPlotTypes.find(frame);
	if (plot == m_ventilationPlotTypes.end())
		return visible;	// the ventilation table
	const ReportSettings* settings = reportSettings("[Report::isFrameVisible]");
	if (settings == nullptr)
		return false;
	// The case numbers must stay in step with the plot types createFrames() passes to
	// registerVentilationPlot(); an unlisted type would follow the kind's visibility alone.
	switch (plot->second) {
		case 0:		return settings->VentilationChartYear;
		case 1:		return settings->VentilationChartColdWeek;
		case 2:		return settings->VentilationChartHotWeek;
		default:	return visible;
	}
}


// The cast is unchecked, so the frame must have been constructed with a Report as its report.
Report* Report::of(const Ornex::ReportFrameBase* frame) {
	return static_cast<Report*>(frame->m_report);
}


// A null m_settings also fails the cast and gets the same message. Callers have to test the result
// before using it.
ReportSettings* Report::reportSettings(const char* functionId) const {
	ReportSettings* settings = dynamic_cast<ReportSettings*>(m_settings);
	if (settings == nullptr)
		logError("The report settings are of another kind.", functionId);
	return settings;
}


// The set both sorts and removes duplicates: components with the type ids 7, 3, 7 give {3, 7},
// hence two construction frames.
std::vector<unsigned int> Report::constructionTypeIds(const RZ::Room& room) {
	std::set<unsigned int> ids;
	for (const RZ::RoomConstruction& construction : room.m_constructions)
		ids.insert(construction.m_constructionTypeId);
	return std::vector<unsigned int>(ids.begin(), ids.end());
}


// With values at positions 1 and 3 of four shadings the result is {1, 3}. The fallback {0} is also
// returned for an empty list, so index 0 does not promise that such an element exists.
std::vector<unsigned int> Report::structuralShadingIndexes(const RZ::Room& room) {
	std::vector<unsigned int> indexes;
	const std::vector<RZ::StructuralShading>& shadings = room.m_shadingControlModel.m_structuralShading;
	for (std::size_t i = 0; i < shadings.size(); ++i)
		if (shadings[i].hasValues())
			indexes.push_back(unsigned(i));
	if (indexes.empty())
		indexes.push_back(0);
	return indexes;
}


// A null frame is ignored, so the map never gets a null key. Charts must be registered here rather
// than with registerFrame() alone, or isFrameVisible() would treat them like the table and ignore
// their own setting.
void Report::registerVentilationPlot(Ornex::ReportFrameBase* frame, int plotType) {
	if (frame == nullptr)
		return;
	registerFrame(frame, RFK_Ventilation);
	m_ventilationPlotTypes[frame] = plotType;
}
