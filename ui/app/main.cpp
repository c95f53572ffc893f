#include "ui/app/command_line.h"
#include "ui/main_window/main_form.h"
#include "ui/widgets/look.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;

} // namespace

int main(int argc, char** argv) {
    // Answered before any window exists, so they need no display.
    const pelvar::CommandLine line = pelvar::ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case pelvar::CommandLine::Action::Help:
        std::fputs(pelvar::UsageText().c_str(), stdout);
        return 0;
    case pelvar::CommandLine::Action::Version:
        std::puts("pelvar " PELVAR_VERSION);
        return 0;
    case pelvar::CommandLine::Action::WrongUsage:
        std::fprintf(stderr, "pelvar: %s\nСправка: pelvar --help\n", line.problem.c_str());
        return kExitUsage;
    case pelvar::CommandLine::Action::Run:
        break;
    }
    // The arguments are the editor's own: Qt takes none of them as its options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pelvar"));
    QApplication::setFont(pelvar::EditorFont()); // menus and message boxes as the windows

    // Qt's own dialogs (files, colours) speak Russian like the rest of the program; the file
    // dialogs name file types in the default locale's language.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    const QString iconFile = QStringLiteral("Pelvar.ico");
    QApplication::setWindowIcon(QFileInfo::exists(iconFile) ? QIcon(iconFile)
                                                            : pelvar::BuiltInIcon());

    pelvar::MainForm form;
    form.show();
    if (line.file)
        form.OpenFile(QString::fromLocal8Bit(*line.file));
    return QApplication::exec();
}
