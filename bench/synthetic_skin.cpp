#include "bench/synthetic_skin.h"

#include "core/model/catalogue.h"
#include "core/model/editor_state.h"
#include "core/model/skin_version.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace pelvar::bench {
namespace {

constexpr std::array<const char*, 10> kPalette = {"EDE6D6", "B4D79B", "D4EBC0", "FFA040", "A05000",
                                                  "FFC850", "6EA0DC", "B4B4B4", "FFFFFF", "000000"};
constexpr std::array<const char*, 4> kStyles = {"solid", "solid", "dash", "none"};
constexpr std::array<const char*, 3> kSizes = {"small", "medium", "large"};
constexpr std::array<const char*, 6> kComments = {
    "цвет фона карты", "населённые пункты", "дорога", "река", "АЗС", "свой цвет"};

// A general parameter as the generator writes it: its name and its catalogue default.
struct Parameter {
    std::string name;
    std::string value;
};

std::vector<Parameter> CatalogueParameters(int version, const std::string& dataDir) {
    EditorState state;
    state.DataDir = dataDir;
    state.SkinVersion = version;
    LoadCatalogue(state);
    std::vector<Parameter> parameters;
    for (int i = 1; i <= CatalogueCount(state); ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (entry.SpecialLoad || entry.TYPEITEM == 0)
            continue;
        std::string value = entry.DefaultValueVGA;
        // Two-variant values of 1.1 have the common word, the QVGA and the VGA alternative.
        if (version == 11 && entry.SpecFor11)
            value = GetWord(1, value, BlankSet) + " " +
                    GetWord(2, entry.DefaultValueQVGA, BlankSet) + " " +
                    GetWord(2, value, BlankSet);
        parameters.push_back({entry.NAME, value});
    }
    if (parameters.empty())
        throw std::runtime_error("no catalogue of version " + std::to_string(version) + " in " +
                                 dataDir);
    return parameters;
}

std::string Hex(int code, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", digits, static_cast<unsigned>(code));
    return buffer;
}

// The lines of one file with a generator of its own, so equal arguments give equal text.
class SkinText {
public:
    explicit SkinText(int version) : random_(static_cast<unsigned>(version) * 7919u) {}

    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool OneIn(int n) { return Pick(n) == 0; }
    template <size_t N> const char* PickOf(const std::array<const char*, N>& words) {
        return words[static_cast<size_t>(Pick(static_cast<int>(N)))];
    }

    void Add(const std::string& line) {
        text_ += line;
        text_ += "\r\n";
        ++count_;
    }

    // Words as people type them: mostly one space, now and then a TAB or a run of spaces, an
    // indented line, trailing blanks, a comment at the end.
    void AddWords(const std::vector<std::string>& words, int commentOneIn) {
        std::string line = OneIn(30) ? (OneIn(2) ? "\t" : "  ") : "";
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0)
                line += OneIn(12) ? "\t" : OneIn(12) ? "   " : " ";
            line += words[i];
        }
        if (OneIn(commentOneIn))
            line += std::string(OneIn(4) ? "\t#  " : " # ") + Utf8ToCp1251(PickOf(kComments));
        if (OneIn(25))
            line += OneIn(2) ? " " : "\t";
        Add(line);
    }

    // Now and then a whole-line comment or an empty line; true when one was written.
    bool AddNoise(int oneIn) {
        if (!OneIn(oneIn))
            return false;
        Add(OneIn(3) ? "" : "# " + Utf8ToCp1251(PickOf(kComments)));
        return true;
    }

    int Count() const { return count_; }

    // Whether a range may make that many lines more.
    bool TakeRangeLines(int lines) {
        if (rangeLines_ + lines > kMostRangeLines)
            return false;
        rangeLines_ += lines;
        return true;
    }
    std::string Take() { return std::move(text_); }

private:
    std::mt19937 random_;
    // The lines all ranges of a file make, well within what reading accepts (it refuses ranges
    // that would make more than 32 MB of lines): a skin of ten million lines would otherwise be
    // refused, while one of a million lines makes some 76,000.
    static constexpr int kMostRangeLines = 150000;

    std::string text_;
    int count_ = 0;
    int rangeLines_ = 0;
};

std::string Width(SkinText& skin) {
    const int pixels = 1 + skin.Pick(12);
    return skin.OneIn(4) ? std::to_string(pixels) + "/" + std::to_string(pixels * 3) + "m"
                         : std::to_string(pixels);
}

