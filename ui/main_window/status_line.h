#pragma once

#include "core/model/editor_state.h"
#include "core/writing/skin_writer.h"

#include <QStatusBar>
#include <QString>

class QLabel;

namespace pelvar {

// The main window's status bar: the open file's name, version, screen variant and separator,
// "изменён" while it has unsaved changes; and short messages where the editor keeps or writes
// less than the user may think.
class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The file state; fileName is the name the title shows.
    void ShowFile(const EditorState& state, const QString& fileName);
    // A message that stays until the next one, or for a while.
    void Tell(const QString& message);

private:
    QLabel* file_;
    QLabel* version_;
    QLabel* variant_;
    QLabel* separator_;
    QLabel* modified_;
};

// What a colour edit that holds no colour leaves behind once the user leaves it.
QString DroppedColorText();

// What a save left out of the file, or that it wrote the file whole.
QString SavedText(const SaveOmissions& omissions);

} // namespace pelvar
