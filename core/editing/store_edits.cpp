#include "core/editing/store_edits.h"

#include "core/editing/word_text.h"
#include "core/model/text.h"

namespace pelvar {

bool StoreEdits(EditorState& state, TRecItem& entry, std::string& target, const Composed& composed,
                const std::optional<ShownValue>& shown) {
    const std::string& n = composed.N;
    const std::string& comment = composed.comment;
    bool valueChanged = false;
    // O names the table codes that some panels show as stored, and its empty trailing words keep
    // their separators: only a text that differs from O and, word by word, from the stored text
    // is a change. A panel that shows a value as it cannot store it (a flag "1", an unknown
    // style, missing words) composes a text of its own from the start: the same text again, on
    // the value it was filled from, is no change the user made.
    const bool asShown = shown && target == shown->stored && SameWords(n, shown->composed);
    if (!SameText(n, composed.O) && !SameWords(n, target) && !asShown) {
        target = n;
        entry.Edited = true;
        state.FileModified = true;
        valueChanged = true;
    }
    if (comment != entry.Comment) {
        entry.Comment = comment;
        entry.Edited = true;
        state.FileModified = true;
    }
    return valueChanged;
}

} // namespace pelvar
