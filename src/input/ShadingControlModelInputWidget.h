/*	Input page of the movable shading's control: constant, scheduled or by radiation intensity.  */
#ifndef ShadingControlModelInputWidgetH
#define ShadingControlModelInputWidgetH

#include <QWidget>

namespace RZ {
	class DIN4108_2Assessment;
	class ShadingControlModel;
}

namespace Ui {
	class ShadingControlModelInputWidget;
}

/*! Edits the room's shading control model in place (borrowed from the main window): the control type,
	the shading schedule (fraction 0 = off .. 1 = on) and, for the intensity control, one radiation
	limit per surface orientation. Every accepted entry is written at once; updateUI() reads
	everything back. The schedule's display maximum always starts at 1 and is not kept.
*/
class ShadingControlModelInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Both records belong to the main window's room and outlive the page; the assessment is kept
		for the page's owner and not read here.
	*/
	ShadingControlModelInputWidget(QWidget* parent, RZ::ShadingControlModel* shadingControlModel,
		RZ::DIN4108_2Assessment* din4108_2Assessment);
	~ShadingControlModelInputWidget() override;

	/*! Fills the page from the model (after a project was loaded or created). */
	void updateUI();

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditMaxRadIntensityHor_editingFinished();
	void on_lineEditMaxRadIntensityWest_editingFinished();
	void on_lineEditMaxRadIntensitySouth_editingFinished();
	void on_lineEditMaxRadIntensityEast_editingFinished();
	void on_lineEditMaxRadIntensityNorth_editingFinished();

private:
	Ui::ShadingControlModelInputWidget*	m_ui;
	RZ::ShadingControlModel*			m_shadingControlModel;
	RZ::DIN4108_2Assessment*			m_din4108_2Assessment;
};

#endif // ShadingControlModelInputWidgetH
