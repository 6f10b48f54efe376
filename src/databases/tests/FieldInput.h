/*	Typing into the fields of the database editors in GUI tests.  */
#ifndef FieldInputH
#define FieldInputH

#include <QLineEdit>
#include <QtTest>

namespace DBTest {

/*! Types a text into a field and leaves it with Return, as a user finishes an entry (the field
	counts as edited, as after typing).
*/
inline void enter(QLineEdit* field, const QString& text) {
	field->setText(text);
	field->setModified(true);
	QTest::keyClick(field, Qt::Key_Return);
}

} // namespace DBTest

#endif // FieldInputH
