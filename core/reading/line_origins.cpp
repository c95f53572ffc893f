#include "core/reading/line_origins.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"
#include "core/reading/duplicate_lines.h"
#include "core/reading/reading_steps.h"
#include "core/reading/section_split.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace pelvar {
namespace {

// Whether the two lines, their blanks collapsed, read the same; without a copy of either.
bool SameWords(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    for (;;) {
        const std::string_view word = NextWord(a, i, BlankSet);
        if (word != NextWord(b, j, BlankSet))
            return false;
        if (word.empty())
            return true;
    }
}

// The last code of each run of codes among the replaced lines, by the run's index, while the
// codes still lie in the lines read.
using LastCodes = std::vector<std::pair<size_t, std::string_view>>;

// Whether a dropped line, the one right after the last of the run (the same line kept in their
// place), joins it: a code of the same range (only a range gives one file line several lines),
// or a repeat on the next file line of the line that began the run. lastCode is the run's.
bool JoinsRun(ReplacedLine& run, std::string_view& lastCode, int line, std::string_view text) {
    if (run.line == line && run.lastLine == 0) {
        lastCode = WordView(LineStart::Key, text, BlankSet);
        return true;
    }
    if (lastCode.empty() && std::max(run.line, run.lastLine) + 1 == line &&
        SameWords(text, run.text)) {
        run.lastLine = line;
        return true;
    }
    return false;
}

std::deque<ReplacedLine> ReplacedLines(const std::vector<int>& kept, const RawLines& rawLines,
                                       LastCodes& lastCodes) {
    const std::vector<std::string_view>& lines = rawLines.Lines();
    // The file line of every line, told in the order of the lines, which is the file's: many
    // lines are replaced by a few, whose numbers would otherwise be searched for each of them.
    const std::vector<int> numbers = rawLines.FileLinesInOrder();
    std::deque<ReplacedLine> replaced;
    std::string_view lastCode; // of the run in hand
    const auto endRun = [&] {
        if (!lastCode.empty())
            lastCodes.emplace_back(replaced.size() - 1, lastCode);
        lastCode = {};
    };
    size_t previous = lines.size(); // the index of the line dropped last
    for (size_t i = 0; i < lines.size(); ++i) {
        if (kept[i] < 0 || kept[i] == static_cast<int>(i))
            continue;
        const int line = numbers[i];
        const int keptLine = numbers[static_cast<size_t>(kept[i])];
        const bool follows = previous + 1 == i && replaced.back().keptLine == keptLine;
        previous = i;
        if (follows && JoinsRun(replaced.back(), lastCode, line, lines[i]))
            continue;
        endRun();
        replaced.push_back({line, keptLine, lines[i]});
    }
    endRun();
    return replaced;
}

// Whether the texts of the replaced lines are worth keeping the file's text for: at least half
// of its bytes.
bool WorthKeepingTheFile(const std::deque<ReplacedLine>& replaced, size_t fileBytes) {
    size_t bytes = 0;
    for (const ReplacedLine& line : replaced)
        bytes += line.text.size();
    return 2 * bytes >= fileBytes;
}

// Keeps the texts that the replaced lines show, their views moved to where they are kept, each
// run's last code right after its text: left where they are in the file's own text, which is
// kept (the list's lines are no longer needed), when they are at least half of it, else copied,
// and copied whatever lies elsewhere. One string each would take several times their bytes; the
// file's text and a copy of most of it, twice the file.
void KeepTexts(LineOrigins& origins, const std::shared_ptr<RawLines>& file, size_t fileBytes,
               const LastCodes& lastCodes) {
    auto copies = std::make_shared<RawLines>(std::string());
    const bool keepFile = WorthKeepingTheFile(origins.replaced, fileBytes);
    auto code = lastCodes.begin();
    for (size_t r = 0; r < origins.replaced.size(); ++r) {
        ReplacedLine& line = origins.replaced[r];
        if (code == lastCodes.end() || code->first != r) {
            if (!keepFile || !file->InFileText(line.text))
                line.text = copies->Keep({line.text}, {});
            continue;
        }
        const size_t size = line.text.size();
        line.text = copies->Keep({line.text, code->second}, {}).substr(0, size);
        line.lastCodeSize = static_cast<uint32_t>(code->second.size());
        ++code;
    }
    if (keepFile) {
        // Every text that does not lie in the file's bytes was copied.
        file->ReleaseAllButFileText();
        origins.text = file;
    }
    origins.copies = std::move(copies);
}

// The file lines of the general part, then of the sections in the order the model keeps them:
// the order of the value texts of SkinLines once the lines are split.
std::vector<int> LinesInModelOrder(const EditorState& state, const RawLines& rawLines) {
    const std::vector<std::string_view>& lines = rawLines.Lines();
    const int count = static_cast<int>(lines.size());
    const int headers[] = {state.PolygonsLine, state.PolylinesLine, state.PointsLine};
    const int general = *std::min_element(std::begin(headers), std::end(headers));
    std::vector<int> numbers;
    numbers.reserve(lines.size());
    for (int i = 0; i < general; ++i)
        numbers.push_back(rawLines.FileLine(lines[static_cast<size_t>(i)]));
    // Starts at the header itself, whose item has a value text too.
    for (int header : headers)
        for (int i = header; i < SectionEnd(state, header, count); ++i)
            numbers.push_back(rawLines.FileLine(lines[static_cast<size_t>(i)]));
    return numbers;
}

// The file lines of each item's value texts, counted rather than split: the items themselves
// would be a second model of the file.
std::vector<std::vector<int>> ItemLines(const EditorState& state, const RawLines& lines) {
    const std::vector<int> numbers = LinesInModelOrder(state, lines);
    const std::vector<int> counts = ItemTextCounts(state, lines);
    std::vector<std::vector<int>> itemLines;
    itemLines.reserve(counts.size());
    auto next = numbers.begin();
    for (const int texts : counts) {
        itemLines.emplace_back(next, next + texts);
        next += texts;
    }
    return itemLines;
}

} // namespace

LineOrigins ReadNotingOrigins(EditorState& state, std::string text,
                              const std::function<void(const RawLines&)>& split) {
    const size_t fileBytes = text.size();
    const auto file = std::make_shared<RawLines>(std::move(text), FileLines::Told);
    RawLines& lines = *file;
    NormaliseSkinLines(state, lines);
    LineOrigins origins;
    LastCodes lastCodes;
    {
        const std::vector<int> keptIndexes = KeptLineIndexes(state, lines);
        origins.replaced = ReplacedLines(keptIndexes, lines, lastCodes);
        RemoveDuplicateLines(state, lines, keptIndexes);
    }
    OrderKeptSkinLines(state, lines);
    origins.itemLines = ItemLines(state, lines);
    if (split)
        split(lines);
    // The views of the lines are no longer needed, only the bytes of the dropped ones.
    std::vector<std::string_view>().swap(lines.Lines());
    KeepTexts(origins, file, fileBytes, lastCodes);
    return origins;
}

LineOrigins TraceLineOrigins(const EditorState& state, std::string text) {
    EditorState scratch;
    scratch.SkinVersion = state.SkinVersion;
    scratch.OpenFileName = state.OpenFileName;
    return ReadNotingOrigins(scratch, std::move(text), {});
}

LineOrigins TraceOpenedFile(const EditorState& state) {
    return TraceLineOrigins(state, ReadSkinBytes(state.OpenFileName));
}

} // namespace pelvar
