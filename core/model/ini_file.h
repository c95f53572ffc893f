#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelvar {

// A read-only INI file that keeps its sections in file order. Section and key names match
// regardless of letter case (code page 1251); of repeated names the first one answers. Lines before
// the first section, lines without "=" and lines beginning with ";" carry no keys.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // A file that cannot be read gives an INI file without sections. path is UTF-8.
    static IniFile Load(const std::string& path);

    // Section names in file order, repeated names included.
    std::vector<std::string> SectionNames() const;

    // The value without surrounding blanks, or fallback when the key is absent.
    std::string ReadText(std::string_view section, std::string_view key,
                         const std::string& fallback) const;
    // A decimal integer; fallback when the key is absent or its value is no integer.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // True for any integer other than 0; fallback when there is no integer.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const std::string* Find(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
    // The first section of each upper-cased name: a catalogue reads a dozen keys of each of its
    // hundreds of sections.
    std::unordered_map<std::string, size_t> firstSection_;
};

} // namespace pelvar
