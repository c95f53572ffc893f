// The preview window of the main window: created by each load, redrawn after every change.
#include "ui/main_window/main_form.h"

#include "core/model/errors.h"
#include "core/model/tables.h"
#include "core/preview/polyline_record.h"
#include "core/preview/preview_values.h"
#include "core/reading/entry_place.h"
#include "core/writing/atomic_file.h"
#include "render/png_bytes.h"
#include "ui/main_window/tree_filter.h"
#include "ui/preview/page_objects.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_placement.h"
#include "ui/preview/preview_surface.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace pelvar {

void MainForm::CreatePreview() {
    StartPreviewReports();
    preview_ =
        std::make_unique<PreviewForm>(this, state_.UseVGA, state_.PreviewScale, previewZoom_);
    connect(preview_.get(), &PreviewForm::RedrawRequested, this, &MainForm::RedrawPreview);
    connect(preview_.get(), &PreviewForm::ObjectClicked, this, &MainForm::SelectEntryInTree);
    connect(preview_.get(), &PreviewForm::SaveImageRequested, this, &MainForm::OnSaveImageChosen);
    if (!state_.ShowPreview)
        return;
    RedrawPreview();
    preview_->show();
    PlaceBesidePreview(*this, *preview_);
}

void MainForm::StartPreviewReports() {
    // The first redraw of a loaded file tells its errors, also those told for the file before.
    previewErrors_ = {};
    fileLines_.reset();
}

void MainForm::ForgetFileLines() {
    fileLines_ = LineOrigins();
}

std::string MainForm::PreviewErrorText(const PreviewValueError& error) {
    // Read once more only when an error needs it: opening a file stays one reading of it.
    if (!fileLines_) {
        try {
            fileLines_ = TraceOpenedFile(state_);
        } catch (const PelvarError&) {
            fileLines_ = LineOrigins();
        }
        // A file changed by another program since it was loaded has other lines.
        if (fileLines_->itemLines.size() != state_.SkinLines.size())
            fileLines_ = LineOrigins();
    }
    // Items that gained an added parameter's line are not the file's until the line is undone.
    static const LineOrigins kNoLines;
    const LineOrigins& lines =
        fileLines_->itemLines.size() == state_.SkinLines.size() ? *fileLines_ : kNoLines;
    const EntryPlace place = PlaceOfValue(state_, lines, error.entry, error.row);
    const std::string line = place.line > 0 ? ", строка " + std::to_string(place.line) : "";
    return place.title + line + ": " + error.what();
}

void MainForm::RedrawPreview() {
    if (!preview_)
        return;
    const PreviewPage page = preview_->PreviewPage();
    std::string& reported = previewErrors_[size_t(page) - 1];
    QImage surface = NewSurface(state_);
    DrawnObjects drawn;
    try {
        DrawPreviewPage(state_, page, brushImages_, surface, &drawn);
        reported.clear();
    } catch (const PreviewValueError& error) {
        // What was drawn before the object that does not read stays on the surface. The same
        // word is the same error, whether its line is known or no longer after a save.
        const std::string word = std::to_string(error.entry) + " " + std::to_string(error.row);
        ReportPreviewError(reported, word + " " + error.what(), PreviewErrorText(error));
    } catch (const PelvarError& error) {
        ReportPreviewError(reported, error.what(), error.what());
    }
    PreviewSurface& shown = preview_->Surface(page);
    shown.SetImage(std::move(surface));
    std::vector<PageObject> objects = PageObjectsOf(state_, drawn);
    shown.SetObjects(std::move(drawn), std::move(objects));
}

void MainForm::OnSaveImageChosen() {
    if (!preview_)
        return;
    RunCommand([this] {
        const PreviewPage page = preview_->PreviewPage();
        const QFileInfo skin(QString::fromStdString(state_.OpenFileName));
        const std::optional<QString> path = dialogs_->ChooseImageFile(
            preview_.get(), skin.absolutePath() + QLatin1Char('/'),
            skin.completeBaseName() + QLatin1Char('-') +
                QString::fromLatin1(PreviewPageWords[size_t(page)]) + QStringLiteral(".png"));
        if (!path)
            return;
        // Drawn afresh as `pelvar-cli render` draws it: a page that stops drawing is not saved.
        QImage image = NewSurface(state_);
        try {
            DrawPreviewPage(state_, page, brushImages_, image);
        } catch (const PreviewValueError& error) {
            throw PelvarError(PreviewErrorText(error));
        }
        const std::optional<std::string> bytes = PngBytes(image);
        if (!bytes)
            throw PelvarError(SaveFailureText(path->toStdString(), kPngNotEncoded));
        WriteFileAtomically(path->toStdString(), *bytes);
    });
}

void MainForm::SelectEntryInTree(int entry) {
    for (size_t k = 0; entry > 0 && k < state_.TreeItemIndex.size(); ++k)
        if (state_.TreeItemIndex[k] == entry) {
            if (QTreeWidgetItem* node = NodeItem(int(k))) {
                treeFilter_->Reveal(node);
                tree_->setCurrentItem(node);
                tree_->scrollToItem(node);
            }
            // A 1.4 polyline shows the scale row whose definition the page draws.
            const int row = PreviewRow(state_, state_.ItemsForEditing[size_t(entry)]);
            if (HasScaleRows(visibleKind_) && row > 0)
                ScaleRowSelected(row - 1);
            return;
        }
}

void MainForm::ReportPreviewError(std::string& reported, const std::string& error,
                                  const std::string& message) {
    // A value the preview cannot read must not stop editing with a box on every change, nor
    // each time the user comes back to its page.
    if (error == reported)
        return;
    reported = error;
    dialogs_->ShowError(this, QString::fromStdString(message));
}

} // namespace pelvar
