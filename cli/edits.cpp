#include "cli/edits.h"

#include "core/model/errors.h"
#include "core/model/text.h"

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

// The writer inserts a line only for a polygon or polyline that the file lacks, and writes
// values beyond the first only for the polylines of a version-1.4 file: any other edit would be
// dropped without a word.
void CheckWritten(const EditorState& state, const TRecItem& entry, const Edit& edit) {
    const bool objectEntry = entry.ItsPolygon || entry.ItsPolyline;
    if (entry.LineIndex < 0 && !objectEntry)
        throw PelvarError("Параметра " + edit.key +
                          " нет в файле: его значение и комментарий не записываются");
    if (edit.index > 1 && !(state.SkinVersion == 14 && entry.ItsPolyline))
        throw PelvarError("Значения по масштабам (" + edit.key + "[" + std::to_string(edit.index) +
                          "]) есть только у полилиний файла версии 1.4");
}

void ApplyEdit(EditorState& state, const Edit& edit) {
    const int index = FindEntryByKey(state, ToModelText(edit.key));
    if (index == 0)
        throw PelvarError("Неизвестный параметр: " + edit.key);
    TRecItem& entry = state.ItemsForEditing[index];
    CheckWritten(state, entry, edit);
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
