// The options command of the main window: the separator, the brush patterns and the preview's
// visibility.
#include "ui/main_window/main_form.h"

#include "core/editing/brush_reselect.h"
#include "core/model/text.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/panels/polygon_panel.h"
#include "ui/preview/preview_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QScopeGuard>

namespace pelvar {

void MainForm::OnOptionsChosen() {
    RunCommand([this] { OptionsCommand(); });
}

void MainForm::OptionsCommand() {
    OptionsDlg dialog(this, *dialogs_);
    dialog.Preset(state_);
    dialogs_->RunModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    state_.ParamSeparator = dialog.TabSeparator() ? "\t" : " ";
    if (TakeBrushes(dialog.BrushesFile()))
        RebuildBrushPicker();
    ApplyShowPreview(dialog.ShowPreview());
}

// The brush pictures from the strip, or the standard ones without a strip or when its file has
// gone since it was chosen. Returns whether the pictures were replaced.
bool MainForm::TakeBrushes(const QString& stripFile) {
    if (!stripFile.isEmpty() && QFileInfo::exists(stripFile))
        return LoadCustomBrushes(stripFile);
    LoadStandardBrushes();
    return true;
}

bool MainForm::LoadCustomBrushes(const QString& fileName) {
    QString refusal;
    std::optional<std::vector<QImage>> pictures = ReadBrushStripOrRefuse(fileName, refusal);
    if (!pictures) {
        // The file changed since it was chosen and no longer reads: the patterns stay as they were.
        dialogs_->ShowMessage(this, refusal);
        return false;
    }
    state_.StandardBrushes = false;
    state_.BrushesFileName = fileName.toStdString();
    brushImages_ = std::move(*pictures);
    return true;
}

void MainForm::LoadStandardBrushes() {
    state_.StandardBrushes = true;
    state_.BrushesFileName.clear();
    brushImages_ = StandardBrushImages();
}

void MainForm::RebuildBrushPicker() {
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        FillBrushCombo();
    }
    if (VisiblePanel() != polygonPanel_)
        return;
    QComboBox& picker = *polygonPanel_->BrushPicker();
    const BrushReselection chosen = ReselectBrush(state_, currentItem_, picker.count());
    if (!chosen.warning.empty())
        dialogs_->ShowWarning(this, QString::fromStdString(Cp1251ToUtf8(chosen.warning)));
    picker.setCurrentIndex(chosen.item);
}

void MainForm::ApplyShowPreview(bool show) {
    state_.ShowPreview = show;
    if (!preview_)
        return;
    if (show)
        preview_->ShowRestored(); // also when it showed already but was minimised
    else
        preview_->hide();
    RedrawPreview();
}

} // namespace pelvar
