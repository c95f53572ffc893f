// The whole open (catalogue, tree, binding), up to three edits as a user could make them, then
// save, save again, reopen, save once more and save as another version. Two saves of one model
// write the same bytes, every saved file opens again, and a refused conversion writes nothing.
//
// Input: a flags byte (bit 0 VGA, bit 1 TAB separator, bits 2-3 the number of edits, bits 4-5 the
// save-as target: none, 1.1, 1.2 or 1.3), the edits (an entry byte; a kind byte, bit 7 a comment,
// else the value row; a text led by its length byte), then the skin file.
#include "core/model/editor_state.h"
#include "core/model/errors.h"
#include "core/model/screen_variants.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/model/text_rules.h"
#include "core/model/words.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"
#include "fuzz/fuzz_support.h"

#include <filesystem>

namespace {

using namespace pelvar;
using fuzz::Require;

struct Flags {
    bool vga;
    bool tab;
    int edits;
    int saveAsTarget; // 0: none
};

Flags ReadFlags(uint8_t byte) {
    const int target = (byte >> 4) & 3;
    return {(byte & 1) != 0, (byte & 2) != 0, (byte >> 2) & 3, target == 0 ? 0 : 10 + target};
}

struct EditBytes {
    uint8_t entry;
    uint8_t kind;
    std::string text;
};

// An edit the panels or pelvar-cli could make: no character the file cannot hold, a value row
// beyond the first only for a 1.4 polyline, a general parameter only when the file has it.
void ApplyEdit(EditorState& state, EditBytes edit) {
    const int count = CatalogueCount(state);
    if (count == 0)
        return;
    TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(1 + edit.entry % count)];
    if (entry.LineIndex < 0 && !entry.ItsPolygon && !entry.ItsPolyline)
        return;
    const bool comment = (edit.kind & 0x80) != 0;
    std::erase_if(edit.text, comment ? &IsRefusedInComment : &IsRefusedInValue);
    const bool scaled = state.SkinVersion == 14 && entry.ItsPolyline;
    if (comment)
        entry.Comment = edit.text;
    else
        entry.Values[scaled ? static_cast<size_t>(1 + (edit.kind & 0x7F) % kValueCount) : 1] =
            edit.text;
    entry.Edited = true;
    state.FileModified = true;
}

std::string Saved(EditorState& state, const std::string& name) {
    state.SaveFileName = fuzz::WorkDir() + name;
    SaveSkinFile(state);
    return fuzz::ReadBytes(state.SaveFileName);
}

// In a 1.1 file the first polyline line decides whether every polyline holds one screen variant
// or two. A save writes that line anew (its comment after "# ", its words in the form the file was
// read in), and another line of its code may sort ahead of it at the next read (the sort reads a
// line's last word, and a line of one word is written with its end code "0"). A first line in
// neither form can so be judged the other way, and every polyline is then read and written in the
// other form: such a file is not expected to read back as it was.
bool VariantsJudgedAlike(const EditorState& state, bool single) {
    return state.SkinVersion != 11 || IsSingleVariantFile(state) == single;
}

// Saved, reopened as the same version and saved again: the second generation writes what the
// first did. single: how the file that was saved at path was judged.
void RequireStableAfterReopening(const std::string& path, int version, const Flags& flags,
                                 bool single) {
    std::optional<EditorState> reopened = fuzz::Opened(path, flags.vga, flags.tab);
    Require(reopened.has_value() && reopened->SkinVersion == version);
    const bool reopenedSingle = IsSingleVariantFile(*reopened);
    const bool alike = VariantsJudgedAlike(*reopened, single);
    const std::string first = Saved(*reopened, "reopened.skin");
    std::optional<EditorState> again = fuzz::Opened(reopened->SaveFileName, flags.vga, flags.tab);
    Require(again.has_value());
    if (alike && VariantsJudgedAlike(*again, reopenedSingle))
        Require(Saved(*again, "again.skin") == first);
}

void SaveAs(EditorState& state, int target) {
    if (target == 11)
        SaveAsVersion11(state);
    else if (target == 12)
        SaveAsVersion12(state);
    else
        SaveAsVersion13(state);
}

// A conversion either writes a file that opens as the target version, the same bytes twice, or
// is refused before anything is written.
void RequireSaveAs(EditorState& state, const Flags& flags) {
    if (flags.saveAsTarget == 0 || state.SkinVersion == 14)
        return;
    state.SaveFileName = fuzz::WorkDir() + "as.skin";
    std::filesystem::remove(state.SaveFileName);
    try {
        SaveAs(state, flags.saveAsTarget);
    } catch (const PelvarError&) {
        Require(!std::filesystem::exists(state.SaveFileName));
        return;
    }
    const std::string first = fuzz::ReadBytes(state.SaveFileName);
    SaveAs(state, flags.saveAsTarget);
    Require(fuzz::ReadBytes(state.SaveFileName) == first);
    std::optional<EditorState> converted = fuzz::Opened(state.SaveFileName, flags.vga, flags.tab);
    Require(converted.has_value());
    Require(converted->SkinVersion == std::max(state.SkinVersion, flags.saveAsTarget));
}

// Reading takes the last of several lines a section keyword begins as the header, and the lines
// before it move on each save, so such a file is not expected to read back as it was.
bool KeywordBeginsSeveralLines(std::string_view text) {
    for (const char* keyword : {"POLYGONS", "POLYLINES", "POINTS"}) {
        int count = 0;
        for (const std::string& line : SplitLines(text))
            count += SameText(GetWord(1, TrimSpaces(line), SpaceSet), keyword) ? 1 : 0;
        if (count > 1)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const Flags flags = ReadFlags(input.Byte());
    std::vector<EditBytes> edits;
    for (int e = 0; e < flags.edits; ++e)
        edits.push_back({input.Byte(), input.Byte(), input.Text()});
    if (KeywordBeginsSeveralLines(input.Rest()))
        return 0;
    const std::string in = fuzz::WorkDir() + "in.skin";
    fuzz::WriteBytes(in, input.Rest());
    std::optional<EditorState> state = fuzz::Opened(in, flags.vga, flags.tab);
    if (!state)
        return 0;
    const bool single = IsSingleVariantFile(*state);
    for (const EditBytes& edit : edits)
        ApplyEdit(*state, edit);
    std::filesystem::remove(fuzz::WorkDir() + "first.skin");
    std::string first;
    try {
        first = Saved(*state, "first.skin");
    } catch (const PelvarError&) {
        // An edit that names the version before the version line is refused by the save, which
        // then writes nothing.
        Require(!std::filesystem::exists(state->SaveFileName));
        return 0;
    }
    Require(Saved(*state, "second.skin") == first);
    RequireStableAfterReopening(fuzz::WorkDir() + "first.skin", state->SkinVersion, flags, single);
    RequireSaveAs(*state, flags);
    return 0;
}
