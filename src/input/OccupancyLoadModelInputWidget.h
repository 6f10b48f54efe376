/*	Input page of the room's occupants: number of persons over time and heat per person.  */
#ifndef OccupancyLoadModelInputWidgetH
#define OccupancyLoadModelInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class InnerLoadsModel;
}

namespace Ui {
	class OccupancyLoadModelInputWidget;
}

/*! Edits the occupancy schedule and the heat emission per person of the room's internal loads in
	place; the equipment page edits the other field of the same record.
*/
class OccupancyLoadModelInputWidget : public QWidget {
	Q_OBJECT
public:
	OccupancyLoadModelInputWidget(QWidget* parent, RZ::InnerLoadsModel* innerLoadsModel);
	/*! Stores the schedule editor's display maximum in the settings. */
	~OccupancyLoadModelInputWidget() override;

	void updateUI();

private slots:
	void on_lineEditPersonLoad_editingFinished();

private:
	Ui::OccupancyLoadModelInputWidget*	m_ui;
	RZ::InnerLoadsModel*				m_innerLoadsModel;
	ScheduleMaximumSetting				m_occupantsMaximum;
};

#endif // OccupancyLoadModelInputWidgetH
