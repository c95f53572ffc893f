// check against what it predicts: on skins with damaged words, a redraw stops at an object
// exactly where check says it will, and the conversion to 1.3 refuses exactly when check says
// it will.
#include "core/checking/check_skin.h"
#include "core/model/editor_state.h"
#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/preview/preview_values.h"
#include "core/reading/entry_place.h"
#include "core/reading/line_origins.h"
#include "core/reading/open_skin.h"
#include "core/writing/save_as.h"
#include "render/brush_patterns.h"
#include "render/preview_pages.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

using Place = std::pair<int, std::string>; // file line (0: none), entry key (UTF-8)

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";

// Words that the preview, the conversion or neither reads, and the empty word.
const std::vector<std::string> kDamage = {
    "",    "x",    "1O",   "3/m", "8/12m", "yes", "1",      "0",     "-1",  "$1G",
    "$10", "none", "ture", "2/3", "$",     "+5",  "medium", "small", "/4m", "99999999999"};

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool IsValueLine(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 2 || words[0][0] == '#')
        return false;
    const std::string key = UpperCase(words[0]);
    return key != "POLYGONS" && key != "POLYLINES" && key != "POINTS" && key.rfind("NAVITEL", 0);
}

// The value of a line keeps its key, and an object's end code, in front of the words damaged.
size_t ValueStart(const std::vector<std::string>& words, bool object) {
    return object && words.size() > 1 ? 2 : 1;
}

// One damage to a random value line: a word replaced, the value cut after a word, or the value
// emptied.
void Damage(std::vector<std::string>& lines, std::mt19937& random) {
    std::vector<size_t> candidates;
    bool objects = false;
    std::vector<bool> isObject(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string key = Words(lines[i]).empty() ? "" : UpperCase(Words(lines[i])[0]);
        objects = objects || key == "POLYGONS";
        isObject[i] = objects;
        if (IsValueLine(lines[i]))
            candidates.push_back(i);
    }
    // Mostly the objects, which the preview draws and the conversion converts.
    std::vector<size_t> objectLines;
    for (size_t i : candidates)
        if (isObject[i])
            objectLines.push_back(i);
    const std::vector<size_t>& from = random() % 3 != 0 ? objectLines : candidates;
    const size_t at = from[random() % from.size()];
    std::vector<std::string> words = Words(lines[at]);
    const size_t start = ValueStart(words, isObject[at]);
    const size_t end = std::find(words.begin(), words.end(), "#") - words.begin();
    const size_t count = end > start ? end - start : 0;
    const unsigned how = random() % 8;
    if (how == 0 || count == 0) {
        words.resize(start);
    } else if (how == 1) {
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(start + random() % count),
                    words.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
        std::string& word = words[start + random() % count];
        word = kDamage[random() % kDamage.size()];
    }
    std::string line;
    for (const std::string& word : words)
        if (!word.empty())
            line += (line.empty() ? "" : " ") + word;
    lines[at] = line;
}

struct Loaded {
    EditorState state;
    bool opened = false;
};

void Open(Loaded& loaded, const std::string& path, bool vga, bool tab) {
    InitEditorState(loaded.state);
    loaded.state.DataDir = PELVAR_DATA_DIR;
    loaded.state.ParamSeparator = tab ? "\t" : " ";
    loaded.state.UseVGA = vga;
    testing::RecordingPrompts prompts(vga);
    try {
        loaded.opened = OpenSkinFile(loaded.state, prompts, path);
    } catch (const PelvarError&) {
        loaded.opened = false; // a damaged scale number or code range refuses the file
    }
}

// The findings of check whose message begins so.
std::set<Place> Predicted(const std::vector<Finding>& findings, const std::string& start) {
    std::set<Place> places;
    for (const Finding& finding : findings)
        if (finding.message.rfind(start, 0) == 0)
            places.insert({finding.line, finding.key});
    return places;
}

// Where a redraw of the map page at that scale stops, as render tells it; nothing when it draws
// the whole page.
std::optional<Place> Stop(EditorState& state, int scale, const std::vector<QImage>& brushes) {
    state.PreviewScale = scale;
    QImage surface = NewSurface(state);
    try {
        DrawMapPage(state, brushes, surface);
    } catch (const PreviewValueError& error) {
        const EntryPlace place =
            PlaceOfValue(state, TraceOpenedFile(state), error.entry, error.row);
        return Place{place.line, Cp1251ToUtf8(state.ItemsForEditing[size_t(error.entry)].NAMECFG)};
    }
    return std::nullopt;
}

