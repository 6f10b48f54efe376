/*
 * Shows one of two option pages for the report, chosen by the page kind: output sections with the
 * over-temperature options, or input sections with the ventilation charts. Values travel both
 * ways: settingsChanged leads to updateFromSettings(), which fills the widgets with their signals
 * blocked, and a user's change runs an update method that writes the page's options back and emits
 * reportSettingsChanged(). Section boxes are registered with the preview under their frame kind
 * instead. The page kind guards the code that touches widgets, because the constructor creates
 * those of one page only.
 */
#include "WendoraReportPageWidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "Ornex_ReportPreview.h"

#include "RZ_WendoraModelInterface.h"

#include "ReportFrameKind.h"
#include "ReportSettings.h"

namespace {

/*! Sets a widget while its signals are blocked. */
template <typename Widget, typename Setter>
void setQuietly(Widget* widget, Setter set) {
	// The earlier blocking state is kept and restored, so a widget whose signals were already
	// blocked stays blocked afterwards.
	const bool blocked = widget->blockSignals(true);
	set(widget);
	widget->blockSignals(blocked);
}

} // namespace


WendoraReportPageWidget::WendoraReportPageWidget(QWidget* parent, RZ::WendoraModelInterface* model, int pageKind) :
	Ornex::ReportPreviewPageWidget(parent),
	m_model(model),
	m_pageKind(pageKind)
{
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(8, 8, 8, 8);
	layout->setSpacing(6);
	QGroupBox* sections = new QGroupBox(tr("Report sections"), this);
	QVBoxLayout* sectionsLayout = new QVBoxLayout(sections);
	layout->addWidget(sections);

	// The constructor gives the option widgets no values; they are filled when settingsChanged
	// arrives.
	if (m_pageKind == PK_OutputOptions) {
		m_checkBoxResults = addSectionBox(sectionsLayout, tr("Results"), RFK_Results);
		addSectionBox(sectionsLayout, tr("Annual heating and cooling loads"), RFK_AnnualLoads);
		addSectionBox(sectionsLayout, tr("Component heat flows"), RFK_ComponentHeatFlows);
		addSectionBox(sectionsLayout, tr("Other room heat loads"), RFK_RoomHeatFlows);
		addSectionBox(sectionsLayout, tr("Temperature plot"), RFK_TemperaturePlot);

		m_groupBoxResultOptions = new QGroupBox(tr("Result options"), this);
		QVBoxLayout* options = new QVBoxLayout(m_groupBoxResultOptions);
		m_checkBoxHoursP2 = new QCheckBox(tr("Overtemperature hours (+ 2K)"), m_groupBoxResultOptions);
		m_checkBoxHoursP4 = new QCheckBox(tr("Overtemperature hours (+ 4K)"), m_groupBoxResultOptions);
		m_checkBoxTable = new QCheckBox(tr("Overtemperature table"), m_groupBoxResultOptions);
		m_spinBoxStartTemperature = new QDoubleSpinBox(m_groupBoxResultOptions);
		// The same limits as those applied when the settings are read, so the spin box does not
		// have to clip a stored threshold.
		m_spinBoxStartTemperature->setRange(ReportSettings::START_OVER_TEMPERATURE_MIN,
											ReportSettings::START_OVER_TEMPERATURE_MAX);
		// The box rounds to one decimal, and updateResultSettings() writes back the rounded value.
		m_spinBoxStartTemperature->setDecimals(1);
		m_checkBoxChart = new QCheckBox(tr("Overtemperature chart"), m_groupBoxResultOptions);
		options->addWidget(m_checkBoxHoursP2);
		options->addWidget(m_checkBoxHoursP4);
		options->addWidget(m_checkBoxTable);
		QFormLayout* form = new QFormLayout;
		form->addRow(tr("Start temperature [°C]"), m_spinBoxStartTemperature);
		options->addLayout(form);
		options->addWidget(m_checkBoxChart);
		layout->addWidget(m_groupBoxResultOptions);

		// The results box itself is no option of this page's settings, so its change only enables
		// or disables the dependent options.
		connect(m_checkBoxResults, &QCheckBox::toggled, this, [this]() { updateEnabledState(); });
		// All option widgets share one slot that copies the whole page, so a new option needs a
		// line in the slot and one in updateFromSettings().
		for (QCheckBox* box : {m_checkBoxHoursP2, m_checkBoxHoursP4, m_checkBoxTable, m_checkBoxChart})
			connect(box, &QCheckBox::toggled, this, &WendoraReportPageWidget::updateResultSettings);
		connect(m_spinBoxStartTemperature, QOverload<double>::of(&QDoubleSpinBox::valueChanged),
				this, &WendoraReportPageWidget::updateResultSettings);
	}
	else {
		addSectionBox(sectionsLayout, tr("Project information"), RFK_ProjectInformation);
		addSectionBox(sectionsLayout, tr("Room data"), RFK_RoomData);
		addSectionBox(sectionsLayout, tr("Climate"), RFK_Climate);
		addSectionBox(sectionsLayout, tr("Components"), RFK_Components);
		addSectionBox(sectionsLayout, tr("Component details"), RFK_ComponentDetails);
		addSectionBox(sectionsLayout, tr("Constructions"), RFK_Constructions);
		m_checkBoxVentilation = addSectionBox(sectionsLayout, tr("Ventilation"), RFK_Ventilation);
		addSectionBox(sectionsLayout, tr("Inner loads"), RFK_InnerLoads);
		addSectionBox(sectionsLayout, tr("Shading"), RFK_Shading);
		addSectionBox(sectionsLayout, tr("Structural shading"), RFK_StructuralShading);
		addSectionBox(sectionsLayout, tr("Passive cooling"), RFK_PassiveCooling);
		addSectionBox(sectionsLayout, tr("Project remarks"), RFK_ProjectRemarks);

		m_groupBoxVentilationCharts = new QGroupBox(tr("Ventilation charts"), this);
		QVBoxLayout* charts = new QVBoxLayout(m_groupBoxVentilationCharts);
		m_checkBoxYear = new QCheckBox(tr("Yearly chart"), m_groupBoxVentilationCharts);
		m_checkBoxColdWeek = new QCheckBox(tr("Coldest week"), m_groupBoxVentilationCharts);
		m_checkBoxHotWeek = new QCheckBox(tr("Hottest week"), m_groupBoxVentilationCharts);
		charts->addWidget(m_checkBoxYear);
		charts->addWidget(m_checkBoxColdWeek);
		charts->addWidget(m_checkBoxHotWeek);
		layout->addWidget(m_groupBoxVentilationCharts);

		connect(m_checkBoxVentilation, &QCheckBox::toggled, this, [this]() { updateEnabledState(); });
		for (QCheckBox* box : {m_checkBoxYear, m_checkBoxColdWeek, m_checkBoxHotWeek})
			connect(box, &QCheckBox::toggled, this, &WendoraReportPageWidget::updateVentilationSettings);
	}
	layout->addStretch(1);

	connect(this, &Ornex::ReportPreviewPageWidget::settingsChanged, this, &WendoraReportPageWidget::updateFromSettings);
}


