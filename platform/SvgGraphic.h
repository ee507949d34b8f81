#pragma once

#include "platform/Drawing.h"

#include <QByteArray>

#include <optional>

namespace voltara {

/// The shapes of an SVG fragment. QtSvg reads it when it is first needed, and what it would paint is kept as a
/// drawing, which can be measured and hit exactly.
class SvgGraphic : public Graphic {
public:
    explicit SvgGraphic(QByteArray fragment) : fragment_(std::move(fragment)) {}

    QRectF bounds() const override { return drawing().bounds(); }
    bool contains(QPointF point) const override { return drawing().contains(point); }
    QRectF inkBounds() const override { return drawing().inkBounds(); }
    void paint(QPainter& painter) const override { drawing().paint(painter); }

private:
    const Drawing& drawing() const;

    mutable QByteArray fragment_;
    mutable std::optional<Drawing> drawing_;
};

} // namespace voltara
