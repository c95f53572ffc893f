#include "core/reading/line_origins.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"
#include "core/reading/duplicate_lines.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/section_split.h"
#include "core/reading/skin_reader.h"

#include <algorithm>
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
    std::vector<int> numbers(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        numbers[i] = rawLines.FileLine(lines[i]);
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

// A copy of the texts that the replaced lines show, their views moved to it, each run's last
// code right after its text: one string each would take several times their bytes, the whole
// file's text more than they.
std::shared_ptr<const RawLines> CopiedTexts(std::deque<ReplacedLine>& replaced,
                                            const LastCodes& lastCodes) {
    auto copies = std::make_shared<RawLines>(std::string());
    auto code = lastCodes.begin();
    for (size_t r = 0; r < replaced.size(); ++r) {
        ReplacedLine& line = replaced[r];
        if (code == lastCodes.end() || code->first != r) {
            line.text = copies->Keep({line.text}, {});
            continue;
        }
        const size_t size = line.text.size();
        line.text = copies->Keep({line.text, code->second}, {}).substr(0, size);
        line.lastCodeSize = static_cast<uint32_t>(code->second.size());
        ++code;
    }
    return copies;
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
    for (int header : headers)
        for (int i = header; i < SectionEnd(state, header, count); ++i)
            numbers.push_back(rawLines.FileLine(lines[static_cast<size_t>(i)]));
    return numbers;
}

} // namespace

LineOrigins TraceLineOrigins(const EditorState& state, std::string text) {
    EditorState scratch;
    scratch.SkinVersion = state.SkinVersion;
    scratch.OpenFileName = state.OpenFileName;
    RawLines lines(std::move(text), FileLines::Told);
    NormaliseSkinLines(scratch, lines);
    LineOrigins origins;
    LastCodes lastCodes;
    {
        const std::vector<int> kept = KeptLineIndexes(scratch, lines);
        origins.replaced = ReplacedLines(kept, lines, lastCodes);
        RemoveDuplicateLines(scratch, lines, kept);
    }
    // Only now, as no line of the list shows the dropped ones' bytes any more.
    for (ReplacedLine& replaced : origins.replaced)
        replaced.text = CollapseLine(lines, replaced.text);
    OrderKeptSkinLines(scratch, lines);
    const std::vector<int> numbers = LinesInModelOrder(scratch, lines);
    // Counted rather than split: the items themselves would be a second model of the file.
    size_t next = 0;
    const std::vector<int> counts = ItemTextCounts(scratch, lines);
    origins.itemLines.reserve(counts.size());
    for (const int texts : counts) {
        origins.itemLines.emplace_back(numbers.begin() + static_cast<std::ptrdiff_t>(next),
                                       numbers.begin() + static_cast<std::ptrdiff_t>(next) + texts);
        next += static_cast<size_t>(texts);
    }
    // The views of the lines are no longer needed, only the bytes of the dropped ones.
    std::vector<std::string_view>().swap(lines.Lines());
    origins.text = CopiedTexts(origins.replaced, lastCodes);
    return origins;
}

LineOrigins TraceOpenedFile(const EditorState& state) {
    return TraceLineOrigins(state, ReadSkinBytes(state.OpenFileName));
}

} // namespace pelvar
