/*	The vertical column of tool buttons beside the main window's pages.  */
#ifndef ButtonBarH
#define ButtonBarH

#include <QWidget>

class QMenu;
class QToolButton;

/*! Tool buttons of the main window: file commands, simulation, result export, report, the switch
	between the room editor and the four database editors, the language choice and exit.
	The bar only builds the buttons; the main window connects them. The language menu is handled
	here: the choice is stored for the next start.
*/
class ButtonBar : public QWidget {
	Q_OBJECT
public:
	explicit ButtonBar(QWidget* parent);
	~ButtonBar() override;

	/*! Enables or disables New, Open, Save, Recalculate, Export and Report together (a simulation
		switches them off while it runs).
	*/
	void setButtonsEnabled(bool enabled);

	QToolButton*	m_toolButtonAbout;
	QToolButton*	m_toolButtonNew;
	QToolButton*	m_toolButtonSave;
	QToolButton*	m_toolButtonLoad;
	QToolButton*	m_toolButtonExport;
	QToolButton*	m_toolButtonReport;
	QToolButton*	m_toolButtonUpdate;
	QToolButton*	m_toolButtonSwitchLanguage;
	QToolButton*	m_toolButtonExit;
	QToolButton*	m_toolButtonEditRoom;
	QToolButton*	m_toolButtonEditMaterials;
	QToolButton*	m_toolButtonEditConstructions;
	QToolButton*	m_toolButtonEditWindows;
	QToolButton*	m_toolButtonEditShadingTypes;
	/*! Pop-up menu of the languages; each action holds its language id as data. */
	QMenu*			m_languageMenu;

public slots:
	/*! Pops the language menu up at the language button. */
	void onToolButtonSwitchLanguageClicked();
	/*! Stores the chosen language and asks, in that language, for a restart. */
	void onLanguageActionTriggered();
};

#endif // ButtonBarH
