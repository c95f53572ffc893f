#pragma once

#include "core/model/editor_state.h"
#include "core/model/value_layouts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <string_view>
#include <vector>

namespace pelvar {

// Turns state.OutputLines, the prepared copy of a version-1.2 file (or of a 1.1 file after
// Convert11To12), into the lines of a version-1.3 file: polylines in the 1.3 word layout, the
// track, route and traffic-jam colours as the polyline objects 100 to 120. Changes OutputLines
// only. A polyline whose second or fifth word is no decimal integer stops the conversion with
// PelvarError.
void Convert12To13(EditorState& state);

// The codes of the polyline objects that Convert12To13 makes of general parameters; it reads
// their defaults from the catalogue entries of those NAMEs.
std::vector<std::string_view> NewPolylineCodes13();

// The words of a 1.2 polyline definition that the conversion reads as pixels, in that order.
inline constexpr std::array<Polyline12::Word, 2> kConvertedWidths = {Polyline12::UnderlayWidth,
                                                                     Polyline12::LineWidth};

// The pixels of a width word as the conversion reads them: the text before its first "/" as a
// decimal integer; nothing when it is none, which stops the conversion.
std::optional<int32_t> ConvertedWidthPixels(std::string_view word);

} // namespace pelvar
