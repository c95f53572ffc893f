#include "core/writing/version_line.h"

#include "core/model/item_text.h"
#include "core/model/skin_version.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <string>

namespace pelvar {
namespace {

// The minor digit is the line's last character other than a space.
void ChangeLastDigit(Item& item, char digit) {
    std::string text = ValueText(item);
    const size_t last = text.find_last_not_of(' ');
    if (last != std::string::npos) {
        text[last] = digit;
        SetValueText(item, text);
    } else {
        // A key is an item's for good: this copy becomes an item of its own.
        std::string key(item.Key());
        key.back() = digit;
        item = Item(key, item.Parts());
    }
}

} // namespace

void SetVersionLine(ItemList& lines, std::string_view from, std::string_view to) {
    const std::string wanted = std::string(kVersionKeyword) + std::string(from);
    for (Item& item : lines) {
        if (UpperCase(RemoveSpaces(std::string(item.Key()) + ValueText(item))) != wanted)
            continue;
        if (UpperCase(item.Key()) == kHeaderKeyword)
            SetValueText(item, "Skin Version " + std::string(to));
        else
            ChangeLastDigit(item, to.back());
    }
}

} // namespace pelvar
