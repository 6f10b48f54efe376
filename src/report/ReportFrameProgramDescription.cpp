/*
 * Passes a fixed, translatable text and its heading to the layout of the base class. Everything is
 * put together anew in each update(), so the strings are looked up in the language in force at
 * that moment.
 */
#include "ReportFrameProgramDescription.h"

ReportFrameProgramDescription::ReportFrameProgramDescription(Report* report, QTextDocument* document) :
	ReportFrameTextBase(report, document)
{
}


void ReportFrameProgramDescription::update(QPaintDevice* device, double width) {
	// The three tr() calls are separate translation entries. Changing a single character in one of
	// them, a line-break tag included, detaches that part from its existing translation and shows
	// it in the source language until the translation files are updated.
	const QString text =
		tr("WENDORA is a dynamic simulation model for buildings represented by single zones (one air space and "
		   "enclosure).<br>")
		+ tr("It considers the interaction of the building and its envelope constructions with environmental loads, "
			 "such as temperature and solar radiation and the interaction with the user of building. The physical "
			 "model is very detailed and solved with a numerical solution method. The solver uses an error "
			 "controlled time integration method that dynamically adapts time steps and can resolve building system "
			 "control signals (heating/cooling/ventilation) in an accurate time resolution. The building envelope is "
			 "calculated with spatial resolution using the Finite-Volume method yielding dynamic temperature profiles "
			 "across the construction. This enables very detailed predictions of the availability of thermal storage "
			 "masses utilized for dampening the zone's temperatures, which is particularly useful for massive "
			 "constructions used in European/German buildings.<br><br>")
		+ tr("The calculation engine conforms to the requirements of the DIN 4108-2 for dynamic simulation models "
			 "for summer heat protection calculation/thermal comfort evaluation.");
	// The text goes in as markup, so a literal "<" or "&" added to it would have to be escaped.
	layoutTexts(device, width, tr("Program description"), QString("<normal>%1</normal>").arg(text));
}
