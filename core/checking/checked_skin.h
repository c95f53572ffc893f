#pragma once

#include "core/checking/value_words.h"
#include "core/model/editor_state.h"
#include "core/reading/entry_place.h"

#include <string>
#include <utility>
#include <vector>

namespace pelvar {

enum class Severity { Warning, Error };

// One thing the check command reports about a skin file.
struct Finding {
    int line = 0;    // file line from 1; 0 when no line can be told
    std::string key; // the entry's key, or the first word of the line (UTF-8)
    Severity severity = Severity::Error;
    std::string message; // Russian, UTF-8
};

// The loaded model, where its items came from in the file, and the findings so far.
class CheckedSkin {
public:
    CheckedSkin(const EditorState& state, LineOrigins origins)
        : state_(state), origins_(std::move(origins)) {}

    const EditorState& State() const { return state_; }
    const LineOrigins& Origins() const { return origins_; }

    // The file line of value text `text` (from 1) of SkinLines item `item`; 0 when there is none.
    int Line(int item, size_t text = 1) const;
    // The first line of the entry's item; 0 for an entry the file lacks.
    int EntryLine(const TRecItem& entry) const { return Line(entry.LineIndex); }
    // The line of a version-1.4 polyline that fills Values[row]: of several, the last, as binding
    // reads them; 0 when none does.
    int RowLine(const TRecItem& entry, int row) const;

    void Add(int line, const std::string& key, Severity severity, const std::string& message);
    void AddForEntry(const TRecItem& entry, int line, Severity severity,
                     const std::string& message);

    // The findings, sorted by line (stable; findings without a line last), repeats of a line's
    // message dropped; none are left behind.
    std::vector<Finding> TakeFindings();

private:
    const EditorState& state_;
    LineOrigins origins_;
    std::vector<Finding> findings_;
};

} // namespace pelvar
