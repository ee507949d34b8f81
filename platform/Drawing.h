/*
 * Declares a graphic made of vector marks, which is built up by fill and stroke calls and then
 * read through the Graphic interface. The static functions cover the common case of a single
 * shape.
 */
#pragma once

#include "platform/Graphic.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

namespace voltara {

/// Vector shapes. One that is fully transparent paints nothing, but is measured and hit by the mouse.
class Drawing : public Graphic {
public:
    static std::shared_ptr<Drawing> rectangle(const QRectF& rect, const QBrush& brush);
    static std::shared_ptr<Drawing> filled(const QPainterPath& path, const QBrush& brush);
    static std::shared_ptr<Drawing> stroked(const QPainterPath& path, const QPen& pen);

    void fill(const QRectF& rect, const QBrush& brush);
    void fill(const QPainterPath& path, const QBrush& brush, const QTransform& transform = {}, double opacity = 1);
    void stroke(const QPainterPath& path, const QPen& pen, const QTransform& transform = {}, double opacity = 1);

    QRectF bounds() const override { return bounds_; }
    bool contains(QPointF point) const override;
    QRectF inkBounds() const override { return inkBounds_; }
    void paint(QPainter& painter) const override;

private:
    // One shape with either a brush or a pen, never both: fill sets no pen, and stroke sets no
    // brush. Shape and pen width are in the mark's own coordinates, before its transform.
    struct Mark {
        QPainterPath path;
        QBrush brush;
        QPen pen;
        QTransform transform;
        double opacity;

        QPainterPath outline() const;
        bool isVisible() const;
    };

    void add(Mark mark);

    // In painting order, so later marks cover earlier ones.
    std::vector<Mark> marks_;
    QRectF bounds_;
    QRectF inkBounds_;
};

} // namespace voltara
