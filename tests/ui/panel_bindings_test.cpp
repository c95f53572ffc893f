// Every editing panel reads back what it was filled with: a second panel of the same kind, filled
// from what the shown panel read, shows the same in every control the user can change.
#include "tests/ui/ui_test_support.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panels/color_panel.h"
#include "ui/panels/color_thickness_panel.h"
#include "ui/panels/color_width_panel.h"
#include "ui/panels/number_panel.h"
#include "ui/panels/polygon_panel.h"
#include "ui/panels/polyline12_panel.h"
#include "ui/panels/polyline13_panel.h"
#include "ui/panels/polyline14_panel.h"
#include "ui/panels/size_flag_panel.h"
#include "ui/widgets/brush_combo.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Controls of a panel outside the window: nothing they report runs.
class SilentHost : public PanelHost {
public:
    // The reactions are empty because the copied panel has no editor behind it. Filling it with
    // Write may report changes through this host, and none of them can reach the entry under test.
    void React(const ReactionStep&) override {}
    void PickButtonColor(int) override {}
    void ScaleRowSelected(int) override {}
    void ScaleRowToggled(int, bool) override {}
};

// Maps the number in the window's panel names (Panel1 to Panel9) to a panel class; whatever is not
// 1 to 8 gives the version 1.4 panel. The panel has no parent, so the returned pointer is its sole
// owner. It is handed the host by reference, so the host should outlive it.
std::unique_ptr<EditPanel> PanelOfKind(int kind, PanelHost& host) {
    switch (kind) {
    case 1:
        return std::make_unique<NumberPanel>(nullptr, host);
    case 2:
        return std::make_unique<ColorPanel>(nullptr, host);
    case 3:
        return std::make_unique<ColorThicknessPanel>(nullptr, host);
    case 4:
        return std::make_unique<ColorWidthPanel>(nullptr, host);
    case 5:
        return std::make_unique<SizeFlagPanel>(nullptr, host);
    case 6:
        return std::make_unique<Polyline12Panel>(nullptr, host);
    case 7:
        return std::make_unique<PolygonPanel>(nullptr, host);
    case 8:
        return std::make_unique<Polyline13Panel>(nullptr, host);
    default:
        return std::make_unique<Polyline14Panel>(nullptr, host);
    }
}

// What the user can change in a panel, control by control: texts, marks, list indexes.
QStringList ChangeableState(const QWidget& panel) {
    QStringList shown;
    // A spin box holds a line edit of its own, which is skipped here because the SpinEdit loop
    // reports the same value. Unnamed edits are skipped too.
    for (const QLineEdit* edit : panel.findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && !qobject_cast<const QSpinBox*>(edit->parent()))
            shown << edit->objectName() + QStringLiteral("=") + edit->text();
    for (const SpinEdit* spin : panel.findChildren<SpinEdit*>())
        shown << spin->objectName() + QStringLiteral("=") + spin->ValueText();
    for (const QCheckBox* box : panel.findChildren<QCheckBox*>())
        shown << box->objectName() + (box->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
    // The index only means something once the list has items, so a list filled from outside the
    // panel must be filled before this is compared.
    for (const QComboBox* list : panel.findChildren<QComboBox*>())
        shown << list->objectName() + QStringLiteral("#") + QString::number(list->currentIndex());
    // Only checked rows are recorded, each by its number: rows 2, 4 and 29 checked give three
    // entries ending in [2], [4] and [29]. The current row is not part of the state.
    for (const QListWidget* list : panel.findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                shown << list->objectName() + QStringLiteral("[%1]").arg(row);
    return shown;
}

} // namespace

class PanelBindingsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a fixture file, the key of an entry in it and the kind of panel that must
    // open for that entry.
    void FilledFromWhatItReadShowsTheSame_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::newRow("number") << "v12.skin"
                                << "LogPixel" << 1;
        QTest::newRow("color") << "v12.skin"
                               << "BackgroundColor" << 2;
        QTest::newRow("colour and thickness") << "v12.skin"
                                              << "PosCursorColor" << 3;
        QTest::newRow("colour and width") << "v12.skin"
                                          << "ActiveRouteColor1" << 4;
        QTest::newRow("size and flag") << "v12.skin"
                                       << "TinyFont" << 5;
        QTest::newRow("polyline 1.2") << "v12.skin"
                                      << "l1" << 6;
        QTest::newRow("polygon") << "v12.skin"
                                 << "p50" << 7;
        QTest::newRow("polyline 1.3") << "v13.skin"
                                      << "l1" << 8;
        QTest::newRow("polyline 1.4") << "v14.skin"
                                      << "l1" << 9;
    }

    void FilledFromWhatItReadShowsTheSame() {
        QFETCH(QString, fixture);
        QFETCH(QString, key);
        QFETCH(int, kind);
        EditorFixture editor;
        editor.LoadFixture(fixture);
        // An index of 0 counts as a failed selection.
        QVERIFY(editor.SelectEntry(key.toStdString()) != 0);
        const auto* shown = editor.Find<EditPanel>(qPrintable(QStringLiteral("Panel%1").arg(kind)));
        QVERIFY(shown && shown->isVisible());

        PanelStates read;
        shown->Read(read);
        // Declared before the copy so that it is destroyed after it.
        SilentHost host;
        const std::unique_ptr<EditPanel> copy = PanelOfKind(kind, host);
        // The brush list gets its pictures from the editor's form, not from the panel. It must be
        // filled before Write, since an empty combo box cannot take an index.
        if (auto* polygon = dynamic_cast<PolygonPanel*>(copy.get()))
            FillBrushCombo(*polygon->BrushPicker(), editor.form().BrushImages());
        copy->Write(read);

        const QStringList expected = ChangeableState(*shown);
        // Two empty lists would compare equal, so a panel whose controls were not found would pass
        // without this check.
        QVERIFY(!expected.isEmpty());
        // The lists are compared in order, which relies on both panels creating their controls in
        // the same order.
        QCOMPARE(ChangeableState(*copy), expected);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(PanelBindingsTest)
#include "panel_bindings_test.moc"
