// Small editor states built directly, as the load leaves them, for the tests of the steps after
// reading: SkinLines items and catalogue entries written out in the test.
#pragma once

#include "core/model/editor_state.h"
#include "core/model/text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace pelvar::testing {

// One item of SkinLines: its name and the rests of its lines (Part(1) on).
struct SkinLine {
    std::string key;
    std::vector<std::string> rests = {""};
};

// SkinLines as the load leaves it: general items with end code "-1", the section header items,
// object items with end code "0"; the three header indexes are set from the keys.
inline void SetSkinLines(EditorState& state, const std::vector<SkinLine>& lines) {
    state.SkinLines.clear();
    bool inSection = false;
    for (const SkinLine& line : lines) {
        const std::string upper = UpperCase(line.key);
        const bool header = upper == "POLYGONS" || upper == "POLYLINES" || upper == "POINTS";
        inSection = inSection || header;
        std::vector<std::string> parts = {inSection && !header ? "0" : "-1"};
        parts.insert(parts.end(), line.rests.begin(), line.rests.end());
        state.SkinLines.push_back(Item(line.key, parts));
    }
    state.PolygonsLine = state.PolylinesLine = state.PointsLine = -1;
    for (size_t i = 0; i < state.SkinLines.size(); ++i) {
        const std::string upper = UpperCase(state.SkinLines[i].Key());
        if (upper == "POLYGONS")
            state.PolygonsLine = static_cast<int>(i);
        if (upper == "POLYLINES")
            state.PolylinesLine = static_cast<int>(i);
        if (upper == "POINTS")
            state.PointsLine = static_cast<int>(i);
    }
}

// Catalogue entries after LoadCatalogue.
inline TRecItem General(const std::string& key, const std::string& name) {
    TRecItem entry;
    entry.NAMECFG = key;
    entry.NAME = name;
    return entry;
}

inline TRecItem General(const std::string& name) {
    return General(name, name);
}

inline TRecItem TwoVariant(const std::string& name) {
    TRecItem entry = General(name);
    entry.SpecFor11 = true;
    return entry;
}

inline TRecItem Polygon(const std::string& code) {
    TRecItem entry = General("p" + code, code);
    entry.SpecialLoad = true;
    entry.ItsPolygon = true;
    return entry;
}

inline TRecItem Polyline(const std::string& code, bool specFor11 = false) {
    TRecItem entry = General("l" + code, code);
    entry.SpecialLoad = true;
    entry.ItsPolyline = true;
    entry.SpecFor11 = specFor11;
    return entry;
}

inline void SetCatalogue(EditorState& state, const std::vector<TRecItem>& entries) {
    ResetCatalogue(state);
    for (size_t i = 0; i < entries.size(); ++i)
        state.ItemsForEditing[i + 1] = entries[i];
}

// A folder of its own below the system's temporary folder, removed with its files at the end.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("pelvar-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing delimiter, as DataDir holds it.
    std::string Dir() const { return path_.string() + "/"; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(path_))
            names.push_back(file.path().filename().string());
        return names;
    }

    // Every file and folder below the folder, by relative path, with the bytes of each file.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const auto& file : std::filesystem::recursive_directory_iterator(path_)) {
            std::string& bytes = contents[std::filesystem::relative(file.path(), path_).string()];
            if (file.is_directory()) {
                bytes = "<folder>";
                continue;
            }
            std::ifstream in(file.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return contents;
    }

private:
    std::filesystem::path path_;
};

} // namespace pelvar::testing
