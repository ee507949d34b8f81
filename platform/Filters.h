#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <variant>
#include <vector>

namespace voltara {

/// How often the box blur is repeated; three times is close to a Gaussian.
enum class Quality { Low = 1, Medium = 2, High = 3 };

// Sizes and distances are in stage pixels, angles in degrees clockwise from the right; a colour carries its alpha.

struct Blur {
    QSizeF blur;
    Quality quality = Quality::Low;
    bool operator==(const Blur&) const = default;
};

struct Glow {
    QColor colour;
    QSizeF blur;
    double strength = 1;
    Quality quality = Quality::Low;
    bool inner = false;
    bool operator==(const Glow&) const = default;
};

struct DropShadow {
    double distance;
    double angle;
    QColor colour;
    QSizeF blur;
    double strength = 1;
    Quality quality = Quality::Low;
    bool operator==(const DropShadow&) const = default;
};

struct InnerBevel {
    double distance;
    double angle;
    QColor highlight;
    QColor shadow;
    QSizeF blur;
    double strength = 1;
    Quality quality = Quality::Low;
    bool operator==(const InnerBevel&) const = default;
};

using Filter = std::variant<Blur, Glow, DropShadow, InnerBevel>;
using Filters = std::vector<Filter>;

/// The colour 0xRRGGBB at the given opacity.
QColor colourOf(QRgb rgb, double alpha = 1);

/// How many device pixels the filters can spread beyond a picture that is painted at this scale.
int reachOf(const Filters& filters, double scale);

/// Applies the filters, in order, to a premultiplied image that has a clear margin of `reachOf` them.
void applyFilters(QImage& image, const Filters& filters, double scale);

} // namespace voltara
