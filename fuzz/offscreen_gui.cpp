#include "fuzz/offscreen_gui.h"

#include <QGuiApplication>

namespace pelvar::fuzz {

namespace {

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void StartOffscreenGui() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&Silent);
    static int argc = 1;
    static char name[] = "pelvar-fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process (Qt holds it): destroying it among the static objects at
    // exit is not safe.
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

} // namespace pelvar::fuzz

// Fontconfig links its caches by offsets, which the leak checker cannot follow: everything it
// holds would be reported as leaked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
