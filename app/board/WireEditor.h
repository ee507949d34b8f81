#pragma once

#include "app/board/EditingTable.h"
#include "app/board/Gesture.h"

namespace voltara {

/// Draws wires with the line tool, and drags them, whole or by an end, with the move tool.
class WireEditor {
public:
    explicit WireEditor(EditingTable table);

private:
    void boardHolePressedWithLineTool(QPointF mouse);
    void pointPressed(AnchorPoint& end);
    void linePressed(Wire& wire);

    void lift(Wire& wire);
    void stretch(AnchorPoint& end);
    void movePointWithCursor(AnchorPoint& end, QPointF mouse);
    void trashableLineMoved(Wire& wire);
    void drop(Wire& wire, bool trashed);

    EditingTable table_;
    Gesture gesture_;
    std::vector<Subscription> listeners_;
};

} // namespace voltara
