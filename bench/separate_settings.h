#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The editor keeps its recent files in the user's settings: a bench run keeps its own, in a
// folder that goes when the run ends.
class SeparateSettings {
public:
    SeparateSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

private:
    QTemporaryDir folder_;
};
