// "Помощь", "Справка" and F1, from either window: the help file of the data folder in a dialog.
#include "tests/ui/ui_test_support.h"
#include "ui/preview/preview_form.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// The text of each help dialog shown.
QStringList& RecordHelp(EditorFixture& editor) {
    static QStringList texts;
    texts.clear();
    editor.dialogs().onModal = [](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("HelpDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Справка"));
        texts << dialog.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
    };
    return texts;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void F1AndTheMenuShowTheHelp() {
        EditorFixture editor;
        QStringList& shown = RecordHelp(editor);
        QTest::keyClick(&editor.form(), Qt::Key_F1);
        editor.Find<QAction>("HelpContents")->trigger();
        QCOMPARE(shown.size(), 2);
        // The panels, the keyboard, the preview, the problems list and the CLI.
        for (const char* part : {"Дерево параметров", "Ctrl+Z", "Окно просмотра", "Проблемы",
                                 "pelvar-cli render", "×3"})
            QVERIFY2(shown[0].contains(QString::fromUtf8(part)), part);
        QCOMPARE(shown[1], shown[0]);
    }

    void F1WorksInThePreviewWindow() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        QStringList& shown = RecordHelp(editor);
        auto* preview = editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        preview->activateWindow();
        QVERIFY(QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }));
        QTest::keyClick(preview, Qt::Key_F1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].contains(QStringLiteral("Окно просмотра")));
    }

    // A data folder without the help names the file the help was looked for in.
    void MissingHelpFileIsNamed() {
        EditorFixture editor;
        const QTemporaryDir empty;
        editor.state().DataDir = (empty.path() + '/').toStdString();
        QStringList& shown = RecordHelp(editor);
        editor.form().OnHelpChosen();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral("Справку не удалось прочитать из файла \"") +
                                   empty.path() + QStringLiteral("/help.html\"")),
                 qPrintable(shown[0]));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
