/*
 * Turns a ZUL::Exception from the room's writer into a log entry, a message box and a false
 * result; other exception types pass through to the caller.
 */
#include "ProjectFileWriter.h"

#include "ZUL_Exception.h"

#include "Ornex_MessageDialog.h"

#include "RZ_Room.h"

bool ProjectFileWriter::write(QWidget* parent, RZ::Room& room, const RZ::Database* db, const QString& fileName,
							  const QString& errorTitle)
{
	try {
		room.writeToFile(fileName, db);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		Ornex::MessageDialog::critical(parent, errorTitle, tr("Couldn't open file for writing."));
		return false;
	}
	return true;
}
