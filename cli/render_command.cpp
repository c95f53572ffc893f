#include "cli/render_command.h"

#include "cli/cli_prompts.h"
#include "core/model/errors.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "render/preview_pages.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <memory>

namespace pelvar::cli {

namespace {

// The toolkit's notes (a missing runtime folder and the like) are not the user's concern.
void ToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        PrintMessage(message.toStdString());
}

// Fonts and the system colours need a GUI application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> StartGui() {
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&ToolkitMessage);
    static int argc = 1;
    static char name[] = "pelvar-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The whole image or nothing: a failed write leaves no file behind.
void WritePng(const QImage& image, const std::string& path) {
    QSaveFile file(QString::fromStdString(path));
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit())
        throw PelvarError("Не удалось сохранить файл \"" + path + "\": " +
                          (file.errorString().isEmpty() ? writer.errorString() : file.errorString())
                              .toStdString() +
                          ".");
}

// The standard brush patterns, or those of the strip, checked as the editor's options check it.
std::vector<QImage> BrushImages(const std::string& strip) {
    if (strip.empty())
        return StandardBrushImages();
    std::optional<std::vector<QImage>> pictures = ReadBrushStrip(QString::fromStdString(strip));
    if (!pictures)
        throw PelvarError("Файл кистей \"" + strip + "\": Неправильный формат файла!");
    return std::move(*pictures);
}

} // namespace

void RenderPreview(EditorState& state, const Arguments& args) {
    const std::unique_ptr<QGuiApplication> gui = StartGui();
    state.PreviewScale = args.scale == 0 ? 1 : args.scale;
    const PreviewPage page = args.page == 0 ? PreviewPage::Map : PreviewPage(args.page);
    const std::vector<QImage> brushes = BrushImages(args.brushes);
    QImage surface = NewSurface(state);
    DrawPreviewPage(state, page, brushes, surface);
    WritePng(surface, args.output);
}

} // namespace pelvar::cli
