// Tests of the target paths below the user climate database: accepted levels, hostile texts,
// symbolic links out of the database, and taking back what a failed import created.
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "MTRGUI_UserDatabaseTarget.h"

#include "MTRGUI_TestHelpers.h"

using MTRGUI::UserDatabaseTarget;
using MTRGUITest::hostileNames;

// Exercises UserDatabaseTarget, which turns a database root, a list of levels and a file name into
// one file path below that root. Each test starts with a fresh temporary folder and a root path in
// it that does not exist yet, so tests that need the root create it themselves. Two tests are fed
// from data tables with accepted and refused texts, the others work on real directories, links and
// files. A target is used in the order setTarget, createDirectories, setFileWritten once the file
// exists, and rollback to take everything back.
class UserDatabaseTargetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void levelsAndSuffix_data();
	void levelsAndSuffix();
	void hostileTexts_data();
	void hostileTexts();
	void symbolicLinksOutOfTheDatabase();
	void rollbackRemovesWhatTheImportCreated();
	void levelBlockedByAFile();

private:
	std::unique_ptr<QTemporaryDir>	m_tmp;
	QString							m_root;
};


void UserDatabaseTargetTest::init() {
	// Runs before each test function and each data row; replacing the old QTemporaryDir also
	// deletes its folder from disk, so no row sees files of another.
	m_tmp.reset(new QTemporaryDir);
	// Only a path: the folder is not made here, and hostileTexts relies on that when it checks
	// that nothing was created.
	m_root = m_tmp->filePath("user");
}


void UserDatabaseTargetTest::levelsAndSuffix_data() {
	QTest::addColumn<QStringList>("levels");
	QTest::addColumn<QString>("name");
	// The rule travels as int and is cast back in the test, so the enumeration needs no metatype
	// for the data table.
	QTest::addColumn<int>("rule");
	QTest::addColumn<QString>("relative");
	const int always = UserDatabaseTarget::AlwaysAppendSuffix;
	const int missing = UserDatabaseTarget::AppendMissingSuffix;
	QTest::newRow("four levels") << QStringList({ "Europe", "Germany", "Brandenburg", "Potsdam" }) << "Potsdam" << always
								 << "Europe/Germany/Brandenburg/Potsdam/Potsdam.mvb";
	// A level of blanks is dropped like an empty one, so these four levels leave only Europe and
	// Potsdam.
	QTest::newRow("empty levels left out") << QStringList({ "Europe", "", "  ", "Potsdam" }) << "x" << always
										   << "Europe/Potsdam/x.mvb";
	QTest::newRow("no levels") << QStringList() << "x" << always << "x.mvb";
	QTest::newRow("always appended") << QStringList() << "x.mvb" << always << "x.mvb.mvb";
	// Only the given suffix counts as present: ".epw" is part of the name and ".mvb" goes behind
	// it.
	QTest::newRow("appended when missing") << QStringList({ "Europe", "Saxony" }) << "Berlin.epw" << missing
										   << "Europe/Saxony/Berlin.epw.mvb";
	QTest::newRow("kept") << QStringList() << "Berlin.mvb" << missing << "Berlin.mvb";
	QTest::newRow("capitals are another suffix") << QStringList() << "Berlin.MVB" << missing << "Berlin.MVB.mvb";
	// Both kinds of slash split a text, in the name too: "a/b" adds the level a and names the file
	// b.
	QTest::newRow("separators give levels") << QStringList({ "Europe/Germany", "Baden\\Wurttemberg" }) << "a/b" << missing
											<< "Europe/Germany/Baden/Wurttemberg/a/b.mvb";
	QTest::newRow("blanks at the ends dropped") << QStringList({ " Europe " }) << " Berlin " << missing
												<< "Europe/Berlin.mvb";
	QTest::newRow("placeholder braces are names") << QStringList({ "a{b}" }) << "${x}" << missing << "a{b}/${x}.mvb";
	// Leading dots are refused only when they are the whole name, as with "." and "..".
	QTest::newRow("dots inside names") << QStringList({ "...a" }) << "..b" << missing << "...a/..b.mvb";
}


void UserDatabaseTargetTest::levelsAndSuffix() {
	QFETCH(QStringList, levels);
	QFETCH(QString, name);
	QFETCH(int, rule);
	QFETCH(QString, relative);
	UserDatabaseTarget target;
	// Succeeds although the root does not exist on disk yet; setTarget needs no existing
	// directories.
	QVERIFY(target.setTarget(m_root, levels, name, ".mvb", UserDatabaseTarget::SuffixRule(rule)));
	QCOMPARE(target.filePath(), m_root + "/" + relative);
	QVERIFY(!target.targetExists());
}


void UserDatabaseTargetTest::hostileTexts_data() {
	QTest::addColumn<QString>("text");
	for (const auto & name : hostileNames())
		if (!name.second.isEmpty())		// an empty level is left out, an empty name refused below
			QTest::newRow(qPrintable(name.first)) << name.second;
	QTest::newRow("current") << ".";
	// An empty part inside a text is refused, whereas a list entry that is empty as a whole is
	// skipped.
	QTest::newRow("inner empty level") << "a//b";
	QTest::newRow("trailing separator") << "a/";
	QTest::newRow("line break") << "a\nb";
	QTest::newRow("escape") << "a\x1b[31m";
	// 150 characters of two bytes each make 300 bytes, so a length limit counted in characters
	// would let this name pass.
	QTest::newRow("300 bytes in UTF-8") << QString(150, QChar(0xe4));
}


