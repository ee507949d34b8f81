/*
 * Records fills and strokes as marks, and paints, measures and hit-tests them from that one list.
 * Each shape passes through add, which widens the bounds as it stores the mark, so asking for the
 * bounds later costs nothing.
 */
#include "platform/Drawing.h"

#include <QPainter>

#include <algorithm>

namespace voltara {

std::shared_ptr<Drawing> Drawing::rectangle(const QRectF& rect, const QBrush& brush)
{
    auto drawing = std::make_shared<Drawing>();
    drawing->fill(rect, brush);
    return drawing;
}

std::shared_ptr<Drawing> Drawing::filled(const QPainterPath& path, const QBrush& brush)
{
    auto drawing = std::make_shared<Drawing>();
    drawing->fill(path, brush);
    return drawing;
}

std::shared_ptr<Drawing> Drawing::stroked(const QPainterPath& path, const QPen& pen)
{
    auto drawing = std::make_shared<Drawing>();
    drawing->stroke(path, pen);
    return drawing;
}

void Drawing::fill(const QRectF& rect, const QBrush& brush)
{
    QPainterPath path;
    path.addRect(rect);
    fill(path, brush);
}

void Drawing::fill(const QPainterPath& path, const QBrush& brush, const QTransform& transform, double opacity)
{
    add({path, brush, Qt::NoPen, transform, opacity});
}

void Drawing::stroke(const QPainterPath& path, const QPen& pen, const QTransform& transform, double opacity)
{
    add({path, Qt::NoBrush, pen, transform, opacity});
}

void Drawing::add(Mark mark)
{
    const QRectF box = mark.outline().boundingRect();
    bounds_ |= box;
    // A transparent mark widens only the full bounds, so it can enlarge the mouse target without
    // counting as ink.
    if (mark.isVisible())
        inkBounds_ |= box;
    marks_.push_back(std::move(mark));
}

bool Drawing::contains(QPointF point) const
{
    // The box test comes first because outlines are built anew for each call, which is costly for
    // strokes.
    return bounds_.contains(point) &&
           std::ranges::any_of(marks_, [point](const Mark& mark) { return mark.outline().contains(point); });
}

void Drawing::paint(QPainter& painter) const
{
    const QTransform transform = painter.transform();
    const double opacity = painter.opacity();
    painter.save();
    for (const Mark& mark : marks_) {
        if (!mark.isVisible())
            continue;
        // The mark's own transform applies first, then the painter's. Opacities multiply: 0.5
        // within 0.5 gives 0.25.
        painter.setTransform(mark.transform * transform);
        painter.setOpacity(mark.opacity * opacity);
        painter.setPen(mark.pen);
        painter.setBrush(mark.brush);
        // A path that has been painted keeps some 3 KB of working data, so a copy is painted.
        QPainterPath copy;
        copy.addPath(mark.path);
        // A new path starts with the odd-even rule, which would leave holes in a shape meant for
        // winding fill.
        copy.setFillRule(mark.path.fillRule());
        painter.drawPath(copy);
    }
    painter.restore();
}

QPainterPath Drawing::Mark::outline() const
{
    if (pen.style() == Qt::NoPen)
        return transform.map(path);
    QPainterPathStroker stroker(pen);
    // Measures a dashed line as a solid one, so the mouse also hits it in the gaps.
    stroker.setDashPattern(Qt::SolidLine);
    return transform.map(stroker.createStroke(path));
}

bool Drawing::Mark::isVisible() const
{
    // A gradient counts as visible whatever its stops are, since its brush has no single colour to
    // test.
    const QBrush paint = pen.style() == Qt::NoPen ? brush : pen.brush();
    return opacity > 0 && (paint.gradient() || paint.color().alpha() > 0);
}

} // namespace voltara
