// MTRGUI::AddClimateFileWidget: the "File" tab of the add-climate dialog: an own climate file,
// its name and up to four categories below the user climate database.
#ifndef MTRGUI_AddClimateFileWidgetH
#define MTRGUI_AddClimateFileWidgetH

#include <QWidget>

#include "ZUL_Path.h"

#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

namespace MTRGUI {

namespace Ui {
	class AddClimateFileWidget;
}

/*! The user chooses a climate file (container, WAC, EPW or DAT); the widget reads it, shows its
	country and city, proposes its file name as station name and takes up to four categories,
	which become directory levels below the user climate database. A tree of the user climate
	database shows where the new file will go. The widget forms the target and the station
	record; the dialog writes the file.
*/
class MTRGUI_EXPORT AddClimateFileWidget : public QWidget {
	Q_OBJECT
public:
	explicit AddClimateFileWidget(QWidget * parent = nullptr);
	~AddClimateFileWidget() override;

	/*! Takes the settings, shows the user climate database and collects the category
		suggestions from its directories. */
	void setupUI(Settings settings);

	/*! True when a name is given and the chosen file holds at least one data type with a bar.
		Never throws: false when the file cannot be read (any more). */
	bool hasValidStation() const;
	/*! The station of the chosen file with name, categories, country and city of the form; its
		file is the chosen file. An empty record when no name is given or the file cannot be read. */
	StationInformation currentStation() const;
	/*! The target below the user climate database: the non-empty categories, then the name, with
		".mvb" appended unless the name ends with it; empty without a name. */
	ZUL::Path userClimateFile() const;
	/*! The chosen file. */
	ZUL::Path originalFile() const;

	/*! The non-empty category texts, in the order 1 to 4. */
	QStringList categories() const;
	/*! The station name (the text of the name field). */
	QString stationName() const;

signals:
	/*! The file name of a file that was read, or an empty text when no usable file is chosen. */
	void fileSelected(QString file);

private slots:
	/*! Shows the name as file to add at its categories in the tree. */
	void updateUI();
	void climateFileChanged();
	void currentIndexChanged(int index);
	void on_pushButtonUpdate_clicked();

private:
	/*! Reads the chosen file into m_station unless it holds it already; false when it cannot be read. */
	bool readChosenFile() const;

	Ui::AddClimateFileWidget	*m_ui;
	Settings					m_settings;
	/*! The station of the chosen file, read once per file (readInfo() skips an unchanged file). */
	mutable StationInformation	m_station;
};

} // namespace MTRGUI

#endif // MTRGUI_AddClimateFileWidgetH
