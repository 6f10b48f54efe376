/*	Editor of one window type of the component database, with its angle table and plot.  */
#ifndef WindowEditWidget_2H
#define WindowEditWidget_2H

#include <QWidget>

namespace Ui {
	class WindowEditWidget_2;
}

namespace Ornex {
	class ValidatingLineEdit;
}

namespace RZ {
	class Database;
	class WindowType;
}

class QTableWidgetItem;
class QwtPlotCurve;
class WindowDBModel;

/*! Edits the window type of the window page's current row in place: names, U-value, g-value,
	glass fraction, glazing kind, producer, product ID, data source, user key and the angle table of
	the solar heat gain coefficient (relative values, plotted multiplied with the g-value). Every
	accepted edit is stored at once, marks the database modified and refreshes the page's row.
	Built-in window types are shown read-only.
*/
class WindowEditWidget_2 : public QWidget {
	Q_OBJECT
public:
	/*! db and model are borrowed; the editor starts empty. */
	WindowEditWidget_2(QWidget* parent, RZ::Database* db, WindowDBModel* model);
	~WindowEditWidget_2() override;

	/*! Shows the window type of that id; -1 (or an id the database doesn't hold) empties the editor. */
	void updateInput(int id);

private slots:
	void on_lineEditf_editingFinished();
	void on_lineEditg_editingFinished();
	void on_lineEditU_editingFinished();
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_spinBox_valueChanged(int count);
	void on_tableWidget_itemChanged(QTableWidgetItem* item);
	void on_comboBoxGlazingType_currentIndexChanged(int index);
	void on_lineEditProducer_editingFinished();
	void on_lineEditProductID_editingFinished();
	void on_lineEditDataSource_editingFinished();
	void on_comboBoxUserKey_currentIndexChanged(int index);
	void onUserKeyEditingFinished();

private:
	void setupPlot();
	/*! Two columns, angle and relative value, the last one stretched. */
	void setupShgcTableColumns();
	/*! Read-only state and colours of every field: locked (built-in or nothing shown) or editable. */
	void setFieldsLocked(bool locked, bool builtInColours);
	/*! Spin box, plot and table from the window type's angle table. */
	void updateShgcView(const RZ::WindowType& windowType);
	/*! Sets a cell's background without the change being taken for an edit. */
	void setCellBackground(QTableWidgetItem* item, const QBrush& brush);
	void storeName(const QString& langId, const QString& text);
	/*! Stores the field's number when it is valid and differs by more than 1e-10; true when stored. */
	bool storeNumber(double& member, const Ornex::ValidatingLineEdit* field);
	void storeText(QString& member, const QString& text);
	void storeUserKey(const QString& text);
	/*! Marks the database modified and refreshes the current window type's row. */
	void markChanged();

	Ui::WindowEditWidget_2*	m_ui;
	/*! The component database (owned by the main window). */
	RZ::Database*			m_db;
	/*! The page's table model, told about every change. */
	WindowDBModel*			m_model;
	/*! The window type shown, inside the database; null when none, and while the fields are filled. */
	RZ::WindowType*			m_current;
	/*! The absolute SHGC over the angle; owned by the plot. */
	QwtPlotCurve*			m_curve;
};

#endif // WindowEditWidget_2H
