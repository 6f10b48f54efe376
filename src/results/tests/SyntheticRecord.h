// Hand-made result records and models for the load and energy views: every series of a kind present and zero, so
// a test sets only the values it looks at.
#ifndef SyntheticRecordH
#define SyntheticRecordH

#include <QTest>

#include <qwt_legend_label.h>

#include "RZ_OutputManager.h"
#include "RZ_RoomConstruction.h"
#include "RZ_WendoraModel.h"

/*! A valid record of n hourly time points (0, 1/24, ... days) for a number of constructions, all values 0. */
inline RZ::OutputManager syntheticRecord(size_t n, unsigned int constructions = 0) {
	RZ::OutputManager om;
	om.m_valid = true;
	for (size_t i = 0; i < n; ++i)
		om.m_timePoints.push_back(double(i)/24);
	for (auto & series : om.m_roomFlows)
		series.assign(n, 0);
	for (auto & series : om.m_roomEnergies)
		series.assign(n, 0);
	om.m_constructionCount = constructions;
	for (auto & kind : om.m_constructionFlows)
		kind.assign(constructions, std::vector<double>(n, 0));
	return om;
}

/*! Appends a construction of the kind (RZ::RoomConstruction::RoomConstructionType) and wall area to the model. */
inline void addConstruction(RZ::WendoraModel & model, int kind, double wallArea) {
	RZ::RoomConstruction rc;
	rc.m_kind = kind;
	rc.m_opaqueArea = wallArea;
	model.m_modelConstructions.push_back(rc);
	model.m_modelConstructionCount = uint32_t(model.m_modelConstructions.size());
}

/*! A cumulative energy series of n points that rises linearly from 0 to total (J). */
inline std::vector<double> linearEnergy(size_t n, double total) {
	std::vector<double> E(n, 0);
	for (size_t i = 1; i < n; ++i)
		E[i] = total*double(i)/double(n - 1);
	return E;
}

/*! A left click on a legend check box, as the user gives it. */
inline void clickLegendLabel(QwtLegendLabel * label) {
	QVERIFY(label != nullptr);
	QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

#endif // SyntheticRecordH
