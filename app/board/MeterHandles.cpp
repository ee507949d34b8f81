/*
 * Sorts a press on a multimeter into a drag of its body or of one probe. The body is carried as a
 * sprite of its own while the model keeps its offset from the meter, so the probes stay where they
 * are. A probe leaves its hole at the press, follows the mouse within the area of the holes, and
 * enters the nearest hole at the release.
 */
#include "app/board/MeterHandles.h"

#include "app/board/Conversions.h"
#include "app/board/Sounds.h"

namespace voltara {

MeterHandles::MeterHandles(EditingTable table) : table_(std::move(table))
{
    press_ = table_.view.multimeterHolder.on(MouseEvent::DOWN, [this](MouseEvent& event) { multimeterPressed(event); });
}

void MeterHandles::multimeterPressed(MouseEvent& event)
{
    MultimeterView& view = *viewUnder<MultimeterView>(event);
    table_.selection.deselectCurrentlySelectedComponent();
    if (AnchorPoint* probe = view.pointOf(event.target()))
        startDraggingMultimeterProbe(view.meter(), *probe);
    else if (event.target()->name() == "bodyBtn")
        startDraggingMultimeterBody(view);
}

void MeterHandles::startDraggingMultimeterBody(MultimeterView& view)
{
    gesture_.carry(
        table_.tileRoot, view.body(), view.body().fromStage(table_.stage().mousePosition()),
        [this, &view] { trashableMultimeterBodyMoved(view); },
        [this, &view](bool trashed) { trashableMultimeterBodyReleased(view, trashed); });
    table_.stage().addChild(view.shared_from_this()); // The leads stay above the body.
}

void MeterHandles::trashableMultimeterBodyMoved(MultimeterView& view)
{
    // With the body at (400, 300) and the meter at (250, 180), the offset becomes (150, 120). The
    // refresh then draws the leads to the new place.
    view.meter().bodyOffset = toVec2(view.body().position()) - view.meter().position();
    view.refresh();
}

void MeterHandles::trashableMultimeterBodyReleased(MultimeterView& view, bool trashed)
{
    // The body returns to the bottom of its own picture, below the leads and probes, before the
    // meter may be deleted.
    view.addChildAt(view.body().shared_from_this(), 0);
    table_.view.bringToFront(view.meter());
    if (trashed) {
        table_.board.deleteFromBoard(view.meter());
        table_.audio.play(sound::InvalidPositionWarningSound);
    }
    table_.finishEdit();
}

void MeterHandles::startDraggingMultimeterProbe(Multimeter& meter, AnchorPoint& probe)
{
    table_.view.bringToFront(meter);
    removePointFromHoleBranch(probe);
    probeMoved();
    // A probe at (100, 200) that is pressed at (103, 196) has the offset (-3, 4), and so does not
    // jump to the mouse.
    const QPointF offset = toQt(probe.position) - table_.stage().mousePosition();
    gesture_.followMouse(
        table_.stage(),
        [this, &meter, &probe, offset](QPointF mouse) { moveMultimeterProbe(meter, probe, mouse + offset); },
        [this, &meter, &probe] { attachProbeToBoard(meter, probe); });
}

void MeterHandles::moveMultimeterProbe(Multimeter& meter, AnchorPoint& probe, QPointF to)
{
    meter.moveProbeTo(probe, heldToHoles(to));
    // Only noted here; the probe joins the hole's branch at the release.
    probe.hole = table_.board.getNearestHole(probe.position);
    table_.view.holeHolder.highlightRelevantHoles({&probe, 1});
    table_.view.refresh(meter);
}

void MeterHandles::attachProbeToBoard(Multimeter& meter, AnchorPoint& probe)
{
    meter.moveProbeTo(probe, probe.hole->position());
    addPointToHoleBranch(probe);
    table_.audio.play(sound::PopSound);
    probeMoved();
    table_.finishEdit();
}

} // namespace voltara
