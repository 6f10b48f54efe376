/*	Page "Shading Control" of the main window.  */
#ifndef ShadingControlModelInputWidgetH
#define ShadingControlModelInputWidgetH

#include <QWidget>

class QTextBrowser;

namespace RZ {
	class DIN4108_2Assessment;
	class ShadingControlModel;
}

/*! The room's control of its movable shading. For now the page shows the stored control type and
	its radiation limits; the editor with its schedule replaces this view in the same class.
*/
class ShadingControlModelInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Both records belong to the window's room and outlive the page. */
	ShadingControlModelInputWidget(QWidget* parent, RZ::ShadingControlModel* shadingControlModel,
								   RZ::DIN4108_2Assessment* din4108_2Assessment);

	/*! Fills the page from the shading control model. */
	void updateUI();

private:
	RZ::ShadingControlModel*	m_shadingControlModel;
	RZ::DIN4108_2Assessment*	m_din4108_2Assessment;
	QTextBrowser*				m_view;
};

#endif // ShadingControlModelInputWidgetH
