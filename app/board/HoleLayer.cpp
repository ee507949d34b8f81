/*
 * Keeps one picture for each hole of the board and switches it between a dim and a highlighted
 * frame, in the look of the current view. The list of highlighted holes lets a new highlight undo
 * just the last one. It points into `holes_`, which is filled in the constructor and must not grow
 * afterwards.
 */
#include "app/board/HoleLayer.h"

#include "app/board/Conversions.h"
#include "platform/Drawing.h"

#include <algorithm>

namespace voltara {

HoleLayer::HoleLayer(const Board& board, const Workspace& workspace) : workspace_(workspace)
{
    for (const BoardHole& hole : board.boardHoles()) {
        Picture& picture = holes_.emplace_back(Hole{add<Picture>("BoardHole")}).picture;
        picture.setPosition(toQt(hole.position()));
        // The layer's own transparent rectangle takes the presses, between the holes as well.
        picture.setInteractive(false);
    }
    constexpr double reach = holeSpacing / 2.0;
    const QRectF grid(toQt(firstHolePosition), toQt(lastHolePosition));
    setGraphic(Drawing::rectangle(grid.adjusted(-reach, -reach, reach, reach), Qt::transparent));
}

void HoleLayer::refresh()
{
    if (std::exchange(schematic_, workspace_.isSchematic()) == workspace_.isSchematic())
        return;
    highlighted_.clear();
    for (const Hole& hole : holes_)
        show(hole, false);
}

void HoleLayer::highlightRelevantHoles(std::span<const AnchorPoint> points)
{
    // Dimmed first, so that a hole in both the old and the new set ends up highlighted.
    for (const Hole* hole : std::exchange(highlighted_, {}))
        show(*hole, false);
    // Hole numbers must start at 1 and follow the order of boardHoles(): hole 1 is `holes_[0]`.
    for (const AnchorPoint& point : points)
        if (point.hole)
            show(*highlighted_.emplace_back(&holes_[point.hole->number - 1]), true);
}

void HoleLayer::keepClear(std::span<const QRectF> areas)
{
    for (Hole& hole : holes_) {
        // The areas must be in this layer's coordinates, as the pictures' positions are.
        const bool covered =
            std::ranges::any_of(areas, [&](const QRectF& area) { return area.contains(hole.picture.position()); });
        if (std::exchange(hole.covered, covered) != covered)
            show(hole, false);
    }
}

void HoleLayer::show(const Hole& hole, bool highlighted) const
{
    hole.picture.setVisible(highlighted || !hole.covered);
    if (schematic_)
        hole.picture.gotoAndStop(highlighted ? "schematicViewHighlight" : "schematicViewDim");
    else
        hole.picture.gotoAndStop(highlighted ? "componentViewHighlight" : "componentViewDim");
}

} // namespace voltara
