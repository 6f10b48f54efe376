/*	Input page of the heat given off by equipment in the room.  */
#ifndef EquipmentLoadModelInputWidgetH
#define EquipmentLoadModelInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class InnerLoadsModel;
}

namespace Ui {
	class EquipmentLoadModelInputWidget;
}

/*! Edits the equipment load schedule (W/m2 floor area) of the room's internal loads in place; the
	occupancy page edits the other fields of the same record.
*/
class EquipmentLoadModelInputWidget : public QWidget {
	Q_OBJECT
public:
	EquipmentLoadModelInputWidget(QWidget* parent, RZ::InnerLoadsModel* innerLoadsModel);
	/*! Stores the schedule editor's display maximum in the settings. */
	~EquipmentLoadModelInputWidget() override;

	void updateUI();

private:
	Ui::EquipmentLoadModelInputWidget*	m_ui;
	RZ::InnerLoadsModel*				m_innerLoadsModel;
	ScheduleMaximumSetting				m_loadMaximum;
};

#endif // EquipmentLoadModelInputWidgetH
