#pragma once

#include "core/checking/traced_lines.h"
#include "core/model/editor_state.h"
#include "ui/main_window/problems_model.h"

#include <QDockWidget>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QTreeView;

namespace pelvar {

// The dock "Проблемы": what `pelvar-cli check` finds in the open file, for the model as edited.
// The check runs off the window's thread on a copy of the model, so typing never waits for it;
// a result that a newer change has overtaken is dropped. The file's lines are traced once per
// load and save, and kept with the items they belong to.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    ProblemsDock(QWidget* parent, const EditorState& state);
    ~ProblemsDock() override;

    // The model was read from the file at path, or written to it: its lines are traced afresh.
    void FileRead(const std::string& path);
    // Another file was opened from path: the rows of the one before go at once, not when the
    // new file's check ends.
    void FileOpened(const std::string& path);
    // The model changed: checked again once the changes pause.
    void ModelChanged();
    // Runs what is asked and waits for it; before anything changes the items in place (a save
    // writes the entries into them) and wherever the list must be up to date.
    void Settle();

    ProblemsModel& Model() { return model_; }

signals:
    // A row was chosen: the catalogue entry and the 1.4 scale row (0 for none) it points at. The
    // entry, not a tree node: the tree may have been built anew since the row was checked.
    void EntryChosen(int entry, int row);

private:
    struct Result {
        unsigned generation = 0;
        unsigned fileGeneration = 0;
        std::shared_ptr<const TracedLines> traced; // traced for this check; null when kept
        std::vector<ProblemRow> rows;
    };

    void Start();
    void Deliver();
    bool Busy() const { return timer_.isActive() || running_; }

    const EditorState& state_;
    ProblemsModel model_;
    QTreeView* list_ = nullptr;
    QTimer timer_;
    QThreadPool pool_;
    bool running_ = false;
    bool pending_ = false; // a change came while a check ran
    unsigned generation_ = 0;
    unsigned fileGeneration_ = 0;
    std::string path_;
    std::shared_ptr<const TracedLines> traced_;
    std::mutex doneMutex_;
    std::optional<Result> done_;
};

} // namespace pelvar
