/*	Input page of the moisture released into the room.  */
#ifndef MoistureLoadInputWidgetH
#define MoistureLoadInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class MoistureLoadModel;
}

namespace Ui {
	class MoistureLoadInputWidget;
}

/*! Edits the moisture load schedule (g/h) of the room in place. */
class MoistureLoadInputWidget : public QWidget {
	Q_OBJECT
public:
	MoistureLoadInputWidget(QWidget* parent, RZ::MoistureLoadModel* moistureLoadModel);
	/*! Stores the schedule editor's display maximum in the settings. */
	~MoistureLoadInputWidget() override;

	void updateUI();

private:
	Ui::MoistureLoadInputWidget*	m_ui;
	RZ::MoistureLoadModel*			m_moistureLoadModel;
	ScheduleMaximumSetting			m_loadMaximum;
};

#endif // MoistureLoadInputWidgetH