WendoraReportPageWidget::~WendoraReportPageWidget() {
}


QCheckBox* WendoraReportPageWidget::addSectionBox(QLayout* layout, const QString& caption, int kind) {
	QCheckBox* box = new QCheckBox(caption, this);
	layout->addWidget(box);
	// Without a preview the box is still created and returned, but it is not tied to a frame kind.
	if (preview() != nullptr)
		preview()->registerCheckBox(box, kind);
	return box;
}


ReportSettings* WendoraReportPageWidget::reportSettings() const {
	// Gives null for missing settings as well as for settings of another class; the callers then
	// leave widgets and settings alone.
	return dynamic_cast<ReportSettings*>(settings());
}


void WendoraReportPageWidget::updateFromSettings() {
	const ReportSettings* s = reportSettings();
	if (s == nullptr)
		return;
	// Signals have to be blocked here because the slot writes all options at once. If the settings
	// held +2K and the table as on while both boxes were still off, ticking +2K would write the
	// table's old "off" into the settings before the table box had been read from them.
	if (m_pageKind == PK_OutputOptions) {
		setQuietly(m_checkBoxHoursP2, [s](QCheckBox* b) { b->setChecked(s->OverTemperatureHoursP2); });
		setQuietly(m_checkBoxHoursP4, [s](QCheckBox* b) { b->setChecked(s->OverTemperatureHoursP4); });
		setQuietly(m_checkBoxTable, [s](QCheckBox* b) { b->setChecked(s->OverTemperaturTable); });
		setQuietly(m_checkBoxChart, [s](QCheckBox* b) { b->setChecked(s->OverTemperaturChart); });
		setQuietly(m_spinBoxStartTemperature, [s](QDoubleSpinBox* b) { b->setValue(s->StartOverTemperatur); });
	}
	else {
		setQuietly(m_checkBoxYear, [s](QCheckBox* b) { b->setChecked(s->VentilationChartYear); });
		setQuietly(m_checkBoxColdWeek, [s](QCheckBox* b) { b->setChecked(s->VentilationChartColdWeek); });
		setQuietly(m_checkBoxHotWeek, [s](QCheckBox* b) { b->setChecked(s->VentilationChartHotWeek); });
	}
	// Comes after all widgets are filled, since it may untick boxes with live signals and so write
	// the whole page into the settings.
	updateEnabledState();
}


