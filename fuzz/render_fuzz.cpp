// The preview pages drawn from hostile values: any text in the entries the pages read (huge or
// negative widths, sizes and brush values, unknown style words, broken colours), at any scale,
// for either screen variant, with the standard brush pictures or those of a strip of any tile
// size. Drawing ends, or stops with the conversion error of a word that does not read, on a
// surface of the page's size, and a second drawing of the same values gives the same pixels and
// the same error.
//
// Input: a flags byte (bits 0-1 the sample file, bit 2 QVGA, bits 3-4 the page: map, map, route,
// satellites; bit 5 brush pictures from a strip, whose tile side and count bytes follow), the
// scale byte, then edits until the input ends: a target byte (bit 7 clear: the key of that row
// of the map's scene; set: with the next byte, any catalogue entry), a row byte (the value row of
// a 1.4 polyline) and a text led by its length byte.
#include "core/model/errors.h"
#include "core/model/text_rules.h"
#include "core/preview/map_scene.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/offscreen_gui.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "render/preview_pages.h"

#include <QPainter>

#include <array>

namespace {

using namespace pelvar;
using fuzz::Require;

constexpr size_t kMostEdits = 32;
constexpr int kMostTileSide = 64;
constexpr int kMostTiles = 8;
constexpr int kScales = 29; // the preview's PreviewScale 1 to 29

PreviewPage Page(uint8_t flags) {
    constexpr std::array<PreviewPage, 4> pages = {PreviewPage::Map, PreviewPage::Map,
                                                  PreviewPage::Route, PreviewPage::Satellites};
    return pages[(flags >> 3) & 3];
}

// A strip of tiles with coloured rows on white: white is transparent in the tiles, and each
// tile's bottom-left pixel gives the colour the preview keys out.
std::vector<QImage> StripBrushImages(fuzz::InputReader& input) {
    const int side = 1 + input.Byte() % kMostTileSide;
    const int tiles = 1 + input.Byte() % kMostTiles;
    QImage strip(side * tiles, side, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < tiles; ++k)
        for (int y = k % 3; y < side; y += 3)
            painter.fillRect(k * side, y, side, 1, k % 2 == 0 ? Qt::darkGreen : Qt::darkRed);
    painter.end();
    return BrushStripImages(strip);
}

TRecItem* Target(EditorState& state, fuzz::InputReader& input) {
    const uint8_t target = input.Byte();
    int index = 0;
    if ((target & 0x80) == 0) {
        const std::vector<SceneRow>& scene = MapScene();
        index = FindEntryByKey(state, std::string(scene[target % scene.size()].key));
    } else {
        const int count = CatalogueCount(state);
        index = count == 0 ? 0 : 1 + ((target & 0x7F) << 8 | input.Byte()) % count;
    }
    return index == 0 ? nullptr : &state.ItemsForEditing[size_t(index)];
}

// A value as a file or an edit can give it: nothing a value cannot hold.
void ApplyEdit(EditorState& state, fuzz::InputReader& input) {
    TRecItem* entry = Target(state, input);
    const uint8_t row = input.Byte();
    std::string text = input.Text();
    if (entry == nullptr)
        return;
    std::erase_if(text, &IsRefusedInValue);
    const bool scaled = state.SkinVersion == 14 && entry->ItsPolyline;
    entry->Values[scaled ? size_t(1 + row % kValueCount) : 1] = text;
}

struct Drawing {
    QImage surface;
    std::optional<std::string> error;
};

Drawing Draw(const EditorState& state, PreviewPage page, const std::vector<QImage>& brushes) {
    Drawing drawing{NewSurface(state), std::nullopt};
    try {
        DrawPreviewPage(state, page, brushes, drawing.surface);
    } catch (const PelvarError& error) {
        drawing.error = error.what();
    }
    return drawing;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const uint8_t flags = input.Byte();
    EditorState state = fuzz::OpenedSample(flags & 3);
    state.UseVGA = (flags & 4) == 0;
    const PreviewPage page = Page(flags);
    const std::vector<QImage> brushes =
        (flags & 0x20) != 0 ? StripBrushImages(input) : StandardBrushImages();
    state.PreviewScale = 1 + input.Byte() % kScales;
    for (size_t edit = 0; edit < kMostEdits && !input.Rest().empty(); ++edit)
        ApplyEdit(state, input);
    const Drawing first = Draw(state, page, brushes);
    Require(first.surface.size() == PageSize(state.UseVGA));
    const Drawing second = Draw(state, page, brushes);
    Require(second.surface == first.surface && second.error == first.error);
    return 0;
}
