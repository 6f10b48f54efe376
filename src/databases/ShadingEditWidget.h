/*	Editor of one shading type of the component database.  */
#ifndef ShadingEditWidgetH
#define ShadingEditWidgetH

#include <QWidget>

namespace Ui {
	class ShadingEditWidget;
}

namespace RZ {
	class Database;
	class ShadingType;
}

class QModelIndex;
class ShadingDBModel;

/*! Edits the names and the shading factor (0 fully shaded .. 1 no shading) of the shading type of
	the page's current row in place. Every accepted edit marks the database modified and refreshes
	the row. Built-in shading types are shown read-only.
*/
class ShadingEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! db and model are borrowed; the editor starts empty. */
	ShadingEditWidget(QWidget* parent, RZ::Database* db, ShadingDBModel* model);
	~ShadingEditWidget() override;

	/*! Shows the shading type of a model index; an invalid index empties the editor. */
	virtual void updateInput(const QModelIndex& index);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_lineEditZconstant_editingFinished();

private:
	void storeName(const QString& langId, const QString& text);
	/*! Marks the database modified and refreshes the current shading type's row. */
	void markChanged();

	Ui::ShadingEditWidget*	m_ui;
	/*! The component database (owned by the main window). */
	RZ::Database*			m_db;
	ShadingDBModel*			m_model;
	/*! The shading type shown, inside the database; null when none, and while the fields are filled. */
	RZ::ShadingType*		m_current;
};

#endif // ShadingEditWidgetH