// Catalogue parameters (most of them repeated, the last line of a name wins) and parameters no
// catalogue knows, which are kept and written back.
void AddGeneralPart(SkinText& skin, const std::vector<Parameter>& parameters, int end) {
    const int unknownNames = std::max(1, (end - skin.Count()) / 2);
    while (skin.Count() < end) {
        if (skin.AddNoise(40))
            continue;
        if (skin.OneIn(3)) {
            const Parameter& p =
                parameters[static_cast<size_t>(skin.Pick(static_cast<int>(parameters.size())))];
            skin.AddWords({p.name, p.value}, 4);
        } else {
            skin.AddWords({"UserParam" + std::to_string(skin.Pick(unknownNames)),
                           skin.PickOf(kPalette), std::to_string(skin.Pick(10))},
                          4);
        }
    }
}

// An object line's code and end code: now and then a range of up to three more codes, as long as
// the file's ranges make fewer lines than reading takes from them.
std::vector<std::string> Codes(SkinText& skin, int code, int digits, int maxCode, int rangeOneIn) {
    int last = skin.OneIn(rangeOneIn) ? std::min(maxCode, code + 1 + skin.Pick(3)) : code;
    if (last > code && !skin.TakeRangeLines(last - code + 1))
        last = code;
    const std::string text = Hex(code, digits);
    return {skin.OneIn(50) ? UpperCase(text) : text, last > code ? Hex(last, digits) : "0"};
}

void AddPolygons(SkinText& skin, int end) {
    skin.Add("POLYGONS");
    while (skin.Count() < end) {
        if (skin.AddNoise(60))
            continue;
        std::vector<std::string> words = Codes(skin, skin.Pick(0x100), 2, 0xFF, 30);
        const std::string brush = skin.OneIn(8) ? std::to_string(skin.Pick(10)) : "-1";
        words.insert(words.end(), {brush, skin.PickOf(kPalette), "000000", "FFFFFF"});
        skin.AddWords(words, 5);
    }
}

// The definition words of a polyline in the layout of the version.
std::vector<std::string> PolylineDefinition(SkinText& skin, int version) {
    const std::string underlay = skin.PickOf(kPalette);
    const std::string line = skin.PickOf(kPalette);
    const std::string size = skin.PickOf(kSizes);
    if (version == 11) {
        const int q = 1 + skin.Pick(6);
        return {skin.PickOf(kStyles),
                std::to_string(q + 1),
                std::to_string(2 * q + 2),
                underlay,
                skin.PickOf(kStyles),
                std::to_string(q),
                std::to_string(2 * q),
                line,
                size,
                "000000",
                "FFFFFF",
                "false"};
    }
    if (version == 12)
        return {skin.PickOf(kStyles),
                Width(skin),
                underlay,
                skin.PickOf(kStyles),
                Width(skin),
                line,
                size,
                "000000",
                "FFFFFF",
                "false"};
    std::vector<std::string> words = {skin.PickOf(kStyles),
                                      Width(skin),
                                      line,
                                      std::to_string(skin.Pick(3)),
                                      underlay,
                                      size,
                                      "000000",
                                      "FFFFFF",
                                      "false",
                                      skin.OneIn(10) ? "4060C0" : "none"};
    // 1.3 ends in its scale index; a 1.4 line ends in the scale it is for, or in none at all.
    if (version == 13)
        words.push_back("0");
    else if (!skin.OneIn(4))
        words.push_back(std::to_string(1 + skin.Pick(29)));
    return words;
}

// The codes of real maps are mostly small; a few lie anywhere in the section's range.
int PolylineCode(SkinText& skin) {
    return skin.OneIn(3) ? skin.Pick(0x1000) : skin.Pick(0x80);
}

void AddPolylines(SkinText& skin, int version, int end) {
    skin.Add("POLYLINES");
    skin.Add("# " + Utf8ToCp1251("код конец определение"));
    while (skin.Count() < end) {
        if (skin.AddNoise(60))
            continue;
        std::vector<std::string> words = Codes(skin, PolylineCode(skin), 1, 0xFFF, 40);
        const std::vector<std::string> definition = PolylineDefinition(skin, version);
        words.insert(words.end(), definition.begin(), definition.end());
        skin.AddWords(words, 6);
    }
}

void AddPoints(SkinText& skin, int end) {
    skin.Add("POINTS");
    while (skin.Count() < end) {
        if (skin.AddNoise(60))
            continue;
        std::vector<std::string> words = Codes(skin, skin.Pick(0x10000), 4, 0xFFFF, 25);
        words.insert(words.end(), {std::to_string(5 + skin.Pick(5)), "000000", "FFFFFF"});
        skin.AddWords(words, 7);
    }
}

