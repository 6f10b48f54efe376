/*	Input page of the project's descriptive data: name, location, IDs, editor, company, description.  */
#ifndef ProjectInformationEditWidgetH
#define ProjectInformationEditWidgetH

#include <QWidget>

namespace RZ {
	class ProjectInformation;
}

namespace Ui {
	class ProjectInformationEditWidget;
}

/*! Edits the room's project information in place (borrowed from the main window); any text is
	accepted. Leaving a line edit and every change of the description store all six fields.
*/
class ProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! The record belongs to the main window's room and outlives the page. */
	ProjectInformationEditWidget(QWidget* parent, RZ::ProjectInformation* projectInformation);
	~ProjectInformationEditWidget() override;

	/*! Fills the six fields from the record without writing back; the first call starts following
		the user's edits (the page stores nothing before it).
	*/
	void updateUI();

private slots:
	/*! Stores all six fields in the record. */
	void onEditingFinished();

private:
	Ui::ProjectInformationEditWidget*	m_ui;
	RZ::ProjectInformation*				m_projectInformation;
	/*! The change signals are connected once, at the first updateUI(): a connection per refresh
		would store every edit as often as the page was refreshed.
	*/
	bool								m_connected = false;
};

#endif // ProjectInformationEditWidgetH
