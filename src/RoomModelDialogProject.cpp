// RoomModelDialog: the project life cycle (open, New, save, Save As, close) and the project's
// database items.
#include "RoomModelDialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QToolButton>
#include <QXmlStreamReader>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "Ornex_Directories.h"
#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_WendoraModelInterface.h"

#include "ConstructionDBWidget.h"
#include "DatabaseSettings.h"
#include "MaterialDBWidget.h"
#include "ProjectDatabaseImportDialog.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"

#include "ReportSettings.h"

#include "ButtonBar.h"
#include "ProjectFileWriter.h"
#include "SlotGuard.h"

namespace {

const char* const PROJECT_SUFFIX = "rmxml";

QString projectFilter() {
	return RoomModelDialog::tr("Room model projects (*.rmxml);;All files(*.*)");
}

} // namespace


bool RoomModelDialog::loadProject(const QString& fileName, bool silent) {
	const char* const FUNC_ID = "[RoomModelDialog::loadProject]";
	// there are no results of this project yet
	m_buttonBar->m_toolButtonExport->setEnabled(false);
	m_fileDialogPath = QFileInfo(fileName).absoluteFilePath();

	QFile file(fileName);
	// a regular file only: opening a FIFO would block, a device would never end
	if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
		if (!silent)
			Ornex::MessageDialog::critical(this, tr("Read Error"), tr("Couldn't open file '%1' for reading.").arg(fileName));
		return false;
	}

	// read into copies: a failure leaves the window's project and database as they are
	QXmlStreamReader reader(&file);
	RZ::Room room;
	RZ::Database db(*m_db);
	db.clearProjectData();
	try {
		room.readXML(reader, db);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		if (!silent)
			Ornex::MessageDialog::critical(this, tr("Read Error"),
				tr("Error reading file, see logfile for details. Error message:\n%1").arg(QString::fromStdString(ex.messageStack())));
		return false;
	}
	catch (std::exception& ex) {
		ZUL::sendMessage(ex.what(), ZUL::Error, FUNC_ID, -1);
		if (!silent)
			Ornex::MessageDialog::critical(this, tr("Read Error"),
				tr("Error reading file, see logfile for details. Error message:\n%1").arg(QString::fromLocal8Bit(ex.what())));
		return false;
	}
	if (reader.hasError()) {
		ZUL::sendMessage(reader.errorString().toStdString(), ZUL::Error, FUNC_ID, -1);
		if (!silent)
			Ornex::MessageDialog::critical(this, tr("Read Error"), tr("Error reading file, see logfile for details."));
		return false;
	}

	*m_db = db;
	*m_room = room;
	m_room->m_projectFile = fileName;
	m_currentProjectFile = fileName;
	showNewProjectContents(QFileInfo(fileName).fileName());
	return true;
}


void RoomModelDialog::showNewProjectContents(const QString& titleFileName) {
	showPage(0);
	// the database contents were replaced: the pages' item lists are stale
	m_materialDBWidget->reload();
	m_constructionDBWidget->reload();
	m_windowDBWidget->reload();
	m_shadingDBWidget->reload();
	setProjectTitle(titleFileName);
	updateUI();
}


bool RoomModelDialog::writeProject(const QString& fileName) {
	if (!ProjectFileWriter::write(this, *m_room, m_db, fileName, tr("Write Error")))
		return false;
	m_room->m_projectFile = fileName;
	m_currentProjectFile = fileName;
	setProjectTitle(QFileInfo(fileName).fileName());
	return true;
}


bool RoomModelDialog::persistProjectDatabaseItems() {
	const QList<RZ::ProjectDatabaseItemInfo> items = m_db->usedProjectItems(*m_room);
	if (items.isEmpty())
		return true;
	const int policy = DatabaseSettings::projectDatabaseImportPolicy();
	if (policy == DatabaseSettings::IP_DoNothing)
		return true;

	QList<RZ::ProjectDatabaseItemInfo> selection;
	if (policy == DatabaseSettings::IP_SaveAutomatically) {
		selection = items;
	}
	else {
		ProjectDatabaseImportDialog dialog(items, policy, this);
		if (dialog.exec() != QDialog::Accepted)
			return false;
		const int chosenPolicy = dialog.policy();
		DatabaseSettings::setProjectDatabaseImportPolicy(chosenPolicy);
		if (chosenPolicy == DatabaseSettings::IP_SaveAutomatically)
			selection = items;
		else if (chosenPolicy == DatabaseSettings::IP_AskUser)
			selection = dialog.selectedItems();
	}
	if (!selection.isEmpty())
		m_db->persistProjectItems(selection);
	return true;
}


bool RoomModelDialog::saveUserDatabase() {
	if (!m_db->isModified())
		return true;
	if (!m_db->writeDatabase()) {
		Ornex::MessageDialog::information(this, tr("Error saving user database"),
			tr("Couldn't save database to directory: %1").arg(Ornex::Directories::userDataDir()));
		return false;
	}
	m_db->setModified(false);
	return true;
}


