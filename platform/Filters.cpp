/*
 * Filters a premultiplied 32-bit image in place. Each `apply` first copies one channel into a
 * float `Plane` and blurs it there. `repaint` can then overwrite the image while its lambda still
 * reads the old coverage. The paint goes under the picture through `beneath` or onto it through
 * `atop`, and both expect premultiplied colours. Callers size the image with `reachOf` before they
 * paint, then hand it to `applyFilters`.
 */
#include "platform/Filters.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace voltara {
namespace {

/// One channel of an image, from 0 to 1, and 0 all round it.
class Plane {
public:
    static constexpr int alphaShift = 24;

    explicit Plane(const QImage& image, int shift = alphaShift)
        : width_(image.width()), height_(image.height()), values_(std::size_t(width_) * std::size_t(height_))
    {
        // Reads the image as one unbroken run of pixels, which needs a format of 32 bits per
        // pixel, whose rows have no padding.
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        std::transform(pixels, pixels + values_.size(), values_.begin(),
                       [shift](QRgb pixel) { return float((pixel >> shift) & 0xFF) / 255; });
    }

    float at(QPoint p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < width_ && p.y() < height_ ? values_[p.y() * width_ + p.x()] : 0;
    }

    Plane& blur(QSizeF size, Quality quality)
    {
        for (int pass = 0; pass < int(quality); ++pass) {
            // Rows first, then columns: a box blur splits into two passes along lines, so the cost
            // does not grow with the size of the box.
            blurLines(height_, width_, width_, 1, float(size.width()));
            blurLines(width_, 1, height_, width_, float(size.height()));
        }
        return *this;
    }

private:
    /// A box of any width: whole neighbours count fully, and the two at its ends by the share that it covers.
    void blurLines(int lines, int lineStep, int length, int step, float box)
    {
        // A box of one pixel or less covers no neighbours, so the values stay as they are.
        if (box <= 1)
            return;
        // A box of 4 leaves 1.5 on either side of the middle: `whole` is 1 and `share` 0.5, so the
        // weights are 0.5, 1, 1, 1, 0.5 and add up to 4.
        const int whole = int((box - 1) / 2);
        const float share = (box - 1) / 2 - float(whole);
        // The line is copied because its values are overwritten while later ones still need the
        // old ones. The zeros at both ends let the window run over the edge without a check.
        std::vector<float> padded(length + 2 * (whole + 1));
        float* source = padded.data() + whole + 1;
        for (int line = 0; line < lines; ++line) {
            float* values = &values_[std::size_t(line) * lineStep];
            for (std::ptrdiff_t i = 0; i < length; ++i)
                source[i] = values[i * step];
            // Starts one step early, without `source[whole]`, which the first turn of the loop
            // adds.
            float sum = std::accumulate(source, source + whole, 0.F);
            for (std::ptrdiff_t i = 0; i < length; ++i) {
                sum += source[i + whole] - source[i - whole - 1];
                values[i * step] = (sum + share * (source[i - whole - 1] + source[i + whole + 1])) / box;
            }
        }
    }

    int width_;
    int height_;
    std::vector<float> values_;
};

int byteOf(float value)
{
    // Clamping matters here, since a strength above 1 or a rounding error in a blur can lead
    // outside the range.
    return int(std::clamp(value, 0.F, 1.F) * 255 + 0.5F);
}

/// All four channels times `factor` / 255, two at a time.
QRgb scaled(QRgb pixel, int factor)
{
    // Each channel gets 16 bits to itself, so `factor` must be from 0 to 255: 255 * 255 + 128
    // still fits. Adding 128 and then the high byte gives a rounded division by 255, as in 200 *
    // 128 / 255 = 100.
    const auto pair = [factor](QRgb channels) {
        const QRgb product = (channels & 0x00FF00FF) * QRgb(factor) + 0x00800080;
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

QRgb beneath(QRgb pixel, QRgb paint)
{
    return pixel + scaled(paint, 255 - qAlpha(pixel));
}

QRgb atop(QRgb pixel, QRgb paint)
{
    // The pixel keeps its alpha, so paint never leaves the picture: an alpha of 100 under paint of
    // alpha 51 gives 20 + 80.
    return scaled(paint, qAlpha(pixel)) + scaled(pixel, 255 - qAlpha(paint));
}

QPoint offsetOf(double distance, double angle)
{
    // The y axis points down, so 90 degrees leads downwards. The result is rounded to whole
    // pixels.
    return (QPointF(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle))) * distance).toPoint();
}

template <class Recolour>
void repaint(QImage& image, Recolour recolour)
{
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    const QSize size = image.size();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x, ++pixel)
            *pixel = recolour(*pixel, QPoint(x, y));
}