// The scales at which a redraw may choose other definitions than at every other scale: the
// preview takes a 1.4 polyline's row of the scale, else the next one up, else the next one down,
// so the choice changes only at a row that some entry has and just above it.
std::set<int> Scales(const EditorState& state) {
    std::set<int> scales = {1};
    if (state.SkinVersion != 14)
        return scales;
    const int lastScale = kValueCount - 1; // the scales render offers
    for (int i = 1; i <= CatalogueCount(state); ++i)
        for (int row = 1; row <= kValueCount; ++row)
            if (!state.ItemsForEditing[size_t(i)].Values[size_t(row)].empty()) {
                scales.insert(std::min(row, lastScale));
                scales.insert(std::min(row + 1, lastScale));
            }
    return scales;
}

struct Tally {
    int skins = 0;
    int previewStops = 0;
    int conversionStops = 0;
};

void CheckOneSkin(const std::string& path, const std::string& label, bool vga, bool tab,
                  const std::vector<QImage>& brushes, Tally& tally) {
    Loaded loaded;
    Open(loaded, path, vga, tab);
    if (!loaded.opened)
        return;
    EditorState& state = loaded.state;
    ++tally.skins;
    std::vector<Finding> findings;
    CheckSkin(state, false).ForEachFinding([&findings](const Finding& finding) {
        findings.push_back(finding);
    });
    const std::set<Place> previewStops = Predicted(findings, "предпросмотр остановится");
    const std::set<Place> conversionStops =
        Predicted(findings, "преобразование в версию 1.3 остановится");

    bool stopped = false;
    for (int scale : Scales(state)) {
        const std::optional<Place> stop = Stop(state, scale, brushes);
        if (!stop)
            continue;
        stopped = true;
        EXPECT_TRUE(previewStops.contains(*stop))
            << label << " scale " << scale << ": render stops at line " << stop->first << " ("
            << stop->second << "), which check does not predict";
    }
    EXPECT_EQ(stopped, !previewStops.empty())
        << label << ": check predicts " << previewStops.size() << " preview stops";
    tally.previewStops += stopped;

    if (state.SkinVersion != 11 && state.SkinVersion != 12)
        return;
    bool refused = false;
    try {
        SaveAsVersionText(state, 13);
    } catch (const PelvarError& error) {
        refused = true;
        const std::string message = error.what();
        EXPECT_NE(message.find("нельзя преобразовать в версию 1.3"), std::string::npos) << message;
        bool named = false;
        for (const Place& place : conversionStops)
            named = named || message.find("\"" + place.second + "\"") != std::string::npos;
        EXPECT_TRUE(named) << label << ": " << message;
    }
    EXPECT_EQ(refused, !conversionStops.empty())
        << label << ": check predicts " << conversionStops.size() << " conversion stops";
    tally.conversionStops += refused;
}

TEST(CheckAgreement, PredictsEveryPreviewAndConversionStopOnDamagedSkins) {
    const std::vector<QImage> brushes = StandardBrushImages();
    const testing::TempDir dir;
    Tally tally;
    std::mt19937 random(20270103);
    for (const char* fixture :
         {"v11.skin", "v11_single.skin", "v12.skin", "v13.skin", "v14.skin"}) {
        const std::vector<std::string> clean = FileLines(kFixtures + fixture);
        for (int n = 0; n < 48; ++n) {
            std::vector<std::string> lines = clean;
            for (unsigned d = 0, damages = 1 + random() % 3; d < damages; ++d)
                Damage(lines, random);
            std::string text;
            for (const std::string& line : lines)
                text += line + "\r\n";
            const std::string name = std::string(fixture) + "." + std::to_string(n) + ".skin";
            dir.Write(name, text);
            CheckOneSkin(dir.Dir() + name, name, n % 2 == 0, n % 4 >= 2, brushes, tally);
        }
    }
    // The damage reaches both rules often, and leaves many skins whole.
    EXPECT_GT(tally.skins, 200);
    EXPECT_GT(tally.previewStops, 30);
    EXPECT_GT(tally.conversionStops, 15);
    EXPECT_LT(tally.previewStops, tally.skins);
}

} // namespace
} // namespace pelvar
