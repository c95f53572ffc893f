#include "core/checking/checked_skin.h"

#include "core/model/text.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pelvar {

namespace {

// Where a finding of that line goes among the others: by line, those without a line last.
std::pair<bool, int> Place(int line) {
    return {line == 0, line};
}

// Tells the repeats of a message on one line among findings read out in line order. Most lines
// have one finding: the messages of the line in hand are kept in strings that the next line's
// reuse, instead of a new copy of each.
class Repeats {
public:
    bool Repeated(const Finding& finding) {
        if (finding.line != line_) {
            line_ = finding.line;
            count_ = 0;
        }
        if (finding.line == 0)
            return false;
        for (size_t i = 0; i < count_; ++i)
            if (seen_[i].first == finding.severity && seen_[i].second == finding.message)
                return true;
        return false;
    }
    // Keeps the message of a finding that was not repeated (findings without a line repeat none):
    // a copy, or, when the finding is made anew for each, its own string, leaving it a string to
    // make the next in.
    void Keep(const Finding& finding) {
        if (finding.line != 0)
            Slot(finding).assign(finding.message);
    }
    void Take(Finding& finding) {
        if (finding.line != 0)
            Slot(finding).swap(finding.message);
    }

private:
    std::string& Slot(const Finding& finding) {
        if (count_ == seen_.size())
            seen_.emplace_back();
        seen_[count_].first = finding.severity;
        return seen_[count_++].second;
    }

    int line_ = 0;
    std::vector<std::pair<Severity, std::string>> seen_; // of the line in hand, the first count_
    size_t count_ = 0;
};

} // namespace

int CheckedSkin::TracedItem(int item) const {
    if (tracedItems_.empty() || item < 0)
        return item;
    return static_cast<size_t>(item) < tracedItems_.size() ? tracedItems_[static_cast<size_t>(item)]
                                                           : -1;
}

int CheckedSkin::Line(int item, size_t text) const {
    const int traced = TracedItem(item);
    if (text > 1 && item >= 0 && static_cast<size_t>(item) < state_.SkinLines.size() &&
        traced >= 0 && static_cast<size_t>(traced) < origins_->itemLines.size()) {
        // A save may write fewer lines of an item than the model holds (a 1.4 scale line the
        // next one repeats): its texts then no longer stand one by one on its lines.
        const Item& lines = state_.SkinLines[static_cast<size_t>(item)];
        const size_t texts = lines.HasParts() ? lines.PartCount() - 1 : 0;
        if (origins_->itemLines[static_cast<size_t>(traced)].size() != texts)
            text = 1;
    }
    return ItemFileLine(*origins_, traced, text);
}

int CheckedSkin::RowLine(const TRecItem& entry, int row) const {
    return Line(entry.LineIndex, static_cast<size_t>(ScaleRowText(state_, entry, row)));
}

uint32_t CheckedSkin::AddedSoFar() const {
    return static_cast<uint32_t>(findings_.size() + later_.size()) +
           (replacedFinding_ != nullptr ? 1 : 0);
}

void CheckedSkin::Add(int line, const std::string& key, Severity severity,
                      const std::string& message) {
    added_.push_back(AddedSoFar());
    findings_.push_back({line, key, severity, message});
}

void CheckedSkin::AddForEntry(const TRecItem& entry, int line, Severity severity,
                              const std::string& message) {
    Add(line, Cp1251ToUtf8(entry.NAMECFG), severity, message);
}

void CheckedSkin::AddForReplacedLines(ReplacedLineFinding make) {
    replacedAdded_ = AddedSoFar();
    replacedFinding_ = make;
}

void CheckedSkin::AddLater(int line, Severity severity, LaterFinding make, int first, int second) {
    later_.push_back({line, AddedSoFar(), severity, make, first, second});
}

void CheckedSkin::ForEachFinding(const std::function<void(const Finding&)>& each) {
    // Three runs, each in order of line and of adding, merged: the findings added as they are
    // (sorted by their indexes: there are few), those of the replaced lines (in line order
    // already, as the dropped lines are) and those added for later. Of one line, the repeats of a
    // message stand side by side with its other findings.
    std::vector<uint32_t> order(findings_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto byLine = [this](uint32_t a, uint32_t b) {
        return Place(findings_[a].line) < Place(findings_[b].line);
    };
    // Most checks add their findings in line order already.
    if (!std::is_sorted(order.begin(), order.end(), byLine))
        std::stable_sort(order.begin(), order.end(), byLine);
    const auto laterByLine = [](const Later& a, const Later& b) {
        return Place(a.line) < Place(b.line);
    };
    if (!std::is_sorted(later_.begin(), later_.end(), laterByLine))
        std::stable_sort(later_.begin(), later_.end(), laterByLine);
    const std::deque<ReplacedLine>& replaced = origins_->replaced;
    const size_t replacedCount = replacedFinding_ != nullptr ? replaced.size() : 0;
    Repeats repeats;
    Finding made; // of the finding made in hand, its strings reused for the next
    const auto giveMade = [&repeats, &each, &made] {
        if (!repeats.Repeated(made)) {
            each(made);
            repeats.Take(made);
        }
    };
    // The place of the next finding of each run, then by how many findings were added before it.
    using Key = std::tuple<bool, int, uint32_t>;
    constexpr Key kNone = {true, std::numeric_limits<int>::max(),
                           std::numeric_limits<uint32_t>::max()};
    const auto key = [](int line, uint32_t added) {
        return std::tuple_cat(Place(line), std::tuple(added));
    };
    size_t o = 0, r = 0, l = 0;
    const auto nextAdded = [&] {
        return o < order.size() ? key(findings_[order[o]].line, added_[order[o]]) : kNone;
    };
    const auto nextReplaced = [&] {
        return r < replacedCount ? key(replaced[r].line, replacedAdded_) : kNone;
    };
    const auto nextLater = [&] {
        return l < later_.size() ? key(later_[l].line, later_[l].added) : kNone;
    };
    Key added = nextAdded(), dropped = nextReplaced(), later = nextLater();
    while (added != kNone || dropped != kNone || later != kNone) {
        if (added < dropped && added < later) {
            const Finding& finding = findings_[order[o++]];
            if (!repeats.Repeated(finding)) {
                each(finding);
                repeats.Keep(finding);
            }
            added = nextAdded();
        } else if (dropped < later) {
            replacedFinding_(*this, replaced[r++], made);
            giveMade();
            dropped = nextReplaced();
        } else {
            const Later& one = later_[l++];
            made.line = one.line;
            made.severity = one.severity;
            one.make(*this, one.first, one.second, made);
            giveMade();
            later = nextLater();
        }
    }
}

bool CheckedSkin::HasErrors() const {
    return std::any_of(
               findings_.begin(), findings_.end(),
               [](const Finding& finding) { return finding.severity == Severity::Error; }) ||
           std::any_of(later_.begin(), later_.end(),
                       [](const Later& later) { return later.severity == Severity::Error; });
}

} // namespace pelvar
