/*	Small helpers of the input page tests.  */
#ifndef InputTestSupportH
#define InputTestSupportH

#include <QLineEdit>
#include <QtTest>

#ifdef WENDORA_SOURCE_DIR
#include "RZ_Database.h"
#include "RZ_Room.h"
#endif

namespace InputTest {

/*! Replaces the text of a field by typing and finishes the edit with Return, as a user does. */
inline void type(QLineEdit* lineEdit, const QString& text) {
	lineEdit->selectAll();
	lineEdit->del();
	QTest::keyClicks(lineEdit, text);
	QTest::keyClick(lineEdit, Qt::Key_Return);
}

#ifdef WENDORA_SOURCE_DIR
/*! The built-in component databases of data/ (the user database in userDir) and the example project
	read with them.
*/
inline void loadExampleProject(RZ::Database& db, RZ::Room& room, const QString& userDir) {
	db.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), userDir);
	db.init();
	room.readFromFile(QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml"), db);
}
#endif

} // namespace InputTest

#endif // InputTestSupportH
