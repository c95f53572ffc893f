// The window title: the documented caption alone without a file, the open file's name with
// Qt's marker of unsaved changes once one is loaded.
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QWindow>

using namespace pelvar;
using namespace pelvar::test;

namespace {

const QString kCaption = QStringLiteral("Редактор файлов .skin для НН");

// The title as the window system shows it, the marker resolved.
QString ShownTitle(EditorFixture& editor) {
    return editor.form().windowHandle()->title();
}

void ClickTinyFontFlag(EditorFixture& editor) {
    editor.SelectEntry("TinyFont");
    editor.Find<QCheckBox>("CheckBox1")->click();
}

} // namespace

class WindowTitleTest : public QObject {
    Q_OBJECT
private slots:
    void WithoutFileTheCaptionStandsAlone() {
        EditorFixture editor;
        QCOMPARE(editor.form().windowTitle(), kCaption);
        QCOMPARE(ShownTitle(editor), kCaption);
        QVERIFY(!editor.form().isWindowModified());
    }

    void NamesTheFileAndMarksChanges_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("modified");
        QTest::newRow("plain") << "v12.skin"
                               << "v12.skin — " + kCaption << "v12.skin* — " + kCaption;
        QTest::newRow("Cyrillic") << "Мой скин.skin"
                                  << "Мой скин.skin — " + kCaption
                                  << "Мой скин.skin* — " + kCaption;
        // The marker's own text in a file name shows as written.
        QTest::newRow("marker in the name")
            << "a[*].skin"
            << "a[*].skin — " + kCaption << "a[*].skin* — " + kCaption;
    }

    void NamesTheFileAndMarksChanges() {
        QFETCH(QString, file);
        QFETCH(QString, saved);
        QFETCH(QString, modified);
        EditorFixture editor;
        const QString path = editor.PathInWorkFolder(file);
        QVERIFY(QFile::copy(QStringLiteral(PELVAR_FIXTURES_DIR "/v12.skin"), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        editor.Load(path);
        QVERIFY(editor.form().windowTitle().endsWith("[*] — " + kCaption)); // Qt's marker
        QCOMPARE(ShownTitle(editor), saved);

        ClickTinyFontFlag(editor);
        QVERIFY(editor.form().isWindowModified());
        QCOMPARE(ShownTitle(editor), modified);

        editor.form().OnUndoChosen();
        QCOMPARE(ShownTitle(editor), saved);
        editor.form().OnRedoChosen();
        QCOMPARE(ShownTitle(editor), modified);

        editor.Save(path);
        QCOMPARE(ShownTitle(editor), saved);
        QVERIFY(editor.dialogs().Quiet());
    }

    // After a save under another name the title names that file; a save as another version
    // writes a copy and leaves the title as it was.
    void NamesTheFileLastSaved() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        ClickTinyFontFlag(editor);
        editor.Save(editor.PathInWorkFolder(QStringLiteral("Мой скин.skin")));
        QCOMPARE(ShownTitle(editor), "Мой скин.skin — " + kCaption);
        editor.dialogs().saveAnswers.push_back(editor.PathInWorkFolder(QStringLiteral("v13.skin")));
        editor.Find<QAction>("N131")->trigger();
        QCOMPARE(ShownTitle(editor), "Мой скин.skin — " + kCaption);
        ClickTinyFontFlag(editor);
        QCOMPARE(ShownTitle(editor), "Мой скин.skin* — " + kCaption);
        QVERIFY(editor.dialogs().Quiet());
    }

    // A refused file leaves the earlier file open, and its title.
    void ARefusedFileKeepsTheTitle() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const QString bad = editor.WriteSkin(
            QStringLiteral("v15.skin"), {"NAVITEL Skin Version 1.5", "NAVITELSKINVERSION 1.5"});
        editor.Load(bad);
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QCOMPARE(ShownTitle(editor), "v13.skin — " + kCaption);
    }
};

QTEST_MAIN(WindowTitleTest)
#include "window_title_test.moc"