void apply(QImage& image, const Blur& filter, double scale)
{
    for (const int shift : {0, 8, 16, Plane::alphaShift}) {
        Plane channel(image, shift);
        channel.blur(filter.blur * scale, filter.quality);
        repaint(image, [&](QRgb pixel, QPoint p) {
            return (pixel & ~(0xFFU << shift)) | QRgb(byteOf(channel.at(p))) << shift;
        });
    }
}

void apply(QImage& image, const DropShadow& filter, double scale)
{
    Plane cover(image);
    cover.blur(filter.blur * scale, filter.quality);
    const QPoint offset = offsetOf(filter.distance * scale, filter.angle);
    const QRgb paint = qPremultiply(filter.colour.rgba());
    repaint(image, [&](QRgb pixel, QPoint p) {
        // Looks back by the offset, since the shadow at `p` is cast by what lies at `p - offset`.
        return beneath(pixel, scaled(paint, byteOf(cover.at(p - offset) * float(filter.strength))));
    });
}

void apply(QImage& image, const Glow& filter, double scale)
{
    // An outer glow is a shadow that falls straight down, at no distance.
    if (!filter.inner)
        return apply(image, DropShadow{0, 0, filter.colour, filter.blur, filter.strength, filter.quality}, scale);
    Plane cover(image);
    cover.blur(filter.blur * scale, filter.quality);
    const QRgb paint = qPremultiply(filter.colour.rgba());
    repaint(image, [&](QRgb pixel, QPoint p) {
        // The inverted cover is strongest near the edges, where the blur has mixed in the
        // emptiness outside.
        return atop(pixel, scaled(paint, byteOf((1 - cover.at(p)) * float(filter.strength))));
    });
}

void apply(QImage& image, const InnerBevel& filter, double scale)
{
    Plane cover(image);
    cover.blur(filter.blur * scale, filter.quality);
    const QPoint offset = offsetOf(filter.distance * scale, filter.angle);
    const QRgb highlight = qPremultiply(filter.highlight.rgba());
    const QRgb shadow = qPremultiply(filter.shadow.rgba());
    repaint(image, [&](QRgb pixel, QPoint p) {
        // Compares the cover on both sides of the pixel. At 45 degrees the offset points down and
        // right, so the top left edge rises and gets the highlight. Flat areas have no slope and
        // stay unchanged.
        const float slope = (cover.at(p + offset) - cover.at(p - offset)) * float(filter.strength);
        return atop(pixel, scaled(slope > 0 ? highlight : shadow, byteOf(std::abs(slope))));
    });
}

} // namespace

QColor colourOf(QRgb rgb, double alpha)
{
    QColor colour(rgb);
    colour.setAlphaF(float(alpha));
    return colour;
}

int reachOf(const Filters& filters, double scale)
{
    // Each pass spreads by half a box. A shadow with a blur of 8 by 4, medium quality and distance
    // 3 reaches 4 * 2 + 3 = 11, or 22 at scale 2.
    const auto spread = [](const auto& f) { return std::max(f.blur.width(), f.blur.height()) / 2 * int(f.quality); };
    double reach = 0;
    for (const Filter& filter : filters) {
        reach += std::visit(spread, filter);
        if (const auto* shadow = std::get_if<DropShadow>(&filter))
            reach += shadow->distance;
    }
    return qCeil(reach * scale);
}

void applyFilters(QImage& image, const Filters& filters, double scale)
{
    for (const Filter& filter : filters)
        std::visit([&](const auto& f) { apply(image, f, scale); }, filter);
}

} // namespace voltara
