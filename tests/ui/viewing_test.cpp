// Looking at every entry of a file, and at every scale row of its 1.4 polylines, and closing the
// window changes nothing: no "*" in the title, no question, the file as it was. An undone edit
// stays undone when the entry is left.
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

using namespace pelvar;
using namespace pelvar::test;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Selects every row of the scale list that is checked, as a click on it would; returns how many.
int VisitCheckedRows(QListWidget& list) {
    int visited = 0;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked) {
            list.setCurrentRow(row);
            ++visited;
        }
    return visited;
}

} // namespace

class ViewingTest : public QObject {
    Q_OBJECT
private slots:
    void LookingAtEveryEntryChangesNothing_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("fileRows"); // the scale rows of the file's 1.4 polylines
        QTest::newRow("1.2") << QStringLiteral("viewing_12.skin") << 0;
        QTest::newRow("1.3") << QStringLiteral("viewing_13.skin") << 0;
        QTest::newRow("1.4") << QStringLiteral("viewing_14.skin") << 5;
    }

    void LookingAtEveryEntryChangesNothing() {
        QFETCH(QString, fixture);
        QFETCH(int, fileRows);
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(fixture);
        const QByteArray before = Bytes(path);
        editor.Load(path);
        auto* list = editor.Find<QListWidget>("CheckListBox1");
        QVERIFY(list);
        int shown = 0;
        int rows = 0;
        for (int k = 0; editor.NodeAt(k); ++k) {
            editor.Find<QTreeWidget>("JvTreeView")->setCurrentItem(editor.NodeAt(k));
            if (list->isVisible())
                rows += VisitCheckedRows(*list);
            shown += editor.state().TreeItemIndex[size_t(k)] > 0 ? 1 : 0;
        }
        QVERIFY(shown > 40);
        QVERIFY(rows >= fileRows);
        editor.SelectFolder();
        QVERIFY(!editor.state().FileModified);
        const QString title = editor.form().windowHandle()->title();
        QVERIFY2(!title.contains('*'), qPrintable(title));
        QVERIFY(!editor.form().isWindowModified());
        editor.form().close();
        QVERIFY(editor.dialogs().questions.isEmpty());
        // The preview may report a word it cannot draw from ("ture"); nothing else is asked or
        // said.
        QVERIFY(editor.dialogs().unexpected.isEmpty());
        QVERIFY(editor.dialogs().warnings.isEmpty());
        QCOMPARE(Bytes(path), before);
    }

    // An edit of a flag the box shows checked ("1"), taken back: leaving the entry stores
    // nothing, so the undo sticks and the redo is still offered.
    void AnUndoneEditStaysUndoneWhenTheEntryIsLeft() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("viewing_12.skin"));
        const int tiny = editor.SelectEntry("TinyFont");
        QVERIFY(editor.Find<QCheckBox>("CheckBox1")->isChecked());
        editor.Find<QCheckBox>("CheckBox1")->click();
        QCOMPARE(editor.Entry(tiny).Values[1], std::string("16 false"));
        editor.Find<QAction>("Undo")->trigger();
        QCOMPARE(editor.Entry(tiny).Values[1], std::string("16 1"));
        editor.SelectEntry("SmallFont");
        editor.SelectEntry("TinyFont");
        editor.SelectFolder();
        QCOMPARE(editor.Entry(tiny).Values[1], std::string("16 1"));
        QVERIFY(!editor.state().FileModified);
        QVERIFY(!editor.form().isWindowModified());
        QVERIFY(editor.Find<QAction>("Redo")->isEnabled());
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
    }
};

QTEST_MAIN(ViewingTest)
#include "viewing_test.moc"