void RoomModelDialog::onToolButtonLoadClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonLoadClicked]", [this]() {
		const QString fileName = Ornex::FileDialog::getOpenFileName(this, tr("Open Room-Model Project"), m_fileDialogPath,
																	projectFilter());
		if (!fileName.isEmpty())
			loadProject(fileName, false);
	});
}


void RoomModelDialog::onToolButtonNewClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonNewClicked]", [this]() {
		writeSessionSettings();
		const int answer = askToSaveProject();
		if (answer == QMessageBox::Cancel)
			return;
		// a Save that wrote nothing (file dialog cancelled, write failed) keeps the project shown:
		// the user asked for it to be saved, not for it to be discarded
		if (answer == QMessageBox::Save && !saveAs())
			return;

		m_db->clearProjectData();
		RZ::Room room;
		room.setTestData();
		*m_room = room;
		// a later save() asks for a file: it never writes the new project over the previous one
		m_currentProjectFile.clear();
		showNewProjectContents(QString());
	});
}


QString RoomModelDialog::chooseSaveFileName() {
	QString fileName = Ornex::FileDialog::getSaveFileName(this, tr("Select Room-Model Project File"), m_fileDialogPath,
														  projectFilter());
	if (fileName.isEmpty())
		return QString();
	if (QFileInfo(fileName).suffix() != QLatin1String(PROJECT_SUFFIX))
		fileName += QLatin1Char('.') + QLatin1String(PROJECT_SUFFIX);
	m_fileDialogPath = QFileInfo(fileName).absoluteFilePath();
	return fileName;
}


void RoomModelDialog::onToolButtonSaveClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonSaveClicked]", [this]() { saveAs(); });
}


bool RoomModelDialog::saveAs() {
	m_buttonBar->m_toolButtonSave->setFocus();
	const QString fileName = chooseSaveFileName();
	if (fileName.isEmpty())
		return false;
	// the previous contents stay as a backup; an older backup is kept
	if (QFileInfo(fileName).exists())
		QFile::copy(fileName, fileName + ".bak");
	// cancelling the import question stores no items, the project file keeps them
	persistProjectDatabaseItems();
	if (!saveUserDatabase() || !writeProject(fileName))
		return false;
	Ornex::MessageDialog::information(this, tr("Room-Model"), tr("Wrote project file '%1'.").arg(fileName));
	return true;
}


void RoomModelDialog::save() {
	SlotGuard::run(this, "[RoomModelDialog::save]", [this]() {
		if (m_currentProjectFile.isEmpty()) {
			saveAs();
			return;
		}
		// the shortcut leaves the focus in the field being typed in: its value is stored when the
		// field loses the focus, which must happen before the project is written
		m_buttonBar->m_toolButtonSave->setFocus();
		const QString fileName = m_currentProjectFile;
		persistProjectDatabaseItems();
		if (saveUserDatabase() && writeProject(fileName)) {
			Ornex::MessageDialog::information(this, tr("Room-Model"), tr("Wrote project file '%1'.").arg(fileName));
			setProjectTitle(fileName);
		}
	});
}


void RoomModelDialog::writeSessionSettings() {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue("LastOpenedProject", m_room->m_projectFile);
	m_reportSettings->writeSettings(settings);
}


int RoomModelDialog::askToSaveProject() {
	return Ornex::MessageDialog::question(this, tr("Save Project File"), tr("Would you like to save the project file?"),
		QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
}


void RoomModelDialog::closeEvent(QCloseEvent* event) {
	if (m_closeAfterRun) {
		// the close was accepted during the run: the window goes once the run has unwound
		if (m_running)
			event->ignore();
		else
			event->accept();
		return;
	}

	bool closing = false;
	SlotGuard::run(this, "[RoomModelDialog::closeEvent]", [this, &closing]() {
		writeSessionSettings();
		QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
		settings.setValue("NewestRejectedVersion", m_newestRejectedVersion);

		const int answer = askToSaveProject();
		if (answer == QMessageBox::Cancel)
			return;
		if (answer == QMessageBox::Discard) {
			closing = persistProjectDatabaseItems() && saveUserDatabase();
			return;
		}
		QString fileName = m_currentProjectFile;
		if (fileName.isEmpty()) {
			fileName = chooseSaveFileName();
			if (fileName.isEmpty())
				return;
		}
		closing = persistProjectDatabaseItems() && saveUserDatabase() && writeProject(fileName);
	});
	if (!closing) {
		event->ignore();
		return;
	}
	if (m_running) {
		// the run stops at its next step; runSimulation() closes the window afterwards
		m_modelInterface->m_abort = true;
		m_closeAfterRun = true;
		event->ignore();
		return;
	}
	event->accept();
}
