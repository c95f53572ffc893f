/*
 * Reads and writes the list and the folder through a QSettings object opened for each access, so
 * no copy is held between calls.
 */
#include "ui/main_window/recent_files.h"

#include <QSettings>

namespace pelvar {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

QSettings Settings() {
    return QSettings(QStringLiteral("pelvar"), QStringLiteral("pelvar"));
}

} // namespace

QStringList RecentFiles::Files() const {
    return Settings().value(kFilesKey).toStringList().mid(0, kMostFiles);
}

void RecentFiles::Add(const QString& path) {
    QStringList files = Files();
    // Removing before prepending moves a known file to the front: A, B, C with C added becomes C,
    // A, B. Paths are compared letter for letter, so two spellings count as two files.
    files.removeAll(path);
    files.prepend(path);
    Settings().setValue(kFilesKey, files.mid(0, kMostFiles));
}

void RecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    files.removeAll(path);
    Settings().setValue(kFilesKey, files);
}

QString RecentFiles::LastFolder() const {
    return Settings().value(kFolderKey).toString();
}

void RecentFiles::SetLastFolder(const QString& folder) {
    Settings().setValue(kFolderKey, folder);
}

} // namespace pelvar
