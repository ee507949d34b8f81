/*
 * Lightens colours by way of hue, saturation and value, and sets sprites at whole pixels. The
 * conversions work in doubles, and the channels become whole numbers only at the end of toRgb().
 */
#include "Private/Classes/MarzelUI/MarzelUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace voltara::MarzelUtils {
namespace {

/// The hue is in degrees, below 360; the others run from 0 to 1.
struct Hsv {
    double hue, saturation, value;
};

// QColor keeps 16 bits a channel and rounds, so its conversions give colours that are one step off.

Hsv toHsv(QRgb colour)
{
    const double r = qRed(colour) / 255.0;
    const double g = qGreen(colour) / 255.0;
    const double b = qBlue(colour) / 255.0;
    const double value = std::max({r, g, b});
    const double spread = value - std::min({r, g, b});
    // Greys, black and white have no hue, and would divide by zero below.
    if (spread == 0)
        return {0, 0, value};
    // For 0x009FB1 blue is the largest, so the hue is 60 * (4 - 159 / 177), about 186. Reds that
    // lean to blue come out negative and are wrapped, which keeps the sector in toRgb() from 0 to
    // 5.
    const double hue = 60 * (r == value ? (g - b) / spread : g == value ? 2 + (b - r) / spread : 4 + (r - g) / spread);
    return {hue < 0 ? hue + 360 : hue, spread / value, value};
}

QRgb toRgb(Hsv colour)
{
    const auto [hue, s, v] = colour;
    const auto sector = std::size_t(hue / 60);
    const double f = hue / 60 - double(sector);
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    const std::array<double, 3> sectors[]{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto [r, g, b] = sectors[sector];
    return QRgb(r * 255) << 16 | QRgb(g * 255) << 8 | QRgb(b * 255);
}

} // namespace

QRgb lightenColour(QRgb colour)
{
    Hsv hsv = toHsv(colour);
    hsv.value = std::min(hsv.value + 0.2, 1.0);
    // A value of 0.7 becomes 0.9 and keeps its saturation; 0.9 stops at 1 and loses 0.3 of it.
    if (hsv.value == 1)
        hsv.saturation = std::max(hsv.saturation - 0.3, 0.0);
    return toRgb(hsv);
}

QColor borderColour()
{
    return colourOf(tileBGBorderColour, tileBGBorderAlpha);
}

double rounded(double value)
{
    // So -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

void centreOn(Sprite& sprite, QPointF point)
{
    const QPointF position = sprite.position() + point - sprite.bounds().center();
    sprite.setPosition(rounded(position.x()), rounded(position.y()));
}

} // namespace voltara::MarzelUtils