void WendoraReportPageWidget::updateResultSettings() {
	ReportSettings* s = reportSettings();
	// The second test protects the widgets: on the other page those read below were not created.
	if (s == nullptr || m_pageKind != PK_OutputOptions)
		return;
	s->OverTemperatureHoursP2 = m_checkBoxHoursP2->isChecked();
	s->OverTemperatureHoursP4 = m_checkBoxHoursP4->isChecked();
	s->OverTemperaturTable = m_checkBoxTable->isChecked();
	s->OverTemperaturChart = m_checkBoxChart->isChecked();
	s->StartOverTemperatur = m_spinBoxStartTemperature->value();
	emit reportSettingsChanged();
	updateEnabledState();
}


void WendoraReportPageWidget::updateVentilationSettings() {
	ReportSettings* s = reportSettings();
	if (s == nullptr || m_pageKind == PK_OutputOptions)
		return;
	s->VentilationChartYear = m_checkBoxYear->isChecked();
	s->VentilationChartColdWeek = m_checkBoxColdWeek->isChecked();
	s->VentilationChartHotWeek = m_checkBoxHotWeek->isChecked();
	// No call of updateEnabledState() is needed, as no enabled state depends on the chart boxes.
	emit reportSettingsChanged();
}


void WendoraReportPageWidget::updateEnabledState() {
	if (m_pageKind == PK_OutputOptions) {
		// Without a model the assessment counts as inactive, so the two degree-hour boxes are
		// disabled and unticked.
		const bool din = m_model != nullptr && m_model->m_room.m_din4108_2Assessment.m_active;
		const bool results = m_checkBoxResults->isChecked();
		m_checkBoxHoursP2->setEnabled(din && results);
		m_checkBoxHoursP4->setEnabled(din && results);
		// Disabling the group leaves the ticks as they are, so the choices are still there when
		// the results section is switched on again.
		m_groupBoxResultOptions->setEnabled(results);
		// The signals stay unblocked on purpose of the write: a box that was ticked runs
		// updateResultSettings(), which calls this method again. The recursion ends because
		// setChecked(false) on an unticked box emits nothing; with both boxes ticked it goes two
		// calls deep.
		if (!din) {
			// no such rows outside the DIN modes: unticking writes false into the settings
			m_checkBoxHoursP2->setChecked(false);
			m_checkBoxHoursP4->setChecked(false);
		}
	}
	else
		m_groupBoxVentilationCharts->setEnabled(m_checkBoxVentilation->isChecked());
}