// The codes 0 to count - 1 in an order of the file's own generator.
std::vector<int> ShuffledCodes(SkinText& skin, int count) {
    std::vector<int> codes(static_cast<size_t>(count));
    std::iota(codes.begin(), codes.end(), 0);
    for (size_t i = codes.size(); i > 1; --i)
        std::swap(codes[i - 1], codes[static_cast<size_t>(skin.Pick(static_cast<int>(i)))]);
    return codes;
}

// Every line its own key, so that reading keeps them all: each catalogue parameter once, then
// parameters of names no other line has; no comment or empty lines and no ranges.
void AddDistinctGeneralPart(SkinText& skin, const std::vector<Parameter>& parameters, int end) {
    for (size_t i = 0; i < parameters.size() && skin.Count() < end; ++i)
        skin.AddWords({parameters[i].name, parameters[i].value}, 4);
    for (int n = 0; skin.Count() < end; ++n)
        skin.AddWords(
            {"UserParam" + std::to_string(n), skin.PickOf(kPalette), std::to_string(skin.Pick(10))},
            4);
}

// Objects of distinct codes (in 1.4 polylines, of distinct code and scale): lines is what the
// section may have, at most one line per code it can tell apart.
void AddDistinctObjects(SkinText& skin, int version, const char* header, int lines) {
    skin.Add(header);
    const std::string section = header;
    const bool polylines = section == "POLYLINES";
    const int digits = section == "POLYGONS" ? 2 : section == "POINTS" ? 4 : 1;
    const int codeCount = digits == 2 ? 0x100 : digits == 4 ? 0x10000 : 0x1000;
    const int perCode = polylines && version == 14 ? 29 : 1;
    const std::vector<int> keys = ShuffledCodes(skin, codeCount * perCode);
    for (size_t k = 0; k < keys.size() && static_cast<int>(k) < lines; ++k) {
        std::vector<std::string> words = {Hex(keys[k] / perCode, digits), "0"};
        std::vector<std::string> definition;
        if (polylines) {
            definition = PolylineDefinition(skin, version);
            // A 1.4 line ends in its scale, which PolylineDefinition now and then leaves out.
            if (version == 14 && definition.size() == 10)
                definition.emplace_back();
            if (version == 14)
                definition.back() = std::to_string(1 + keys[k] % perCode);
        } else if (digits == 2) {
            definition = {"-1", skin.PickOf(kPalette), "000000", "FFFFFF"};
        } else {
            definition = {std::to_string(5 + skin.Pick(5)), "000000", "FFFFFF"};
        }
        words.insert(words.end(), definition.begin(), definition.end());
        skin.AddWords(words, 6);
    }
}

// The general part takes what the sections, held to their codes, leave of the lines.
std::string DistinctSkin(SkinText& skin, int version, int lineCount,
                         const std::vector<Parameter>& parameters) {
    const int objects = std::max(0, lineCount - skin.Count() - 3) / 2;
    const int polylines = std::min(objects / 2, version == 14 ? 0x1000 * 29 : 0x1000);
    const int points = std::min(objects / 3, 0x10000);
    const int polygons = std::min(objects - polylines - points, 0x100);
    AddDistinctGeneralPart(skin, parameters, lineCount - 3 - polygons - polylines - points);
    AddDistinctObjects(skin, version, "POLYGONS", polygons);
    AddDistinctObjects(skin, version, "POLYLINES", polylines);
    AddDistinctObjects(skin, version, "POINTS", points);
    return skin.Take();
}

} // namespace

std::string SyntheticSkin(int version, int lineCount, const std::string& dataDir, SkinLines kind) {
    if (version < kFirstSkinVersion || version > kLastSkinVersion || lineCount < 100)
        throw std::invalid_argument("version 11 to 14 and at least 100 lines");
    const std::vector<Parameter> parameters = CatalogueParameters(version, dataDir);
    const std::string number = std::to_string(version / 10) + "." + std::to_string(version % 10);
    SkinText skin(version);
    skin.Add("NAVITEL Skin Version " + number);
    skin.Add(std::string(kVersionKeyword) + " " + number);
    if (kind == SkinLines::Distinct)
        return DistinctSkin(skin, version, lineCount, parameters);
    skin.Add("# " + Utf8ToCp1251("Стиль для проверки скорости"));
    const int64_t lines = lineCount;
    AddGeneralPart(skin, parameters, static_cast<int>(lines * 15 / 100));
    AddPolygons(skin, static_cast<int>(lines * 35 / 100));
    AddPolylines(skin, version, static_cast<int>(lines * 80 / 100));
    AddPoints(skin, lineCount);
    return skin.Take();
}

} // namespace pelvar::bench
