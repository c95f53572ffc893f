// The editor's command line: a file to open, "--version", "--help", "--" before a file name
// that begins with "-", and wrong usage ended with exit status 2 before any window opens.
#include "ui/app/command_line.h"

#include <QProcess>
#include <QTest>

using namespace pelvar;

namespace {

using Action = CommandLine::Action;

// The default exit code of -1 marks a run that did not start, did not finish in time or crashed;
// it matches neither 0 nor 2, so the tests comparing exit codes fail on it.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built editor where no window can open: a QApplication would find no platform.
Run RunEditor(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited, so that the editor still finds what it needs to
    // start; only the display settings change.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELVAR_EDITOR), arguments);
    // The wait also returns false when the editor could not be started. After a timeout the
    // process is killed and waited for, so that the QProcess is not destroyed while its child
    // still runs.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // After a crash the exit code means nothing, so the default Run is returned in its place.
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    // The values follow the order of the fields in Run; swapping the two reads would swap out and
    // err.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Gives the parser its arguments as UTF-8 strings without the program's name: no arguments at all
// is an empty vector.
std::vector<std::string> Words(const QStringList& list) {
    std::vector<std::string> words;
    for (const QString& word : list)
        words.push_back(word.toStdString());
    return words;
}

} // namespace

// The table's Action column passes through QVariant, which needs the type declared, and the macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // The values of a row follow the order of the columns. A row that is not wrong usage has an
    // empty problem.
    void ReadsTheArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");    // "(none)": no file
        QTest::addColumn<QString>("problem"); // a part of the message
        const QString none = QStringLiteral("(none)");
        QTest::newRow("nothing") << QStringList{} << Action::Run << none << QString();
        QTest::newRow("a file") << QStringList{"a.skin"} << Action::Run << "a.skin" << QString();
        QTest::newRow("a Cyrillic file") << QStringList{"/tmp/Мой скин.skin"} << Action::Run
                                         << "/tmp/Мой скин.skin" << QString();
        QTest::newRow("a name beginning with - after --")
            << QStringList{"--", "-x.skin"} << Action::Run << "-x.skin" << QString();
        QTest::newRow("--help after --")
            << QStringList{"--", "--help"} << Action::Run << "--help" << QString();
        // Only the first "--" ends the options; whatever follows it is a name, even another "--".
        QTest::newRow("-- twice: the second is the file")
            << QStringList{"--", "--"} << Action::Run << "--" << QString();
        QTest::newRow("- alone is a name") << QStringList{"-"} << Action::Run << "-" << QString();
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << none << QString();
        // Help wins over the file given before it, and the result then carries no file.
        QTest::newRow("help after a file")
            << QStringList{"a.skin", "--help"} << Action::Help << none << QString();
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << none
                                 << QString();
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << Action::WrongUsage << none << "\"--bogus\"";
        QTest::newRow("unknown short option")
            << QStringList{"a.skin", "-x"} << Action::WrongUsage << none << "\"-x\"";
        // "--help" takes no value, so the whole word is refused as it was typed and not cut at the
        // equals sign.
        QTest::newRow("an option with a value")
            << QStringList{"--help=all"} << Action::WrongUsage << none << "\"--help=all\"";
        QTest::newRow("two files")
            << QStringList{"a.skin", "b.skin"} << Action::WrongUsage << none << "\"b.skin\"";
        // After "--" the leading "-" no longer makes an option, so "-b.skin" is refused for being
        // a second file.
        QTest::newRow("two files after --") << QStringList{"--", "a.skin", "-b.skin"}
                                            << Action::WrongUsage << none << "\"-b.skin\"";
    }

    void ReadsTheArguments() {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, problem);
        const CommandLine line = ParseCommandLine(Words(args));
        QCOMPARE(line.action, action);
        // An absent file becomes "(none)", which keeps it apart from a file whose name is an empty
        // string.
        QCOMPARE(line.file ? QString::fromStdString(*line.file) : QStringLiteral("(none)"), file);
        // Any text contains the empty string, so this line tests nothing for rows without a
        // problem; the next line demands that their message be empty.
        QVERIFY2(QString::fromStdString(line.problem).contains(problem), line.problem.c_str());
        QCOMPARE(line.problem.empty(), action != Action::WrongUsage);
    }

    void HelpPrintsTheUsageWithoutAWindow() {
        const Run run = RunEditor({QStringLiteral("--help")});
        // Exit code 0 also shows that the help was printed before a QApplication was made, as that
        // would have ended the run.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QString::fromStdString(UsageText()));
        for (const char* part :
             {"Использование: pelvar [FILE.skin]", "--version", "--help", "pelvar -- -мой.skin"})
            QVERIFY2(run.out.contains(QString::fromUtf8(part)), part);
    }

    void WrongUsageExitsWithTwoAndSaysWhy_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "\"--bogus\"";
        QTest::newRow("two files") << QStringList{"a.skin", "b.skin"} << "\"b.skin\"";
    }

    void WrongUsageExitsWithTwoAndSaysWhy() {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const Run run = RunEditor(args);
        // The complaint goes to standard error alone, so standard output stays empty for a caller
        // that reads it.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("pelvar: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("pelvar --help")));
    }
};

// No widget is made in this process, so a QCoreApplication is enough and the test itself needs no
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
