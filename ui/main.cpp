#include "ui/look.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before any window exists, so it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("pelvar " PELVAR_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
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
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        form.OpenFile(arguments.at(1));
    return QApplication::exec();
}
