#include "cli/edits.h"

#include "core/checking/value_words.h"
#include "core/editing/added_parameters.h"
#include "core/editing/panel_reactions.h"
#include "core/model/errors.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/text_rules.h"
#include "core/writing/written_values.h"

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

// An edit that the writer would drop is refused rather than lost without a word. A general
// parameter of the file's version that the file lacks gets a line, which it is then written to.
void CheckWritten(const EditorState& state, const TRecItem& entry, const Edit& edit) {
    if (!IsWrittenRow(state, entry, edit.index))
        throw PelvarError("Значения по масштабам (" + edit.key + "[" + std::to_string(edit.index) +
                          "]) есть только у полилиний файла версии 1.4");
    if (!IsWrittenEntry(entry) && !IsAddableParameter(state, entry))
        throw PelvarError("Параметра " + edit.key +
                          " нет в файле: его значение и комментарий не записываются");
}

std::string ValueOf(const std::string& key) {
    return "Значение параметра " + key;
}

// A line break in a value or comment would give the written file lines of its own (a second
// section header, say), and "#" in a value would turn its tail into a comment on the next load.
void CheckCharacters(const Edit& edit, const std::string& text) {
    const bool value = edit.kind == Edit::Kind::Value;
    for (char c : text)
        if (value ? IsRefusedInValue(c) : IsRefusedInComment(c))
            throw PelvarError((value ? ValueOf(edit.key) : "Комментарий параметра " + edit.key) +
                              " содержит " + RefusedCharacterName(c) +
                              ": так его записать в файл нельзя");
}

bool IsColorKind(WordKind kind) {
    return kind == WordKind::Color || kind == WordKind::ColorOrNone;
}

// A value is refused where the entry's panel would not store it: word by word, by the rules of
// its editor kind. An empty value empties the element.
void CheckWords(const TRecItem& entry, const Edit& edit, const std::string& text) {
    if (edit.kind != Edit::Kind::Value || text.empty())
        return;
    const std::vector<WordProblem> problems = ValueWordProblems(entry.TYPEITEM, text);
    if (problems.empty())
        return;
    const WordProblem& first = problems.front();
    const std::string start = ValueOf(edit.key) + ": ";
    if (IsColorKind(first.slot.kind) && !first.word.empty())
        throw PelvarError(start + std::string(kWrongColorText) + " " + Quoted(first.word) + " (" +
                          std::string(first.slot.role) + ")");
    throw PelvarError(start + first.text);
}

void ApplyEdit(EditorState& state, const Edit& edit) {
    const int index = FindEntryByKey(state, ToModelText(edit.key));
    if (index == 0)
        throw PelvarError("Неизвестный параметр: " + edit.key);
    TRecItem& entry = state.ItemsForEditing[index];
    CheckWritten(state, entry, edit);
    const std::string text = ToModelText(edit.text);
    CheckCharacters(edit, text);
    CheckWords(entry, edit, text);
    if (IsAddableParameter(state, entry))
        AddParameter(state, index);
    if (edit.kind == Edit::Kind::Value && state.SkinVersion == 14 && entry.ItsPolyline)
        SetScaleRow(entry, edit.index, text);
    else if (edit.kind == Edit::Kind::Value)
        entry.Values[edit.index] = text;
    else
        entry.Comment = text;
    entry.Edited = true;
    state.FileModified = true;
}

} // namespace

void ApplyEdits(EditorState& state, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits)
        ApplyEdit(state, edit);
}

} // namespace pelvar::cli
