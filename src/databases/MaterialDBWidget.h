/*	Database page of the materials.  */
#ifndef MaterialDBWidgetH
#define MaterialDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
}

/*! The materials page of the main window's database area.
	Until its list and editor exist the page is empty.
*/
class MaterialDBWidget : public QWidget {
	Q_OBJECT
public:
	MaterialDBWidget(QWidget* parent, RZ::Database* db);

	/*! Rebuilds the list after the database contents were replaced (project loaded or created). */
	void reload();

private:
	/*! The component database (owned by the main window). */
	RZ::Database*	m_db;
};

#endif // MaterialDBWidgetH
