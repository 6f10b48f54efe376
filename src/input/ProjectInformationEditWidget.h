/*	Page "Project Information" of the main window.  */
#ifndef ProjectInformationEditWidgetH
#define ProjectInformationEditWidgetH

#include <QWidget>

class QLineEdit;

namespace Ornex {
	class RichTextEditWidget;
}

namespace RZ {
	class ProjectInformation;
}

/*! Edits the room's project information in place: project name, construction ID, user, company,
	location and a formatted description.
*/
class ProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! The record belongs to the window's room and outlives the page. */
	ProjectInformationEditWidget(QWidget* parent, RZ::ProjectInformation* projectInformation);

	/*! Fills the six fields from the record, then follows their edits. */
	void updateUI();

private slots:
	/*! Stores all six fields in the record. */
	void onEditingFinished();

private:
	RZ::ProjectInformation*		m_projectInformation;
	QLineEdit*					m_lineEditProjectName;
	QLineEdit*					m_lineEditConstructionId;
	QLineEdit*					m_lineEditUser;
	QLineEdit*					m_lineEditCompany;
	QLineEdit*					m_lineEditLocation;
	Ornex::RichTextEditWidget*	m_description;
	/*! The change signals are connected once, by the first updateUI(). */
	bool						m_connected;
};

#endif // ProjectInformationEditWidgetH
