/*
 * Turns a press and drag on the circuit board into a rectangle, and at the release deletes the
 * multimeters, components and wires that it meets. The press adds the rectangle's sprite, each
 * move redraws it, and the release takes it away before the items are looked up. An edit is
 * recorded only if something was touched.
 */
#include "app/board/Eraser.h"

#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "platform/Drawing.h"

namespace voltara {
namespace {

/// At least one pixel each way, so that a click erases too.
QRectF regionBetween(QPointF from, QPointF to)
{
    // QRectF never counts an empty rectangle as intersecting, so a side of no length would meet
    // nothing. A drag from (50, 40) to (30, 40) gives the size (-20, 1), normalized to left 30,
    // top 40, width 20, height 1.
    const QPointF size = to - from;
    return QRectF(from, QSizeF(size.x() == 0 ? 1 : size.x(), size.y() == 0 ? 1 : size.y())).normalized();
}

} // namespace

Eraser::Eraser(EditingTable table) : table_(std::move(table))
{
    press_ =
        table_.view.circuitBoard.on(MouseEvent::DOWN, [this](MouseEvent& event) { eraserDown(event.stagePosition); });
}

void Eraser::eraserDown(QPointF from)
{
    table_.view.showComponentOutlines(true);
    // Over everything that the application shows, the menus included, for as long as the drag lasts.
    eraserRegion_ = &table_.tileRoot.parent()->add();
    eraserRegion_->setInteractive(false);
    drawEraserRegion(regionBetween(from, from));
    gesture_.followMouse(
        table_.stage(), [this, from](QPointF mouse) { drawEraserRegion(regionBetween(from, mouse)); },
        [this, from] { eraserUp(regionBetween(from, table_.stage().mousePosition())); });
}

SharedGraphic Eraser::drawingOf(const QRectF& region, const Workspace& workspace)
{
    const QRgb colour = workspace.isSchematic() ? 0x000000 : 0xFFFFFF;
    QPainterPath edge;
    // Half a pixel in, a line one pixel wide covers whole pixels: an edge at 30 is drawn from 30
    // to 31.
    edge.addRect(region.translated(0.5, 0.5));
    const auto drawing = Drawing::rectangle(region, colourOf(colour, 0.1));
    drawing->stroke(edge, QPen(colourOf(colour, 0.5), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    return drawing;
}

void Eraser::drawEraserRegion(const QRectF& region)
{
    eraserRegion_->setGraphic(drawingOf(region, table_.workspace()));
}

void Eraser::eraserUp(const QRectF& region)
{
    std::exchange(eraserRegion_, nullptr)->removeFromParent();
    // Needed here too, since finishEdit() is skipped when nothing was touched.
    table_.view.showComponentOutlines(false);
    // Collected in full first, because deleting changes the lists that the search walks.
    const std::vector<BoardItem*> touched = objectsWithin(region);
    for (BoardItem* item : touched)
        table_.board.deleteFromBoard(*item);
    if (!touched.empty())
        table_.finishEdit();
}

std::vector<BoardItem*> Eraser::objectsWithin(const QRectF& region) const
{
    const BoardView& view = table_.view;
    const auto touches = [&](const Sprite& sprite) { return sprite.stageBounds().intersects(region); };
    std::vector<BoardItem*> touched;
    // For a meter only the body counts: a rectangle over a probe or a lead alone leaves it.
    for (const auto& meter : table_.board.multimeters())
        if (touches(view.viewOf(*meter).body()))
            touched.push_back(meter.get());
    for (const auto& component : table_.board.components())
        if (view.viewOf(*component).isErasedBy(region))
            touched.push_back(component.get());
    for (const auto& wire : table_.board.wires())
        if (touches(view.viewOf(*wire).lineShape()))
            touched.push_back(wire.get());
    return touched;
}

} // namespace voltara
