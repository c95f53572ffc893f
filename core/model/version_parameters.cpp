/*
 * Decides by name, through SameText, which catalogue entries belong to the opened version; only
 * version 11 excludes any, namely LogPixelKey and NewKeys12.
 */
#include "core/model/version_parameters.h"

#include "core/model/text.h"

#include <algorithm>

namespace pelvar {

bool IsParameterOfVersion(const EditorState& state, const TRecItem& entry) {
    if (state.SkinVersion != 11)
        return true;
    const auto added = [&entry](std::string_view key) { return SameText(key, entry.NAME); };
    return !added(LogPixelKey) && std::none_of(NewKeys12.begin(), NewKeys12.end(), added);
}

} // namespace pelvar
