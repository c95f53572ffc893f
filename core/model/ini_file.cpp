/*
 * Parses INI text once into sections with their entries, then answers lookups from memory. The
 * constructor fills sections_ in file order and firstSection_ as its index by upper-cased name.
 * The typed readers all go through Find, and ReadBool builds on ReadInteger.
 */
#include "core/model/ini_file.h"

#include "core/model/text.h"
#include "core/model/text_file.h"

namespace pelvar {
namespace {

std::string TrimBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

IniFile::IniFile(std::string_view text) {
    for (const std::string& raw : SplitLines(text)) {
        const std::string line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';')
            continue;
        // A "[" line without "]" opens no section, so the keys after it go on into the section
        // before it.
        if (line.front() == '[') {
            const size_t close = line.find(']');
            if (close != std::string::npos) {
                sections_.push_back({TrimBlanks(std::string_view(line).substr(1, close - 1)), {}});
                // emplace keeps an index already stored, so a repeated name adds a section to the
                // list while lookups still reach the first one. Indexes stay right when sections_
                // grows, where pointers would not.
                firstSection_.emplace(UpperCase(sections_.back().name), sections_.size() - 1);
            }
            continue;
        }
        // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find('=');
        if (sections_.empty() || equals == std::string::npos)
            continue;
        sections_.back().entries.push_back({TrimBlanks(std::string_view(line).substr(0, equals)),
                                            TrimBlanks(std::string_view(line).substr(equals + 1))});
    }
}

IniFile IniFile::Load(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? IniFile(*bytes) : IniFile();
}

std::vector<std::string> IniFile::SectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_)
        names.push_back(section.name);
    return names;
}

// The pointer leads into sections_, so it must not outlive this object. Only the first section of
// a repeated name is searched, even when the key stands in a later one.
const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
    const auto found = firstSection_.find(UpperCase(section));
    if (found == firstSection_.end())
        return nullptr;
    for (const Entry& entry : sections_[found->second].entries)
        if (SameText(entry.key, key))
            return &entry.value;
    return nullptr;
}

std::string IniFile::ReadText(std::string_view section, std::string_view key,
                              const std::string& fallback) const {
    const std::string* value = Find(section, key);
    return value ? *value : fallback;
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const std::string* value = Find(section, key);
    return value ? ParseDecimal(*value).value_or(fallback) : fallback;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

} // namespace pelvar
