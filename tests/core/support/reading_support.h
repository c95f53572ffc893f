// Helpers for the tests of skin file reading: line and item listings and a prompts recorder.
#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/reading/raw_lines.h"

#include <ostream>
#include <string>
#include <vector>

namespace pelvar::testing {

inline std::vector<std::string> Keys(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.push_back(item.key);
    return keys;
}

// Raw lines as a file of these lines (none holds a line break) would give them.
inline RawLines LinesOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\n");
    return RawLines(std::move(text));
}

inline std::vector<std::string> Keys(const RawLines& lines) {
    return {lines.Lines().begin(), lines.Lines().end()};
}

// An item as the reading leaves it: its name and its parts.
struct ItemSpec {
    std::string key;
    std::vector<std::string> parts;
    bool operator==(const ItemSpec&) const = default;
};

inline std::vector<ItemSpec> Specs(const ItemList& list) {
    std::vector<ItemSpec> specs;
    for (const Item& item : list)
        specs.push_back({item.key, item.parts ? *item.parts : std::vector<std::string>{}});
    return specs;
}

inline std::ostream& operator<<(std::ostream& out, const ItemSpec& item) {
    out << '{' << item.key;
    for (const std::string& part : item.parts)
        out << " | " << part;
    return out << '}';
}

// Records every message and answers the screen-variant chooser with vgaAnswer.
class RecordingPrompts : public Prompts {
public:
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
    void ShowInformation(const std::string& message) override { informations.push_back(message); }
    bool ChooseVGA(bool currentVGA) override {
        offeredVGA.push_back(currentVGA);
        return vgaAnswer;
    }

    bool vgaAnswer = true;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> informations;
    std::vector<bool> offeredVGA; // the choice offered at each call of the chooser
};

} // namespace pelvar::testing
