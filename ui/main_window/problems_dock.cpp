/*
 * Checks the edited model on a pool thread and lists what it finds. A change restarts a short
 * timer; when it fires, Start copies the state and hands it to the pool. The worker leaves its
 * result in done_ under the mutex and queues Deliver, which takes it over on the window's thread.
 * One check runs at a time: a change made meanwhile sets pending_, and Deliver then starts the
 * next check. The generation counters tell whether a result still fits the model and the file.
 */
#include "ui/main_window/problems_dock.h"

#include "core/checking/check_skin.h"
#include "core/checking/finding_target.h"
#include "core/model/text.h"

#include <QHeaderView>
#include <QTreeView>

#include <exception>
#include <utility>

namespace pelvar {

namespace {

// The pause after a change before the model is checked again: a word typed is one check.
constexpr int kPauseMs = 120;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The caption is stored in CP1251 and converted, while the key goes in as it is: caption "Clock"
// and key "X" give "Clock (X)". Without a valid node the key stands alone.
ProblemRow RowOf(const EditorState& state, const Finding& finding, const FindingTarget& target) {
    QString place = Utf8(finding.key);
    if (target.node >= 0 && static_cast<size_t>(target.node) < state.TreeNodes.size())
        place = Utf8(Cp1251ToUtf8(state.TreeNodes[static_cast<size_t>(target.node)].caption)) +
                QStringLiteral(" (") + place + QLatin1Char(')');
    // A finding without a tree node gets entry 0, which makes its row one that cannot be followed.
    return {finding.severity == Severity::Error, finding.line, place, Utf8(finding.message),
            target.node >= 0 ? target.entry : 0, target.row};
}

// The findings of check for the model, without --all, in the order check prints them.
std::vector<ProblemRow> ProblemRows(const EditorState& state, const TracedLines& lines) {
    CheckedSkin skin = CheckSkin(state, lines, false);
    const FindingTargets targets(skin);
    std::vector<ProblemRow> rows;
    skin.ForEachFinding([&](const Finding& finding) {
        rows.push_back(RowOf(state, finding, targets.Of(finding)));
    });
    return rows;
}

// A list a few rows high: the editor's own frame keeps its size, and the dock grows only when
// the user drags it.
class ProblemsView : public QTreeView {
public:
    explicit ProblemsView(QWidget* parent) : QTreeView(parent) { setMinimumHeight(kHeight); }
    QSize sizeHint() const override { return {QTreeView::sizeHint().width(), kHeight}; }

private:
    static constexpr int kHeight = 80;
};

} // namespace

ProblemsDock::ProblemsDock(QWidget* parent, const EditorState& state)
    : QDockWidget(QStringLiteral("Проблемы"), parent), state_(state) {
    setObjectName(QStringLiteral("ProblemsPanel"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    list_ = new ProblemsView(this);
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true); // tens of thousands of rows lay out at once
    list_->setAllColumnsShowFocus(true);
    list_->setModel(&model_);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, 70);
    list_->setColumnWidth(1, 220);
    setWidget(list_);
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        // Entry 0 means the row points at no leaf, so activating it does nothing.
        const ProblemRow& row = model_.Row(index.row());
        if (row.entry > 0)
            emit EntryChosen(row.entry, row.row);
    });
    pool_.setMaxThreadCount(1);
    timer_.setSingleShot(true);
    timer_.setInterval(kPauseMs);
    connect(&timer_, &QTimer::timeout, this, &ProblemsDock::Start);
}

ProblemsDock::~ProblemsDock() {
    // The worker writes to doneMutex_ and done_, which are declared after pool_ and so destroyed
    // before it. Waiting here keeps them alive until the worker ends.
    pool_.waitForDone();
}

void ProblemsDock::FileRead(const std::string& path) {
    // A check still running for the earlier read carries the old number, so Deliver will not put
    // its trace back into traced_ after the reset below.
    ++fileGeneration_;
    path_ = path;
    traced_.reset();
    ModelChanged();
}

void ProblemsDock::FileOpened(const std::string& path) {
    model_.SetRows({});
    FileRead(path);
}

void ProblemsDock::ModelChanged() {
    ++generation_;
    // While a check runs the timer stays off, and Deliver starts the next check without the pause.
    // Otherwise each call restarts the pause.
    if (running_)
        pending_ = true;
    else
        timer_.start();
}

void ProblemsDock::Settle() {
    // Deliver may start another check when pending_ is set, so one pass is not always enough.
    while (Busy()) {
        if (timer_.isActive()) {
            timer_.stop();
            Start();
        }
        pool_.waitForDone();
        // Called directly, because the queued call cannot run while this thread is held here. When
        // that call does come, it finds done_ empty and returns.
        Deliver();
    }
}

void ProblemsDock::Start() {
    if (!state_.FileLoaded) {
        model_.SetRows({});
        return;
    }
    running_ = true;
    pending_ = false;
    // The copy shares the items, which nothing changes in place but a save (Settle
    // first); a load replaces them.
    auto model = std::make_shared<const EditorState>(state_);
    Result request{generation_, fileGeneration_, nullptr, {}};
    std::shared_ptr<const TracedLines> traced = traced_;
    // The worker gets its own copies of the path and the trace pointer, since the window's thread
    // may change the members during the check.
    pool_.start([this, model, request = std::move(request), traced, path = path_]() mutable {
        try {
            if (!traced) {
                traced = std::make_shared<const TracedLines>(TracedLines::OfFile(*model, path));
                request.traced = traced;
            }
            request.rows = ProblemRows(*model, *traced);
        } catch (const std::exception& error) {
            // A failed check shows as a single error row with no line and no entry. A trace
            // finished before the failure still goes back with the result.
            request.rows = {{true, 0, {}, Utf8(error.what()), 0, 0}};
        }
        {
            const std::lock_guard lock(doneMutex_);
            done_ = std::move(request);
        }
        QMetaObject::invokeMethod(this, &ProblemsDock::Deliver, Qt::QueuedConnection);
    });
}

void ProblemsDock::Deliver() {
    std::optional<Result> result;
    {
        const std::lock_guard lock(doneMutex_);
        result.swap(done_);
    }
    if (!result)
        return;
    running_ = false;
    // The trace depends on the file, the rows on every change. If check 5 ends after an edit has
    // made generation_ 6, its rows are dropped but its trace is kept for the next check.
    if (result->traced && result->fileGeneration == fileGeneration_)
        traced_ = std::move(result->traced);
    if (result->generation == generation_)
        model_.SetRows(std::move(result->rows));
    if (pending_)
        Start();
}

} // namespace pelvar
