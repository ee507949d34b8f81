#include "app/board/PointView.h"

#include "app/board/Conversions.h"

namespace voltara {

PointView::PointView(AnchorPoint& point, const Workspace& workspace)
    : Picture("AnchorPoint"), point_(point), workspace_(workspace)
{
    setMouseChildren(false);
    // A terminal cannot be dragged, and must not hide a wire's end in the same hole from the mouse.
    setMouseEnabled(point.associatedItem->isWire());
}

void PointView::refresh()
{
    const bool isNode =
        point_.onBoard && findNumberOfPointsInHole(*point_.hole) > getMaxNumberOfPointsBeforeConnectorDot(*point_.hole);
    setPosition(toQt(point_.position));
    gotoAndStop(!workspace_.isSchematic() ? "componentPoint" : isNode ? "schematicPointAsNode" : "schematicPoint");
}

} // namespace voltara
