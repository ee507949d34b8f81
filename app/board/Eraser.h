#pragma once

#include "app/board/EditingTable.h"
#include "app/board/Gesture.h"

namespace voltara {

/// Removes everything that a rectangle, dragged out on the board, touches.
class Eraser {
public:
    explicit Eraser(EditingTable table);

    /// How the rectangle looks while it is dragged out.
    static SharedGraphic drawingOf(const QRectF& region, const Workspace& workspace);

private:
    void eraserDown(QPointF from);
    void drawEraserRegion(const QRectF& region);
    void eraserUp(const QRectF& region);
    std::vector<BoardItem*> objectsWithin(const QRectF& region) const;

    EditingTable table_;
    Sprite* eraserRegion_ = nullptr; ///< Only from the press to the release.
    Gesture gesture_;
    Subscription press_;
};

} // namespace voltara
