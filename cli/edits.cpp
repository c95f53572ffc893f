#include "cli/edits.h"

#include "core/errors.h"
#include "core/text.h"

namespace pelvar::cli {

namespace {

// A character outside code page 1251 would be written as '?': refuse it rather than change the
// user's text.
std::string ToModelText(const std::string& text) {
    std::string converted = Utf8ToCp1251(text);
    if (Cp1251ToUtf8(converted) != text)
        throw PelvarError("Текст \"" + text + "\" нельзя записать в кодировке 1251");
    return converted;
}

void ApplyEdit(EditorState& state, const Edit& edit) {
    const int index = FindEntryByKey(state, ToModelText(edit.key));
    if (index == 0)
        throw PelvarError("Неизвестный параметр: " + edit.key);
    TRecItem& entry = state.ItemsForEditing[index];
    if (edit.kind == Edit::Kind::Value)
        entry.Values[edit.index] = ToModelText(edit.text);
    else
        entry.Comment = ToModelText(edit.text);
    entry.Edited = true;
    state.FileModified = true;
}

} // namespace

void ApplyEdits(EditorState& state, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits)
        ApplyEdit(state, edit);
}

} // namespace pelvar::cli
