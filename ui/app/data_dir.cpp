/*
 * Picks the data folder by looking for 11.ini, in the program's folder first and then in the
 * shared one.
 */
#include "ui/app/data_dir.h"

#include <QDir>
#include <QFileInfo>

namespace pelvar {

std::string FindDataDir(const QString& programDir) {
    const QDir own(programDir);
    const QString shared = own.absoluteFilePath(QStringLiteral("../share/pelvar"));
    // With 11.ini in neither folder the program's own is returned, so the result is never empty.
    const bool useShared = !QFileInfo::exists(own.absoluteFilePath(QStringLiteral("11.ini"))) &&
                           QFileInfo::exists(shared + QStringLiteral("/11.ini"));
    const QString folder = useShared ? QDir::cleanPath(shared) : own.absolutePath();
    return (folder + QLatin1Char('/')).toStdString();
}

} // namespace pelvar
