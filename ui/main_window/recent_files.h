#pragma once

#include <QString>
#include <QStringList>

namespace pelvar {

// The skin files opened last, newest first, and the folder the open dialog used last, kept in
// the user's settings from one run of the editor to the next.
class RecentFiles {
public:
    static constexpr int kMostFiles = 8;

    QStringList Files() const;
    // Puts the file first, once, and forgets those beyond the eighth.
    void Add(const QString& path);
    void Remove(const QString& path);

    QString LastFolder() const;
    void SetLastFolder(const QString& folder);
};

} // namespace pelvar
