/*	main() of a Qt Test GUI test.  */
#ifndef GuiTest_MainH
#define GuiTest_MainH

#include <QApplication>
#include <QtTest>

#include "GuiTest_Environment.h"
#include "GuiTest_FileDialogRecorder.h"
#include "GuiTest_MessageBoxRecorder.h"
#include "GuiTest_Screenshot.h"

/*! Like QTEST_MAIN, with the environment of GuiTest::Environment prepared before the QApplication. */
#define GUITEST_MAIN(TestObject) \
	int main(int argc, char* argv[]) { \
		GuiTest::Environment environment; \
		QApplication app(argc, argv); \
		environment.applicationCreated(); \
		TestObject test; \
		QTEST_SET_MAIN_SOURCE_PATH \
		return QTest::qExec(&test, argc, argv); \
	}

#endif // GuiTest_MainH