void UserDatabaseTargetTest::hostileTexts() {
	QFETCH(QString, text);
	UserDatabaseTarget target;
	// as name, and as any of the levels
	QVERIFY(!target.setTarget(m_root, QStringList(), text, ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// After a refusal the path is empty, so a caller cannot go on with a half-built one.
	QVERIFY(target.filePath().isEmpty());
	QVERIFY(!target.setTarget(m_root, { "Europe", text }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	QVERIFY(!target.setTarget(m_root, { text, "Germany" }, "x", ".mvb", UserDatabaseTarget::AppendMissingSuffix));
	QStringList components;
	QVERIFY(!UserDatabaseTarget::pathComponents({ "ok", text }, components));
	// no target, nothing created
	QVERIFY(!target.createDirectories());
	QVERIFY(!QFileInfo::exists(m_root));
	// an empty name or no database is no target either
	QVERIFY(!target.setTarget(m_root, { "Europe" }, "", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	QVERIFY(!target.setTarget("", { "Europe" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
}


void UserDatabaseTargetTest::symbolicLinksOutOfTheDatabase() {
	QDir().mkpath(m_root + "/Europe");
	QDir().mkpath(m_tmp->filePath("outside"));
	QDir().mkpath(m_tmp->filePath("user2"));
	// The first argument is what the link points to, the second the place of the link itself.
	QVERIFY(QFile::link(m_tmp->filePath("outside"), m_root + "/Europe/Germany"));
	QVERIFY(QFile::link(m_tmp->filePath("user2"), m_root + "/Asia"));
	QVERIFY(QFile::link(m_tmp->filePath("nothing"), m_root + "/Africa"));
	QVERIFY(QFile::link(m_root + "/Europe", m_root + "/Inside"));
	UserDatabaseTarget target;
	QVERIFY(!target.setTarget(m_root, { "Europe", "Germany" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// Saxony does not exist, so the way out shows only when the existing part of the path, up to
	// the link Germany, is resolved.
	QVERIFY(!target.setTarget(m_root, { "Europe", "Germany", "Saxony" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// a sibling whose name starts like the database is outside, a link to nothing leads nowhere
	QVERIFY(!target.setTarget(m_root, { "Asia" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	QVERIFY(!target.setTarget(m_root, { "Africa" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// a link that stays inside is followed
	QVERIFY(target.setTarget(m_root, { "Inside" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// The root counts as lying inside itself.
	QVERIFY(UserDatabaseTarget::liesInside(m_root, m_root));
	QVERIFY(!UserDatabaseTarget::liesInside(m_root, m_tmp->filePath("user2/x")));
	// the database itself may be a link
	QVERIFY(QFile::link(m_root, m_tmp->filePath("link")));
	QVERIFY(target.setTarget(m_tmp->filePath("link"), { "Europe" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
}


void UserDatabaseTargetTest::rollbackRemovesWhatTheImportCreated() {
	// Europe exists before the target is set, so it does not belong to what the rollback may
	// remove.
	QDir().mkpath(m_root + "/Europe");
	UserDatabaseTarget target;
	QVERIFY(target.setTarget(m_root, { "Europe", "Germany", "Berlin" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	QVERIFY(target.createDirectories());
	QVERIFY(QFileInfo(m_root + "/Europe/Germany/Berlin").isDir());
	QFile file(target.filePath());
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.close();
	QVERIFY(target.targetExists());
	// Marks the file as the import's own; without this call the rollback leaves it in place, as
	// the second half shows.
	target.setFileWritten();
	target.rollback();
	// With Germany gone, Berlin and the file below it are gone as well.
	QVERIFY(!QFileInfo::exists(m_root + "/Europe/Germany"));
	QVERIFY(QFileInfo(m_root + "/Europe").isDir());		// was there before

	// a file not written by the import and a directory that got other files stay
	QVERIFY(target.setTarget(m_root, { "Europe", "Germany" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	// The same target object is used again, so the file mark of the first round must not carry
	// over: setFileWritten is not called this time.
	QVERIFY(target.createDirectories());
	QFile other(m_root + "/Europe/Germany/other.mvb");
	QVERIFY(other.open(QIODevice::WriteOnly));
	other.close();
	QFile existing(target.filePath());
	QVERIFY(existing.open(QIODevice::WriteOnly));
	existing.close();
	// Germany was created by this target, but it holds two files the rollback may not delete, so
	// it has to stay too.
	target.rollback();
	QVERIFY(QFileInfo::exists(target.filePath()));
	QVERIFY(QFileInfo::exists(other.fileName()));
}


void UserDatabaseTargetTest::levelBlockedByAFile() {
	// a file named like a level: the directories cannot be made (also as root), nothing stays
	QDir().mkpath(m_root);
	QFile blocker(m_root + "/Europe");
	QVERIFY(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	UserDatabaseTarget target;
	// The blocking file does not matter to setTarget; the failure comes only when the directories
	// are made.
	QVERIFY(target.setTarget(m_root, { "Europe", "Germany" }, "x", ".mvb", UserDatabaseTarget::AlwaysAppendSuffix));
	QVERIFY(!target.createDirectories());
	// Rolling back after a failed createDirectories is allowed and must not take the blocking file
	// for something the import made.
	target.rollback();
	QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("Europe"));
	QVERIFY(QFileInfo(m_root + "/Europe").isFile());
}

GUITEST_MAIN(UserDatabaseTargetTest)
#include "MTRGUI_UserDatabaseTargetTest.moc"
