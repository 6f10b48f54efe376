/*	Database page of the shading types.  */
#ifndef ShadingDBWidgetH
#define ShadingDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
}

/*! The shading-type page of the main window's database area.
	Until its table and editor exist the page is empty.
*/
class ShadingDBWidget : public QWidget {
	Q_OBJECT
public:
	ShadingDBWidget(QWidget* parent, RZ::Database* db);

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();

private:
	/*! The component database (owned by the main window). */
	RZ::Database*	m_db;
};

#endif // ShadingDBWidgetH
