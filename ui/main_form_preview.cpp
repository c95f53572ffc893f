// The preview window of the main window: created by each load, redrawn after every change.
#include "ui/main_form.h"

#include "core/model/errors.h"
#include "ui/preview_form.h"
#include "ui/preview_placement.h"
#include "ui/preview_surface.h"

namespace pelvar {

void MainForm::CreatePreview() {
    preview_ = std::make_unique<PreviewForm>(this, state_.UseVGA, state_.PreviewScale);
    connect(preview_.get(), &PreviewForm::RedrawRequested, this, &MainForm::RedrawPreview);
    if (!state_.ShowPreview)
        return;
    RedrawPreview();
    preview_->show();
    PlaceBesidePreview(*this, *preview_);
}

void MainForm::RedrawPreview() {
    if (!preview_)
        return;
    const PreviewPage page = preview_->PreviewPage();
    std::string& reported = previewErrors_[size_t(page) - 1];
    QImage surface = NewSurface(state_);
    try {
        DrawPreviewPage(state_, page, brushImages_, surface);
        reported.clear();
    } catch (const PelvarError& error) {
        // What was drawn before the object that does not read stays on the surface.
        ReportPreviewError(reported, error.what());
    }
    preview_->Surface(page).SetImage(std::move(surface));
}

void MainForm::ReportPreviewError(std::string& reported, const std::string& message) {
    // A value the preview cannot read must not stop editing with a box on every change, nor
    // each time the user comes back to its page.
    if (message == reported)
        return;
    reported = message;
    dialogs_->ShowError(this, QString::fromStdString(message));
}

} // namespace pelvar
