/*
 * Holds the rules for what a control does when the user types, steps, ticks or picks from a list.
 * The functions take the present text or index and return the new text or a verdict, and they keep
 * no state, so the caller has to put the result into the panel before it is applied.
 */
#include "core/editing/panel_reactions.h"

#include "core/editing/caption.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"

#include <algorithm>
#include <cctype>

namespace pelvar {
namespace {

constexpr int kSpinMin = 0;
constexpr int kSpinMax = 10000;

// A metres text taken as its leading whole number and the rest (a fraction such as ".5").
struct MetresNumber {
    int whole = 0;
    std::string rest;
};

// Splits 12.5 into 12 and ".5", with a point or a comma. A fraction needs digits on both sides, so
// ".5" and "12." are refused.
std::optional<MetresNumber> ReadMetres(std::string_view text) {
    if (auto value = ParseInteger(text))
        return MetresNumber{*value, {}};
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    const std::string_view rest = text.substr(digits);
    const bool fraction = rest.size() > 1 && (rest[0] == '.' || rest[0] == ',') &&
                          std::all_of(rest.begin() + 1, rest.end(), [](char c) {
                              return std::isdigit(static_cast<unsigned char>(c));
                          });
    if (digits == 0 || !fraction)
        return std::nullopt;
    const std::optional<int32_t> whole = ParseDecimal(text.substr(0, digits));
    if (!whole)
        return std::nullopt;
    return MetresNumber{*whole, std::string(rest)};
}

} // namespace

bool ColorKeyAccepted(char c) {
    // Code 8 is the backspace key, which must pass or typed digits could not be deleted.
    return c == 8 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool ColorTextAccepted(std::string_view text, ColorUse use) {
    if (use == ColorUse::Color)
        return IsValidColor(text);
    return IsColorOrNoneWord(text) || (use == ColorUse::Arrow && text.empty());
}

std::string SpinStep(std::string_view text, int delta) {
    // Text that is no number counts as 0. The sum is made in 64 bits so that it cannot overflow
    // before the clamp: 9999 plus 5 gives 10000.
    const int64_t value = ParseDecimal(text).value_or(kSpinMin);
    return std::to_string(std::clamp<int64_t>(value + delta, kSpinMin, kSpinMax));
}

std::optional<std::string> MetresStep(std::string_view metres, StepDirection direction) {
    const bool up = direction == StepDirection::Up;
    // With no metres there is nothing to step down. This result differs from an empty text, which
    // means that existing metres are dropped.
    if (metres.empty() && !up)
        return std::nullopt;
    const std::optional<MetresNumber> number = ReadMetres(metres);
    // Metres that no step can read: up starts afresh, down drops them.
    if (!number)
        return up ? "1" : "";
    const int64_t stepped = int64_t{number->whole} + (up ? 1 : -1);
    // Only the text "1" loses the metres; "01", "+1" or "$1" step down to 0 like any number.
    if (number->rest.empty())
        return !up && metres == "1" ? std::string() : std::to_string(stepped);
    // The fraction is kept through a step, so 1.5 goes down to 0.5; from there the next step down
    // drops the metres instead of going negative.
    if (!up && number->whole == 0)
        return std::string();
    return std::to_string(stepped) + number->rest;
}

NoColorControls NoColorRule(bool checked, std::string_view colorEdit) {
    if (checked)
        return {"none", false};
    // Once the box is cleared, none can no longer stand, so black takes its place; a real colour
    // is kept.
    return {SameText(colorEdit, "NONE") ? "black" : std::string(colorEdit), true};
}

std::string StyleListItem(int index) {
    // An index outside the list, such as -1 for no selection, gives an empty text.
    if (index < 0 || index >= static_cast<int>(StyleNamesRu.size()))
        return {};
    return Caption(StyleNamesRu[static_cast<size_t>(index)]);
}

std::string FontSizeListItem(int index) {
    if (index < 0 || index >= static_cast<int>(FontSizeWords.size()))
        return {};
    return std::string(FontSizeWords[static_cast<size_t>(index)]);
}

} // namespace pelvar
