/*	Database page of the window types.  */
#ifndef WindowDBWidgetH
#define WindowDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
}

/*! The window-type page of the main window's database area.
	Until its table and editor exist the page is empty.
*/
class WindowDBWidget : public QWidget {
	Q_OBJECT
public:
	WindowDBWidget(QWidget* parent, RZ::Database* db);

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();

private:
	/*! The component database (owned by the main window). */
	RZ::Database*	m_db;
};

#endif // WindowDBWidgetH
