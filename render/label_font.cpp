/*
 * Builds and caches what labels take from the font: bold outlines keyed by pixel size for drawing,
 * and regular-weight widths keyed by point size for layout. TextOutline and LetterMetrics::OfSize
 * each keep their own static PerSize cache, fill it on first request and return references into
 * it. Both start from PlainFont, and the measuring side goes through Device96 for its resolution.
 */
#include "render/label_font.h"

#include "core/model/text.h"
#include "render/geometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <map>
#include <string>

namespace pelvar {

namespace {

// Point sizes are measured as on the navigator's 96-dpi screen, whatever screen is attached.
constexpr int kDotsPerMeter96 = 3780;

QString Unicode(std::string_view cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// The same outlines and measures under every platform plugin: no hinting, no kerning.
QFont PlainFont() {
    QFont font(LabelFontFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// QFontMetricsF turns points into pixels by the resolution of a paint device; this 1 by 1 image
// serves only to report it.
const QImage& Device96() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(kDotsPerMeter96);
        image.setDotsPerMeterY(kDotsPerMeter96);
        return image;
    }();
    return device;
}

QPainterPath BuildOutline(std::string_view cp1251, int pixelSize) {
    QPainterPath path;
    if (pixelSize <= 0 || cp1251.empty())
        return path;
    QFont font = PlainFont();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // addText places the baseline, so moving it down by the ascent puts the top of the box at y =
    // 0.
    path.addText(QPointF(0, QFontMetricsF(font).ascent()), font, Unicode(cp1251));
    return path;
}

// A cache of what was built per em size, forgotten when more sizes than a user ever types pile up.
template <class Value> class PerSize {
public:
    // The reference stays valid until the cache is forgotten, at a later call.
    template <class Make> Value& Get(int size, Make make) {
        auto found = values_.find(size);
        if (found == values_.end()) {
            // A 65th size empties the whole map, ending the references to all earlier sizes at
            // once.
            if (values_.size() >= kMaxSizes)
                values_.clear();
            found = values_.emplace(size, make()).first;
        }
        return found->second;
    }

private:
    static constexpr size_t kMaxSizes = 64;
    std::map<int, Value> values_;
};

} // namespace

QString LabelFontFamily() {
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("sans-serif");
    return family;
}

const QPainterPath& TextOutline(std::string_view cp1251, int pixelSize) {
    using Outlines = std::map<std::string, QPainterPath, std::less<>>;
    static PerSize<Outlines> cache;
    Outlines& outlines = cache.Get(pixelSize, [] { return Outlines(); });
    // std::less<> allows the lookup by view, so a std::string is built only for a new text. Map
    // nodes do not move: further texts of this size leave the returned reference valid.
    auto found = outlines.find(cp1251);
    if (found == outlines.end())
        found = outlines.emplace(std::string(cp1251), BuildOutline(cp1251, pixelSize)).first;
    return found->second;
}

const LetterMetrics& LetterMetrics::OfSize(int pointSize) {
    static PerSize<LetterMetrics> cache;
    return cache.Get(pointSize, [pointSize] { return LetterMetrics(pointSize); });
}

LetterMetrics::LetterMetrics(int pointSize) : font_(PlainFont()) {
    // Leaves padding_ at 0, which TextWidth takes as the mark of a size without measures.
    if (pointSize <= 0)
        return;
    font_.setPointSize(pointSize);
    const QFontMetricsF metrics(font_, &Device96());
    // A third of the em in 96-dpi pixels, both sides together: 27 points are 36 pixels and give
    // 12.
    padding_ = font_.pointSizeF() * 96 / 72 / 3;
    lineHeight_ = metrics.lineSpacing();
    for (int c = 32; c < 256; ++c) {
        const char byte = char(c);
        widths_[size_t(c)] = RoundHalfEven(
            metrics.horizontalAdvance(Unicode(std::string_view(&byte, 1))) + padding_);
    }
}

int LetterMetrics::TextWidth(std::string_view cp1251) const {
    if (cp1251.empty() || padding_ == 0)
        return 0;
    const QFontMetricsF metrics(font_, &Device96());
    return RoundHalfEven(metrics.horizontalAdvance(Unicode(cp1251)) + padding_);
}

} // namespace pelvar
