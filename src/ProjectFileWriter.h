/*	Writing the project file, with the user told of a failure.  */
#ifndef ProjectFileWriterH
#define ProjectFileWriterH

#include <QCoreApplication>

class QWidget;

namespace RZ {
	class Database;
	class Room;
}

/*! Writes projects through the engine's writeToFile(): a temporary file replaces the target only
	after a complete write, so a failed write keeps the old file.
*/
class ProjectFileWriter {
	Q_DECLARE_TR_FUNCTIONS(ProjectFileWriter)
public:
	/*! Writes the room with the database items it uses into the file. A failure is logged and shown
		as "Couldn't open file for writing." in a critical box with the given title; returns false then.
	*/
	static bool write(QWidget* parent, RZ::Room& room, const RZ::Database* db, const QString& fileName,
					  const QString& errorTitle);
};

#endif // ProjectFileWriterH
