/*
 * Builds the column of tool buttons and handles the language choice; the other buttons get no
 * connection here. A click on the language button pops up a menu, and its actions share one slot,
 * which reads the language id from the action that sent the signal. The slot stores the id and
 * then shows a restart message, translated by a temporary translator, so the texts of the running
 * program do not change.
 */
#include "ButtonBar.h"

#include <QAction>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "Ornex_LanguageHandler.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Directories.h"

#include "SetupToolButton.h"

namespace {

// Each call returns a new item, because the layout takes ownership and an item can stand in one
// place only.
QSpacerItem* fixedSpacer() {
	return new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Fixed);
}

} // namespace


ButtonBar::ButtonBar(QWidget* parent) :
	QWidget(parent)
{
	// The bar is the parent of all buttons and of the menu, so Qt deletes them and the destructor
	// has nothing to do.
	m_toolButtonAbout = new QToolButton(this);
	m_toolButtonNew = new QToolButton(this);
	m_toolButtonSave = new QToolButton(this);
	m_toolButtonLoad = new QToolButton(this);
	m_toolButtonExport = new QToolButton(this);
	m_toolButtonReport = new QToolButton(this);
	m_toolButtonUpdate = new QToolButton(this);
	m_toolButtonSwitchLanguage = new QToolButton(this);
	m_toolButtonExit = new QToolButton(this);
	m_toolButtonEditRoom = new QToolButton(this);
	m_toolButtonEditMaterials = new QToolButton(this);
	m_toolButtonEditConstructions = new QToolButton(this);
	m_toolButtonEditWindows = new QToolButton(this);
	m_toolButtonEditShadingTypes = new QToolButton(this);
	m_languageMenu = new QMenu(this);

	// The order of these calls is the order on screen, from top to bottom.
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(4, 4, 4, 4);
	layout->addWidget(m_toolButtonAbout);
	layout->addWidget(m_toolButtonNew);
	layout->addWidget(m_toolButtonLoad);
	layout->addWidget(m_toolButtonSave);
	layout->addItem(fixedSpacer());
	layout->addWidget(m_toolButtonUpdate);
	layout->addWidget(m_toolButtonExport);
	layout->addWidget(m_toolButtonReport);
	layout->addItem(fixedSpacer());
	// The second spacer widens the gap before the editor buttons.
	layout->addItem(fixedSpacer());
	layout->addWidget(m_toolButtonEditRoom);
	layout->addWidget(m_toolButtonEditMaterials);
	layout->addWidget(m_toolButtonEditConstructions);
	layout->addWidget(m_toolButtonEditWindows);
	layout->addWidget(m_toolButtonEditShadingTypes);
	// Takes up the spare height and so pushes the language and exit buttons to the bottom.
	layout->addStretch(1);
	layout->addWidget(m_toolButtonSwitchLanguage);
	layout->addWidget(m_toolButtonExit);

	// The tool tips below name these keys as plain text, so a changed shortcut needs a changed
	// tool tip and translation.
	m_toolButtonNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
	m_toolButtonSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
	m_toolButtonLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
	m_toolButtonReport->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
	m_toolButtonUpdate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

	setupToolButton(m_toolButtonAbout, ":/gfx/info_32x32.png", tr("Shows information about the program."));
	setupToolButton(m_toolButtonNew, ":/gfx/filenew_32x32.png", tr("Create a new default project (Ctrl + N)."));
	setupToolButton(m_toolButtonSave, ":/gfx/filesave_32x32.png", tr("Saves current project (Ctrl + S)."));
	setupToolButton(m_toolButtonLoad, ":/gfx/fileopen_32x32.png", tr("Loads a project (Ctrl + O)."));
	setupToolButton(m_toolButtonExport, ":/gfx/export_32x32.png", tr("Exports calculation results."));
	setupToolButton(m_toolButtonReport, ":/gfx/print_preview_32x32.png", tr("Generates calculation report (Alt + R)."));
	setupToolButton(m_toolButtonUpdate, ":/gfx/business_32x32.png", tr("Triggers a recalculation (Ctrl + R)."));
	setupToolButton(m_toolButtonSwitchLanguage, ":/gfx/switch_language_32x32.png", tr("Change currently used language."));
	setupToolButton(m_toolButtonExit, ":/gfx/exit_32x32.png", tr("Closes the program (asks for saving confirmation first)."));
	setupToolButton(m_toolButtonEditRoom, ":/gfx/edit_calculation_32x32.png", tr("Switches to room edit mode."));
	setupToolButton(m_toolButtonEditMaterials, ":/gfx/edit_materials_32x32.png", tr("Switches to material database edit mode."));
	setupToolButton(m_toolButtonEditConstructions, ":/gfx/edit_constructions_32x32.png", tr("Switches to construction database edit mode."));
	setupToolButton(m_toolButtonEditWindows, ":/gfx/edit_windows_32x32.png", tr("Switches to window database edit mode."));
	setupToolButton(m_toolButtonEditShadingTypes, ":/gfx/edit_shading_types_32x32.png", tr("Switches to shading type database edit mode."));

	// language names stand in their own language, untranslated
	QAction* english = m_languageMenu->addAction(QIcon(":/gfx/gb.png"), QStringLiteral("English"));
	// The id is more than a label: it is stored as the language and also forms the name of the
	// translation file.
	english->setData(QStringLiteral("en"));
	QAction* german = m_languageMenu->addAction(QIcon(":/gfx/de.png"), QStringLiteral("Deutsch"));
	german->setData(QStringLiteral("de"));
	connect(english, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(german, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(m_toolButtonSwitchLanguage, &QToolButton::clicked, this, &ButtonBar::onToolButtonSwitchLanguageClicked);

	// there are no results to export before the first simulation
	m_toolButtonExport->setEnabled(false);
}


ButtonBar::~ButtonBar() {
}


// About, language, exit and the editor buttons stay as they are. Passing true also enables Export,
// which the constructor had disabled.
void ButtonBar::setButtonsEnabled(bool enabled) {
	m_toolButtonNew->setEnabled(enabled);
	m_toolButtonLoad->setEnabled(enabled);
	m_toolButtonSave->setEnabled(enabled);
	m_toolButtonUpdate->setEnabled(enabled);
	m_toolButtonExport->setEnabled(enabled);
	m_toolButtonReport->setEnabled(enabled);
}


void ButtonBar::onToolButtonSwitchLanguageClicked() {
	// popup() returns at once; the choice arrives later through the action's triggered signal.
	m_languageMenu->popup(m_toolButtonSwitchLanguage->mapToGlobal(QPoint(0, 0)));
}


void ButtonBar::onLanguageActionTriggered() {
	// sender() is null when the slot is called directly instead of by a signal; then nothing is
	// stored or shown.
	QAction* action = qobject_cast<QAction*>(sender());
	if (action == nullptr)
		return;
	const QString langId = action->data().toString();
	Ornex::LanguageHandler::setLangId(langId);

	// the question is asked in the chosen language; the running program keeps its texts
	const char* const title = QT_TR_NOOP("Language Changed");
	// QT_TR_NOOP only marks the texts for lupdate and leaves them in English, as they serve as
	// lookup keys below.
	const char* const text = QT_TR_NOOP("Please restart the program to activate the selected language!");
	QString titleText;
	QString messageText;
	// Never installed in the application, so it serves these two texts only.
	QTranslator translator;
	// For "de" this looks for Wendora_de, to which Qt adds the suffix .qm.
	if (translator.load("Wendora_" + langId, RZ::Directories::translationsDir(langId))) {
		// The context must be the class name, under which lupdate files the texts of this class.
		titleText = translator.translate("ButtonBar", title);
		messageText = translator.translate("ButtonBar", text);
		// a translation file without these texts shows them in English
		if (titleText.isEmpty())
			titleText = QString::fromLatin1(title);
		if (messageText.isEmpty())
			messageText = QString::fromLatin1(text);
	}
	else if (langId == QLatin1String("en")) {
		// English is the source language and needs no translation file.
		titleText = QString::fromLatin1(title);
		messageText = QString::fromLatin1(text);
	}
	else {
		// With no file for the chosen language, tr() falls back to the language the program is
		// running in.
		titleText = tr(title);
		messageText = tr(text);
	}
	Ornex::MessageDialog::information(nullptr, titleText, messageText);
}
