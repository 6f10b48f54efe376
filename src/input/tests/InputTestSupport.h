/*	Small helpers of the input page tests.  */
#ifndef InputTestSupportH
#define InputTestSupportH

#include <QLineEdit>
#include <QtTest>

namespace InputTest {

/*! Replaces the text of a field by typing and finishes the edit with Return, as a user does. */
inline void type(QLineEdit* lineEdit, const QString& text) {
	lineEdit->selectAll();
	lineEdit->del();
	QTest::keyClicks(lineEdit, text);
	QTest::keyClick(lineEdit, Qt::Key_Return);
}

} // namespace InputTest

#endif // InputTestSupportH
