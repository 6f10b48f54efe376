/*	Option page of the report preview: input options or output options.  */
#ifndef WendoraReportPageWidgetH
#define WendoraReportPageWidgetH

#include "Ornex_ReportPreviewPageWidget.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;

namespace RZ {
class WendoraModelInterface;
}

class ReportSettings;

/*! A page beside the report preview. Kind 0 (input options) has the check boxes of the input sections and the
	ventilation chart options; kind 1 (output options) those of the result sections and the over-temperature
	options. The section boxes belong to the preview, which switches the frame kinds with them; the options the
	page writes into the report's ReportSettings itself.

	The +2 K and +4 K rows exist only in the DIN 4108-2 calculation modes (a model with the DIN flag set): in the
	user-defined mode, or without a model, both boxes are disabled and unticked, which writes false into their
	settings.
*/
class WendoraReportPageWidget : public Ornex::ReportPreviewPageWidget {
	Q_OBJECT
public:
	enum PageKind {
		PK_InputOptions = 0,
		PK_OutputOptions = 1
	};

	/*! The parent is the preview; the model of the last run (may be null) outlives the page. */
	WendoraReportPageWidget(QWidget* parent, RZ::WendoraModelInterface* model, int pageKind);
	~WendoraReportPageWidget() override;

	int pageKind() const { return m_pageKind; }

private slots:
	/*! Shows the settings in the option widgets (their signals blocked). */
	void updateFromSettings();
	/*! Writes the over-temperature options into the settings. */
	void updateResultSettings();
	/*! Writes the ventilation chart options into the settings. */
	void updateVentilationSettings();

private:
	/*! The box of a section, registered with the preview for its kind. */
	QCheckBox* addSectionBox(QLayout* layout, const QString& caption, int kind);
	void updateEnabledState();
	/*! The settings as ReportSettings; null for settings of another kind. */
	ReportSettings* reportSettings() const;

	RZ::WendoraModelInterface*	m_model;
	int							m_pageKind;

	QCheckBox*					m_checkBoxResults = nullptr;
	QCheckBox*					m_checkBoxVentilation = nullptr;

	QCheckBox*					m_checkBoxHoursP2 = nullptr;
	QCheckBox*					m_checkBoxHoursP4 = nullptr;
	QCheckBox*					m_checkBoxTable = nullptr;
	QCheckBox*					m_checkBoxChart = nullptr;
	QDoubleSpinBox*				m_spinBoxStartTemperature = nullptr;
	QGroupBox*					m_groupBoxResultOptions = nullptr;

	QCheckBox*					m_checkBoxYear = nullptr;
	QCheckBox*					m_checkBoxColdWeek = nullptr;
	QCheckBox*					m_checkBoxHotWeek = nullptr;
	QGroupBox*					m_groupBoxVentilationCharts = nullptr;
};

#endif // WendoraReportPageWidgetH
