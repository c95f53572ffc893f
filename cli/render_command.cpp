#include "cli/render_command.h"

#include "cli/cli_prompts.h"
#include "cli/output_file.h"
#include "core/model/errors.h"
#include "core/model/message_place.h"
#include "core/model/skin_version.h"
#include "core/preview/preview_values.h"
#include "core/reading/entry_place.h"
#include "core/writing/atomic_file.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "render/png_bytes.h"
#include "render/preview_pages.h"
#include "render/scale_sheet.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace pelvar::cli {

namespace {

// The toolkit's notes (a missing runtime folder, the PNG library's warnings and errors) are in
// English and not the user's concern: the command's own message names the file and what failed.
// Only a fatal one, which ends the program, is said, in the user's words.
void ToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg)
        PrintMessage("Сбой графической библиотеки: рисунок не построен.");
}

// The PNG library writes its complaints ("libpng error: Read Error") to stderr itself, past the
// toolkit's message handler: while it reads or writes, stderr goes nowhere. The command's own
// message, printed after, says what failed.
class QuietStderr {
public:
    QuietStderr() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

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

// The PNG is made in memory and written as the editor saves a skin: the whole image or nothing,
// with the writer's refusals and messages.
void WritePng(const QImage& image, const std::string& path) {
    const std::optional<std::string> bytes = [&image] {
        const QuietStderr quiet;
        return PngBytes(image);
    }();
    if (!bytes)
        throw PelvarError(SaveFailureText(path, kPngNotEncoded));
    WriteOutput(path, *bytes);
}

// The standard brush patterns, or those of the strip, checked as the editor's options check it.
std::vector<QImage> BrushImages(const std::string& strip) {
    if (strip.empty())
        return StandardBrushImages();
    std::optional<std::vector<QImage>> pictures = [&strip] {
        const QuietStderr quiet;
        return ReadBrushStrip(QString::fromStdString(strip));
    }();
    if (!pictures)
        throw PelvarError(BrushFileTitle(strip) + ": " + kNotABrushStrip);
    return std::move(*pictures);
}

// A word the page cannot read, told as check tells it: the file, the line, the object.
std::string ValueErrorText(const EditorState& state, const std::string& file,
                           const PreviewValueError& error) {
    const EntryPlace place = PlaceOfValue(state, TraceOpenedFile(state), error.entry, error.row);
    const std::string line = place.line > 0 ? std::to_string(place.line) + ":" : "";
    return file + ":" + line + " " + place.title + ": " + error.what();
}

// Only 1.4 files define lines by scale; a sheet of any other would be 29 copies of one page.
void RequireScaleDefinitions(const EditorState& state, const std::string& file) {
    if (state.SkinVersion != 14)
        throw PelvarError(FilePlace(file) + " версии " + VersionName(state.SkinVersion) +
                          ": лист всех масштабов строится только для файлов версии 1.4.");
}

QImage DrawRequested(EditorState& state, const Arguments& args,
                     const std::vector<QImage>& brushes) {
    if (args.allScales)
        return DrawScaleSheet(state, brushes);
    state.PreviewScale = args.scale == 0 ? 1 : args.scale;
    const PreviewPage page = args.page == 0 ? PreviewPage::Map : PreviewPage(args.page);
    QImage surface = NewSurface(state);
    DrawPreviewPage(state, page, brushes, surface);
    return surface;
}

} // namespace

void RenderPreview(EditorState& state, const Arguments& args) {
    const std::unique_ptr<QGuiApplication> gui = StartGui();
    if (args.allScales)
        RequireScaleDefinitions(state, args.file);
    const std::vector<QImage> brushes = BrushImages(args.brushes);
    try {
        WritePng(DrawRequested(state, args, brushes), args.output);
    } catch (const PreviewValueError& error) {
        throw PelvarError(ValueErrorText(state, args.file, error));
    }
}

} // namespace pelvar::cli
