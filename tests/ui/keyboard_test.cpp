// Working without a mouse: Tab through every panel in the order it is laid out, the choosers and
// the metres edits on their keys, the save-as menu on its shortcut, and the tree's cut-off
// captions shown whole as tooltips.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// The controls Tab stops at after the tree, until it comes back to the tree.
QList<QWidget*> TabRound(EditorFixture& editor) {
    // The caller must have selected an entry first, since Tab then walks whatever controls that
    // entry's panel shows.
    auto* tree = editor.Find<QTreeWidget>("JvTreeView");
    tree->setFocus();
    QList<QWidget*> stops;
    // The bound ends the walk if Tab never returns to the tree. The 100 stops collected then
    // contain repeats, which the order check of TabFollowsTheLayout turns into a failure instead
    // of an endless loop.
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Focus is read anew after each key, because the next Tab has to go to the widget that
        // holds it now. Null ends the round, as there would be no widget to send the next key to.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == tree)
            break;
        stops << focus;
    }
    return stops;
}

// Whether b comes after a when read top to bottom, left to right: b lies on a lower row, or on
// the same row (their middles within each other's height) further right.
bool ComesAfter(const QWidget* a, const QWidget* b, const QWidget* panel) {
    // Two controls may sit in different parents, so both rectangles are brought to the panel's
    // coordinates before they are compared. mapTo needs the panel to be an ancestor of both
    // widgets, which the caller checks beforehand.
    const QRect ra(a->mapTo(panel, QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(panel, QPoint(0, 0)), b->size());
    // With heights 20 and 24 the limit is 20 + 4 = 24. Middles 11 pixels apart give 22 and count
    // as one row, while 12 apart give 24 and do not.
    const bool sameRow =
        std::abs(ra.center().y() - rb.center().y()) * 2 < std::min(ra.height(), rb.height()) + 4;
    return sameRow ? rb.left() > ra.left() : rb.center().y() > ra.center().y();
}

// A widget without a parent gives its own name, since qobject_cast of a null pointer yields null.
QString Named(const QWidget* widget) {
    // A spin box's line edit stands for the spin box.
    if (qobject_cast<const QSpinBox*>(widget->parentWidget()))
        return widget->parentWidget()->objectName();
    return widget->objectName();
}

// The tooltip the tree shows for the point at of its viewport; empty for none.
QString TipAt(QTreeWidget& tree, const QPoint& at) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the earlier tooltip stayed)");
    QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void TabFollowsTheLayout_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("mustStop"); // choosers and colour buttons among others
        QTest::newRow("number") << "v12.skin"
                                << "LogPixel" << 1 << QStringList{"Edit1", "Edit29"};
        QTest::newRow("color") << "v12.skin"
                               << "BackgroundColor" << 2
                               << QStringList{"Edit2", "SpeedButton1", "Edit31"};
        QTest::newRow("colour and thickness")
            << "v12.skin"
            << "PosCursorColor" << 3 << QStringList{"SpeedButton2", "JvSpinEdit1", "Edit32"};
        QTest::newRow("colour and width")
            << "v12.skin"
            << "ActiveRouteColor1" << 4
            << QStringList{"Edit4", "SpeedButton3", "JvSpinEdit2", "Edit36", "Edit33"};
        QTest::newRow("size and flag")
            << "v12.skin"
            << "TinyFont" << 5 << QStringList{"Edit5", "CheckBox1", "Edit34"};
        QTest::newRow("1.2 polyline")
            << "v12.skin"
            << "l1" << 6 << QStringList{"Edit11", "Edit9",     "SpeedButton4", "Edit12",
                                        "Edit13", "CheckBox2", "Edit35"};
        QTest::newRow("polygon") << "v12.skin"
                                 << "p50" << 7
                                 << QStringList{"JvImageComboBox1", "SpeedButton10", "Edit30"};
        QTest::newRow("1.3 polyline")
            << "v13.skin"
            << "l1" << 8 << QStringList{"Edit20", "Edit19", "SpeedButton12", "CheckBox4",
                                        "Edit24", "Edit23", "Edit27",        "Edit28"};
        QTest::newRow("1.4 polyline")
            << "v14.skin"
            << "l1" << 9 << QStringList{"CheckListBox1", "Edit39",        "Edit38", "CheckBox5",
                                        "Edit42",        "SpeedButton16", "Edit47"};
    }

    void TabFollowsTheLayout() {
        QFETCH(QString, fixture);
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QStringList, mustStop);
        EditorFixture editor;
        editor.LoadFixture(fixture);
        editor.SelectEntry(key.toStdString());
        QWidget* panel = editor.Find<QWidget>(qPrintable(QStringLiteral("Panel%1").arg(kind)));
        QVERIFY(panel->isVisible());
        const QList<QWidget*> stops = TabRound(editor);
        QStringList names;
        for (const QWidget* stop : stops) {
            // This has to hold for every stop before ComesAfter is called, because that maps
            // positions to the panel. It also fails when Tab strays to a control outside the
            // panel.
            QVERIFY2(panel->isAncestorOf(stop), qPrintable(Named(stop)));
            names << Named(stop);
        }
        for (const QString& name : mustStop)
            QVERIFY2(names.contains(name), qPrintable(names.join(' ')));
        // Neighbouring stops are compared, and names has the same indexes as stops. A round of
        // fewer than two stops would pass here unnoticed; the mustStop check above catches that.
        for (qsizetype i = 1; i < stops.size(); ++i)
            QVERIFY2(ComesAfter(stops[i - 1], stops[i], panel),
                     qPrintable(names[i - 1] + " before " + names[i]));
    }

    // Only with the keyboard: a style from its chooser, the metres with the arrow keys.
    void ChoosersAndMetresTakeTheirKeys() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        // The index is kept so that the stored entry can be read after the keys have changed it.
        const int entry = editor.SelectEntry("l1");
        auto* style = editor.Find<QLineEdit>("Edit20");
        style->setFocus();
        QCOMPARE(style->text(), QStringLiteral("сплошная"));
        QTest::keyClick(style, Qt::Key_Down);
        QCOMPARE(style->text(), QStringLiteral("тире"));
        auto* metres = editor.Find<QLineEdit>("Edit19");
        metres->setFocus();
        QTest::keyClick(metres, Qt::Key_Up);
        QCOMPARE(metres->text(), QStringLiteral("31"));
        // The stored value shows that both edits reached the entry and not just the controls:
        // "тире" is kept as dash and the metres as the 31 in 10/31m.
        QCOMPARE(editor.Entry(entry).Values[1],
                 std::string("dash 10/31m FFA040 1 A05000 medium black white false none 0"));
        auto* size = editor.Find<QLineEdit>("Edit24");
        size->setFocus();
        // The style was changed with Down, so this chooser is tried with Up and both directions
        // are covered.
        QTest::keyClick(size, Qt::Key_Up);
        QCOMPARE(size->text(), QStringLiteral("small"));
    }

    // Alt and the underlined letter opens a menu of the bar: Alt+Ф the "Файл" menu.
    void AltKeysOpenTheMenus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("Файл") << "N1" << QChar(u'Ф');
        // "Правка" and "Помощь" begin with the same letter, so this menu answers to its second
        // one.
        QTest::newRow("Правка") << "EditMenu" << QChar(u'Р');
        QTest::newRow("Помощь") << "N8" << QChar(u'П');
    }

    void AltKeysOpenTheMenus() {
        QFETCH(QString, menu);
        QFETCH(QChar, letter);
        EditorFixture editor;
        // Qt's key codes for letters like these equal the code point of the capital letter, so the
        // row's capital can be cast directly.
        const auto key = Qt::Key(letter.unicode());
        QTest::sendKeyEvent(QTest::Press, &editor.form(), key, QString(letter), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &editor.form(), key, QString(letter), Qt::AltModifier);
        auto* opened = editor.Find<QMenu>(qPrintable(menu));
        // The menu may open only once the event loop has run, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(opened->isVisible());
        opened->close();
    }

    void SaveAsShortcutOpensTheSubmenuWhereItHasEntries_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1.2") << "v12.skin" << true;
        QTest::newRow("1.4") << "v14.skin" << false;
    }

    void SaveAsShortcutOpensTheSubmenuWhereItHasEntries() {
        QFETCH(QString, fixture);
        QFETCH(bool, opens);
        EditorFixture editor;
        editor.LoadFixture(fixture);
        QTest::keyClick(&editor.form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        auto* menu = editor.Find<QMenu>("N7");
        // There is no waiting here, so the menu must already be open when keyClick returns, and
        // opening it must not block.
        QCOMPARE(menu->isVisible(), opens);
        menu->close();
    }

    // A caption the tree's width cuts off shows whole as the tooltip; one that fits shows none.
    void CutCaptionShowsWholeAsTooltip() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        auto* tree = editor.Find<QTreeWidget>("JvTreeView");
        tree->expandAll();
        tree->resize(180, tree->height());
        QTreeWidgetItem* longest = nullptr;
        QTreeWidgetItem* shortest = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (!longest || (*it)->text(0).size() > longest->text(0).size())
                longest = *it;
            if (!shortest || (*it)->text(0).size() < shortest->text(0).size())
                shortest = *it;
        }
        const auto tipOf = [tree](QTreeWidgetItem* item) {
            tree->scrollToItem(item);
            return TipAt(*tree, tree->visualItemRect(item).center());
        };
        QCOMPARE(tipOf(longest), longest->text(0));
        QCOMPARE(tipOf(shortest), QString());
    }

    // At the window's own size and font, every caption that needs more room than its row gives
    // shows whole as its tooltip, also one cut by a few pixels only, and no other does; a leaf
    // with a tooltip of its own shows that too.
    void EveryCutCaptionHasItsTooltip() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        auto* tree = editor.Find<QTreeWidget>("JvTreeView");
        tree->expandAll();
        QCoreApplication::processEvents(); // the layout that brings the scroll bar
        QStringList cut;
        QStringList wrong;
        int count = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++count) {
            const QString caption = (*it)->text(0);
            tree->scrollToItem(*it);
            const QModelIndex index = tree->indexFromItem(*it);
            QStyleOptionViewItem option;
            option.initFrom(tree->viewport());
            option.font = tree->font();
            option.rect = tree->visualRect(index);
            const bool isCut =
                tree->itemDelegate()->sizeHint(option, index).width() > option.rect.width();
            if (isCut)
                cut << caption;
            // A leaf's own tooltip (an object the file lacks) follows the cut caption.
            QStringList tip;
            if (isCut)
                tip << caption;
            if (!(*it)->toolTip(0).isEmpty())
                tip << (*it)->toolTip(0);
            if (TipAt(*tree, option.rect.center()) != tip.join(QLatin1Char('\n')))
                wrong << caption;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QVERIFY(
            cut.contains(QStringLiteral("Маршрут, проложенный вручную: цвет и ширина контура")));
        QVERIFY(cut.size() < count / 2); // most captions fit
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
