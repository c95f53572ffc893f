// The labels of line objects as drawn: the size each size word gives, the distance between the
// letters, and the height of the label above lines of different widths.
#include "render/polyline_painter.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelvar {
namespace {

using namespace render_test;

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// Row 18 ("l7") starts level at (0,297): its label is written there.
EditorState LabelScene(int version, const std::string& definition,
                       const std::optional<TRecItem>& fontParameter) {
    std::vector<TRecItem> entries = {Param("BackgroundColor", "white"),
                                     PolylineEntry("7", definition)};
    if (fontParameter)
        entries.push_back(*fontParameter);
    return SceneState(version, true, entries);
}

struct SizeCase {
    int version;
    const char* sizeWord;
    const char* parameter; // the font parameter the size word reads
    int defaultSize;       // the size without that parameter
};

// A label drawn without its font parameter is the label of the parameter holding the default
// size, pixel for pixel, and differs from one of a size a little smaller.
TEST(PolylineLabels, SizeWordsWithoutTheirParameterTakeTheDefaultSize) {
    const SizeCase cases[] = {{11, "small", "SmallLabelFont", 24},
                              {11, "medium", "MediumLabelFont", 27},
                              {12, "small", "SmallPolylineFont", 21},
                              {12, "medium", "MediumPolylineFont", 27}};
    for (const SizeCase& c : cases) {
        const std::string definition =
            std::string("none 0 black none 0 black ") + c.sizeWord + " red red false";
        const auto drawn = [&](std::optional<int> size) {
            std::optional<TRecItem> parameter;
            if (size)
                parameter = Param(c.parameter, std::to_string(*size) + " false");
            return MapPage(LabelScene(c.version, definition, parameter));
        };
        const QImage withoutParameter = drawn(std::nullopt);
        EXPECT_GT(CountColor(withoutParameter, kRed, withoutParameter.rect()), 50) << c.parameter;
        EXPECT_EQ(withoutParameter, drawn(c.defaultSize)) << c.version << " " << c.sizeWord;
        EXPECT_NE(withoutParameter, drawn(c.defaultSize - 3)) << c.version << " " << c.sizeWord;
    }
}

// The lowest row of the label's letters, written above the level start of row 18 whose line is
// width pixels wide.
int LabelBottom(int width, bool centred) {
    const std::string definition = "solid " + std::to_string(width) +
                                   " red 0 none medium black black " +
                                   (centred ? "true" : "false") + " none";
    const QImage map = MapPage(LabelScene(13, definition, std::nullopt));
    const QRect letters = ColorBounds(map, kBlack, QRect(0, 200, 80, 140));
    EXPECT_FALSE(letters.isEmpty());
    return letters.bottom();
}

// Above the line the label keeps its distance from the line's edge: a 9-pixel line, 4 pixels
// higher at its top than a 1-pixel one, raises the label by as much. A centred label stays where
// it is.
TEST(PolylineLabels, AWiderLineRaisesItsLabelByHalfTheExtraWidth) {
    EXPECT_NEAR(LabelBottom(1, false) - LabelBottom(9, false), 4, 1);
    EXPECT_NEAR(LabelBottom(1, true) - LabelBottom(9, true), 0, 1);
}

// The left edges of the letters of a caption of one letter repeated, written along a long level
// line: the start of each run of columns that hold red. Spaces between the letters keep them
// apart whatever the font.
std::vector<int> LetterLefts(const std::string& caption) {
    QImage image(480, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPaintPolyline r;
    r.FontSize = 27;
    r.Caption = caption;
    r.LabelFill = r.LabelEdge = "FF0000";
    QPainter painter(&image);
    PaintPolyline(painter, {QPoint(10, 150), QPoint(470, 150)}, r, true);
    painter.end();
    std::vector<int> lefts;
    bool inLetter = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool red = CountColor(image, kRed, QRect(x, 0, 1, image.height())) > 0;
        if (red && !inLetter)
            lefts.push_back(x);
        inLetter = red;
    }
    return lefts;
}

double MeanPitch(const std::vector<int>& lefts) {
    return double(lefts.back() - lefts.front()) / double(lefts.size() - 1);
}

// The letters stand as far apart in a short caption as in a long one: the spacing they take from
// the measured caption is shared out among the gaps between them.
TEST(PolylineLabels, LettersStandAsFarApartInShortAndLongCaptions) {
    const std::vector<int> shortCaption = LetterLefts("H H");
    const std::vector<int> longCaption = LetterLefts("H H H H H");
    ASSERT_EQ(shortCaption.size(), 2u);
    ASSERT_EQ(longCaption.size(), 5u);
    // Whole pixels per letter leave a pixel's difference.
    EXPECT_NEAR(MeanPitch(shortCaption), MeanPitch(longCaption), 2.5);
}

} // namespace
} // namespace pelvar
