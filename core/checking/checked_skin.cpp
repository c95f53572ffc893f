#include "core/checking/checked_skin.h"

#include "core/model/text.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace pelvar {

namespace {

// Where a finding of that line goes among the others: by line, those without a line last.
std::pair<bool, int> Place(int line) {
    return {line == 0, line};
}

// Past the place of any finding.
constexpr std::pair<bool, int> kNoPlace = {true, std::numeric_limits<int>::max()};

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

void CheckedSkin::Add(int line, const std::string& key, Severity severity,
                      const std::string& message) {
    findings_.push_back({line, key, severity, message});
}

void CheckedSkin::AddForEntry(const TRecItem& entry, int line, Severity severity,
                              const std::string& message) {
    Add(line, Cp1251ToUtf8(entry.NAMECFG), severity, message);
}

void CheckedSkin::AddForReplacedLines(ReplacedLineFinding make) {
    replacedAt_ = findings_.size();
    replacedFinding_ = make;
}

void CheckedSkin::ForEachFinding(const std::function<void(const Finding&)>& each) {
    // The findings added before the replaced lines', theirs (in line order already, as the
    // dropped lines are) and those added after, each sorted and then merged: one stable sort of
    // them all. Of one line, the repeats of a message stand side by side with its other findings.
    const auto byPlace = [](const Finding& a, const Finding& b) {
        return Place(a.line) < Place(b.line);
    };
    const auto sort = [&byPlace](auto from, auto to) {
        // Most checks add their findings in line order already.
        if (!std::is_sorted(from, to, byPlace))
            std::stable_sort(from, to, byPlace);
    };
    const auto after = findings_.begin() + static_cast<std::ptrdiff_t>(replacedAt_);
    sort(findings_.begin(), after);
    sort(after, findings_.end());
    const std::deque<ReplacedLine>& replaced = origins_->replaced;
    const size_t replacedCount = replacedFinding_ != nullptr ? replaced.size() : 0;
    Repeats repeats;
    const auto give = [&repeats, &each](const Finding& finding) {
        if (repeats.Repeated(finding))
            return;
        each(finding);
        repeats.Keep(finding);
    };
    Finding made; // of the replaced line in hand, its strings reused for the next
    auto before = findings_.begin();
    auto rest = after;
    for (size_t r = 0; before != after || r < replacedCount || rest != findings_.end();) {
        const auto placeBefore = before != after ? Place(before->line) : kNoPlace;
        const auto placeReplaced = r < replacedCount ? Place(replaced[r].line) : kNoPlace;
        const auto placeRest = rest != findings_.end() ? Place(rest->line) : kNoPlace;
        if (before != after && placeBefore <= placeReplaced && placeBefore <= placeRest)
            give(*before++);
        else if (r < replacedCount && placeReplaced <= placeRest) {
            replacedFinding_(*this, replaced[r++], made);
            if (!repeats.Repeated(made)) {
                each(made);
                repeats.Take(made);
            }
        } else
            give(*rest++);
    }
}

bool CheckedSkin::HasErrors() const {
    return std::any_of(findings_.begin(), findings_.end(),
                       [](const Finding& finding) { return finding.severity == Severity::Error; });
}

} // namespace pelvar
