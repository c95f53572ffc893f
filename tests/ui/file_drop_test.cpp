// Skin files dropped onto the main window open through the load command, its prompt included;
// anything else is refused at the border of the window.
#include "tests/ui/ui_test_support.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace pelvar;
using namespace pelvar::test;

namespace {

const QString kAskSave = QStringLiteral("Сохранить изменения?");

std::unique_ptr<QMimeData> FileData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    data->setText(paths.join('\n')); // as file managers add, which a line edit would take
    return data;
}

// Drags data over target and drops it there, as the window system delivers it; returns whether
// the drag was accepted. The load runs once the drop has been handled.
bool DragAndDrop(QWidget& target, const QMimeData& data) {
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore(); // accepted only by the one who takes it
    QCoreApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(&target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// Types into the comment of the first colour entry; returns the comment typed.
QString MakeModified(EditorFixture& editor) {
    editor.SelectFirstOfKind(2);
    auto* comment = editor.Find<QLineEdit>("Edit31");
    QTest::keyClick(comment, Qt::Key_End);
    QTest::keyClicks(comment, QStringLiteral("x"));
    return comment->text();
}

} // namespace

// Declared before the test functions use it as a data column.
Q_DECLARE_METATYPE(pelvar::Answer)

class FileDropTest : public QObject {
    Q_OBJECT
private slots:
    void ADroppedSkinFileLoads() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v13.skin"));
        editor.dialogs().vgaAnswers.push_back(false);
        QVERIFY(DragAndDrop(editor.form(), *FileData({path})));
        QVERIFY(editor.state().FileLoaded);
        QCOMPARE(QString::fromStdString(editor.state().OpenFileName), path);
        QCOMPARE(editor.state().SkinVersion, 13);
        QVERIFY(!editor.state().UseVGA);
        QCOMPARE(editor.dialogs().vgaOffers.size(), size_t(1)); // the chooser still asks
        QVERIFY(editor.dialogs().Quiet());                      // and the open dialog does not
    }

    // An edit takes a dropped text and a read-only one refuses it, but a dropped skin file is
    // for the window.
    void ASkinFileDroppedOnAnEditLoads_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("edit");
        QTest::newRow("comment") << 2 << "Edit31";
        QTest::newRow("read-only colour") << 3 << "Edit3";
    }

    void ASkinFileDroppedOnAnEditLoads() {
        QFETCH(int, kind);
        QFETCH(QString, edit);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.SelectFirstOfKind(kind);
        auto* target = editor.Find<QLineEdit>(qPrintable(edit));
        const QString path = editor.CopyOfFixture(QStringLiteral("v13.skin"));
        QVERIFY(DragAndDrop(*target, *FileData({path})));
        // Had the edit taken the path for text, the entry would have changed and the load
        // would have asked about it.
        QVERIFY(editor.dialogs().questions.isEmpty());
        QCOMPARE(editor.state().SkinVersion, 13);
        QVERIFY(editor.dialogs().Quiet());
    }

    void OtherDropsAreRefused_data() {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("text file") << QStringList{"notes.txt"};
        QTest::newRow("two skin files") << QStringList{"v12.skin", "v13.skin"};
        QTest::newRow("no file") << QStringList{};
    }

    void OtherDropsAreRefused() {
        QFETCH(QStringList, files);
        EditorFixture editor;
        QStringList paths;
        for (const QString& file : files)
            paths << editor.CopyOfFixture(file);
        auto data = FileData(paths);
        if (files.isEmpty())
            data->setText(QStringLiteral("v12.skin"));
        QVERIFY(!DragAndDrop(editor.form(), *data));
        QVERIFY(!editor.state().FileLoaded);
        QVERIFY(editor.dialogs().Quiet());
    }

    void DropWhileModifiedAsksFirst_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("version");
        QTest::newRow("Да") << Answer::Yes << true << 13;
        QTest::newRow("Нет") << Answer::No << false << 13;
        QTest::newRow("Отмена") << Answer::Cancel << false << 12;
    }

    void DropWhileModifiedAsksFirst() {
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(int, version);
        EditorFixture editor;
        const QString first = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(first);
        const QString comment = MakeModified(editor);
        editor.dialogs().questionAnswers.push_back(answer);
        if (saved)
            editor.dialogs().saveAnswers.push_back(first);
        DragAndDrop(editor.form(), *FileData({editor.CopyOfFixture(QStringLiteral("v13.skin"))}));
        QCOMPARE(editor.dialogs().questions, QStringList{kAskSave});
        QCOMPARE(editor.dialogs().saveOffers.size(), size_t(saved ? 1 : 0));
        QCOMPARE(editor.state().SkinVersion, version);
        QCOMPARE(editor.state().FileModified, answer == Answer::Cancel);
        QVERIFY(editor.dialogs().Quiet());
        if (saved)
            QVERIFY(ReadSkin(first).contains(comment + "\r\n"));
    }
};

QTEST_MAIN(FileDropTest)
#include "file_drop_test.moc"
