// Any bytes read as a skin file: refused with PelvarError or split into a consistent model.
#include "core/model/editor_state.h"
#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/model/words.h"
#include "core/reading/skin_reader.h"
#include "fuzz/fuzz_support.h"

#include <cstdint>
#include <string>

namespace {

using pelvar::EditorState;
using pelvar::ItemList;
using pelvar::fuzz::Require;

// Header item first, then objects with parts ["0", rest...] in ascending code order.
void CheckSection(const ItemList& list, const char* keyword, bool severalRests) {
    Require(!list.empty() && pelvar::SameText(list[0].Key(), keyword));
    Require(list[0].HasParts() && list[0].PartCount() == 2 && list[0].Part(0) == "-1");
    int previous = INT32_MIN;
    for (size_t i = 1; i < list.size(); ++i) {
        const pelvar::Item& item = list[i];
        Require(item.HasParts() && item.Part(0) == "0");
        Require(severalRests ? item.PartCount() >= 2 : item.PartCount() == 2);
        const int code = pelvar::HexTextToInt(item.Key());
        Require(code >= previous);
        previous = code;
    }
}

void CheckModel(const EditorState& state) {
    for (const pelvar::Item& item : state.ParamsList)
        Require(item.HasParts() && item.PartCount() == 2 && item.Part(0) == "-1");
    CheckSection(state.PolygonsList, "POLYGONS", false);
    CheckSection(state.PolylinesList, "POLYLINES", true);
    CheckSection(state.PointsList, "POINTS", false);
    Require(state.SkinLines.size() == state.ParamsList.size() + state.PolygonsList.size() +
                                          state.PolylinesList.size() + state.PointsList.size());
    Require(state.PolygonsLine == static_cast<int>(state.ParamsList.size()));
    Require(state.PolylinesLine ==
            state.PolygonsLine + static_cast<int>(state.PolygonsList.size()));
    Require(state.PointsLine == state.PolylinesLine + static_cast<int>(state.PolylinesList.size()));
}

} // namespace

// The first byte chooses the version whose rules apply; the rest is the file. The state lives on
// from run to run, so a refused text must leave the model of the text read before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        pelvar::SkinVersionOfText(text);
    } catch (const pelvar::PelvarError&) {
    }
    static EditorState state;
    state.SkinVersion = 11 + data[0] % 4;
    const ItemList before = state.SkinLines;
    try {
        pelvar::ReadSkinText(state, text);
    } catch (const pelvar::PelvarError&) {
        Require(state.SkinLines.size() == before.size());
        for (size_t i = 0; i < before.size(); ++i)
            Require(state.SkinLines[i].SameItem(before[i]));
        return 0;
    }
    CheckModel(state);
    return 0;
}
