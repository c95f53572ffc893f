#pragma once

#include "core/checking/value_words.h"
#include "core/model/editor_state.h"
#include "core/reading/entry_place.h"
#include "core/reading/line_origins.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // Makes the warning about a line that reading drops in finding, reusing its strings.
    using ReplacedLineFinding = void (*)(const CheckedSkin& skin, const ReplacedLine& replaced,
                                         Finding& finding);
    // Makes the key and message of a finding added by AddLater from its two numbers, in the
    // strings of finding, reusing them.
    using LaterFinding = void (*)(const CheckedSkin& skin, int first, int second, Finding& finding);

    CheckedSkin(const EditorState& state, LineOrigins origins)
        : state_(state), origins_(std::make_shared<const LineOrigins>(std::move(origins))) {}
    // Origins traced earlier, of the items that tracedItems names for each item of
    // state.SkinLines (-1: none; empty: each item is the traced item of its index).
    CheckedSkin(const EditorState& state, std::shared_ptr<const LineOrigins> origins,
                std::vector<int> tracedItems)
        : state_(state), origins_(std::move(origins)), tracedItems_(std::move(tracedItems)) {}

    const EditorState& State() const { return state_; }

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

    // The finding of every line that reading drops, as added at this point; made by make only
    // when the findings are read out: a large file drops most of its lines, and a message kept
    // for each would take several times the file's size.
    void AddForReplacedLines(ReplacedLineFinding make);
    // A finding of that line and severity, kept as the two numbers that make makes it from when
    // the findings are read out: for the kinds a large file has tens of thousands of.
    void AddLater(int line, Severity severity, LaterFinding make, int first, int second);

    // Calls each for every finding, sorted by line (stable; findings without a line last),
    // repeats of a line's message dropped.
    void ForEachFinding(const std::function<void(const Finding&)>& each);
    bool HasErrors() const;

private:
    // The traced item of item (-1 for none).
    int TracedItem(int item) const;
    // How many findings were added so far, those of the replaced lines counting as one.
    uint32_t AddedSoFar() const;

    const EditorState& state_;
    std::shared_ptr<const LineOrigins> origins_;
    std::vector<int> tracedItems_;
    // A finding of AddLater until it is read out.
    struct Later {
        int line;
        uint32_t added; // how many findings were added before it
        Severity severity;
        LaterFinding make;
        int first;
        int second;
    };

    std::vector<Finding> findings_;
    std::vector<uint32_t> added_; // of each of findings_, how many findings were added before it
    std::vector<Later> later_;
    // How many findings were added before those of the replaced lines, and what makes them.
    uint32_t replacedAdded_ = 0;
    ReplacedLineFinding replacedFinding_ = nullptr;
};

} // namespace pelvar
