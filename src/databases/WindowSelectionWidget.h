/*	Cell editor of the component table for picking a window type.  */
#ifndef WindowSelectionWidgetH
#define WindowSelectionWidgetH

#include <QFrame>
#include <QItemSelection>

namespace Ui {
	class WindowSelectionWidget;
}
namespace RZ {
	class Database;
}

class QAbstractButton;
class QPushButton;
class WindowDBModel;
class WindowDBProxyModel;

/*! Lists the window types, filtered by glazing kind and by wildcard words on producer, product
	ID, data source and user key. selectedId follows the table selection until the widget closes
	itself: OK keeps it, Cancel sets -1, "No construction" -2, a double click the double-clicked
	id (SelectionResult).
*/
class WindowSelectionWidget : public QFrame {
	Q_OBJECT
public:
	WindowSelectionWidget(QWidget* parent, RZ::Database* db);
	~WindowSelectionWidget() override;

	/*! Selects the row of that window type when the table holds it; otherwise nothing. */
	void selectWindow(int id);

	/*! The result: a window type id, -1 (nothing chosen) or -2 (no window). */
	int selectedId;

private slots:
	void onWindowSelectionChanged(const QItemSelection& selected, const QItemSelection&);
	void onWindowDoubleClicked(const QModelIndex& index);
	void on_comboBoxGlazingType_currentIndexChanged(int index);
	void on_lineEditProducer_textChanged(const QString& text);
	void on_lineEditProductID_textChanged(const QString& text);
	void on_lineEditDataSource_textChanged(const QString& text);
	void on_comboBoxUserKey_currentIndexChanged(int index);
	void on_buttonBox_clicked(QAbstractButton* button);

private:
	/*! The id of the window type of a table index, or -1. */
	int windowTypeId(const QModelIndex& proxyIndex) const;

	Ui::WindowSelectionWidget*	m_ui;
	RZ::Database*				m_db;
	WindowDBModel*				m_model;
	WindowDBProxyModel*			m_proxy;
	QPushButton*				m_noConstructionButton;
};

#endif // WindowSelectionWidgetH
