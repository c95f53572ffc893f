// Any command line of pelvar-cli: the arguments are parsed or refused as wrong usage, and the
// edits of an accepted command line (which usage takes edits is the parser's to say) are
// applied to a loaded file or refused with a message. An applied edit
// stores the text of the argument in code page 1251, without anything the file cannot hold; a
// refused one ends the command. The conversions between UTF-8 and code page 1251 keep every text
// they can hold.
//
// Input: a byte choosing the sample file (versions 1.1 to 1.4), then the arguments, separated by
// NUL bytes.
#include "cli/arguments.h"
#include "cli/edits.h"
#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/model/text_rules.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

namespace {

using namespace pelvar;
using fuzz::Require;

std::vector<std::string> Arguments(std::string_view text) {
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t end = text.find('\0'); end != std::string_view::npos;
         start = end + 1, end = text.find('\0', start))
        args.emplace_back(text.substr(start, end - start));
    args.emplace_back(text.substr(start));
    return args;
}

// Every byte survives the way to UTF-8 and back, but the one code page 1251 leaves undefined.
void RequireCodePageRoundTrip(const std::string& bytes) {
    std::string expected = bytes;
    std::replace(expected.begin(), expected.end(), '\x98', '?');
    Require(Utf8ToCp1251(Cp1251ToUtf8(bytes)) == expected);
}

bool SameEntries(const EditorState& a, const EditorState& b) {
    for (size_t i = 1; i < a.ItemsForEditing.size(); ++i) {
        const TRecItem& x = a.ItemsForEditing[i];
        const TRecItem& y = b.ItemsForEditing[i];
        if (x.Values != y.Values || x.Comment != y.Comment || x.Edited != y.Edited)
            return false;
    }
    return a.FileModified == b.FileModified;
}

void RequireEditsApplied(const EditorState& state, const std::vector<cli::Edit>& edits) {
    for (const cli::Edit& edit : edits) {
        const int index = FindEntryByKey(state, Utf8ToCp1251(edit.key));
        Require(index > 0);
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(index)];
        const bool value = edit.kind == cli::Edit::Kind::Value;
        const std::string& stored =
            value ? entry.Values[static_cast<size_t>(edit.index)] : entry.Comment;
        Require(std::none_of(stored.begin(), stored.end(),
                             value ? &IsRefusedInValue : &IsRefusedInComment));
        Require(entry.Edited && state.FileModified);
    }
    // The last edit of an entry's field is what it holds.
    if (!edits.empty()) {
        const cli::Edit& last = edits.back();
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(
            FindEntryByKey(state, Utf8ToCp1251(last.key)))];
        const std::string& stored = last.kind == cli::Edit::Kind::Value
                                        ? entry.Values[static_cast<size_t>(last.index)]
                                        : entry.Comment;
        Require(Cp1251ToUtf8(stored) == last.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> args = Arguments(text);
    for (const std::string& arg : args)
        RequireCodePageRoundTrip(arg);
    cli::Arguments parsed;
    try {
        parsed = cli::ParseArguments(args);
    } catch (const cli::UsageError&) {
        return 0;
    }
    if (parsed.help || parsed.version)
        return 0;
    const EditorState& sample = fuzz::OpenedSample(data[0]);
    EditorState state = sample;
    try {
        cli::ApplyEdits(state, parsed.edits);
    } catch (const PelvarError&) {
        // The edits before the refused one were applied; the command then ends without writing.
        return 0;
    }
    RequireEditsApplied(state, parsed.edits);
    if (parsed.edits.empty())
        Require(SameEntries(state, sample));
    return 0;
}
