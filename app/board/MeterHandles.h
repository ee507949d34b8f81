#pragma once

#include "app/board/EditingTable.h"
#include "app/board/Gesture.h"

namespace voltara {

/// Drags a multimeter's body while constructing, and its probes in either mode.
class MeterHandles {
public:
    explicit MeterHandles(EditingTable table);

    /// Sent when a probe has left its hole, and when it has entered one.
    Signal<> probeMoved;

private:
    void multimeterPressed(MouseEvent& event);
    void startDraggingMultimeterBody(MultimeterView& view);
    void trashableMultimeterBodyMoved(MultimeterView& view);
    void trashableMultimeterBodyReleased(MultimeterView& view, bool trashed);
    void startDraggingMultimeterProbe(Multimeter& meter, AnchorPoint& probe);
    void moveMultimeterProbe(Multimeter& meter, AnchorPoint& probe, QPointF to);
    void attachProbeToBoard(Multimeter& meter, AnchorPoint& probe);

    EditingTable table_;
    Gesture gesture_;
    Subscription press_;
};

} // namespace voltara
