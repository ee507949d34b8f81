#pragma once

#include "platform/Sprite.h"

/// The toolkit's grid and look.
namespace voltara::MarzelUtils {

constexpr int tileWidthAndHeight = 97;
constexpr QRectF tileSquare{0, 0, tileWidthAndHeight, tileWidthAndHeight};
constexpr QRgb defaultBackgroundColour = 0x009FB1;

constexpr int tileBGBorderThickness = 2;
constexpr QRgb tileBGBorderColour = 0x000000;
constexpr double tileBGBorderAlpha = 0.1;

constexpr int layoutGridStartY = 26;
constexpr int layoutGridGutterSize = 6;
constexpr int layoutGridPitch = tileWidthAndHeight + layoutGridGutterSize;
constexpr std::size_t layoutGridMaxVerticalTiles = 7;

/// The light end of a gradient: brighter by a fifth, and paler too once it can be no brighter.
QRgb lightenColour(QRgb colour);

/// Of frames, dividers and plates.
QColor borderColour();

/// To the nearest whole number, halves upward.
double rounded(double value);

/// Centres the sprite's bounds on a point of its parent, at a whole pixel.
void centreOn(Sprite& sprite, QPointF point);

} // namespace voltara::MarzelUtils
