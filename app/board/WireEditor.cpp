/*
 * Turns mouse presses on holes, wire ends and wires into gestures, and each gesture into a placed,
 * restored or deleted wire. A press on a wire or its end first lifts the wire out of its slots; a
 * new wire is in none yet. While the mouse moves, only positions and holes change. All gestures
 * end in `drop`, which alone decides what becomes of the wire.
 */
#include "app/board/WireEditor.h"

#include "app/board/Conversions.h"
#include "app/board/Sounds.h"
#include "app/board/model/Placing.h"
#include "app/board/model/Wiring.h"

namespace voltara {
namespace {

Wire& wireOf(const AnchorPoint& end)
{
    // The cast is unchecked, so the point must belong to a wire.
    return static_cast<Wire&>(*end.associatedItem);
}

} // namespace

WireEditor::WireEditor(EditingTable table) : table_(std::move(table))
{
    BoardView& view = table_.view;
    listeners_.push_back(view.holeHolder.on(MouseEvent::DOWN, [this](MouseEvent& event) {
        if (table_.workspace().isEditingWith(Tool::Line))
            boardHolePressedWithLineTool(event.stagePosition);
    }));
    listeners_.push_back(view.pointHolder.on(
        MouseEvent::DOWN, [this](MouseEvent& event) { pointPressed(viewUnder<PointView>(event)->point()); }));
    listeners_.push_back(view.wireHolder.on(
        MouseEvent::DOWN, [this](MouseEvent& event) { linePressed(viewUnder<WireView>(event)->wire()); }));
}

void WireEditor::boardHolePressedWithLineTool(QPointF mouse)
{
    // The dereference relies on `heldToHoles` giving a position on the grid, as `getNearestHole`
    // answers null elsewhere.
    BoardHole& hole = *table_.board.getNearestHole(heldToHoles(mouse));
    // Both ends start in the pressed hole, and the second is then stretched away from it.
    Wire& wire = table_.board.createNewLine(hole, hole);
    table_.view.refresh(wire);
    stretch(wire.point2());
}

void WireEditor::pointPressed(AnchorPoint& end)
{
    lift(wireOf(end));
    table_.view.refresh();
    stretch(end);
}

void WireEditor::linePressed(Wire& wire)
{
    lift(wire);
    // The offset is that of the mouse from the first end, which is the origin of the wire's
    // sprite.
    gesture_.carry(
        table_.tileRoot, table_.view.spriteOf(wire), table_.stage().mousePosition() - toQt(wire.point1().position),
        [this, &wire] { trashableLineMoved(wire); }, [this, &wire](bool trashed) { drop(wire, trashed); });
    table_.view.refresh();
}

void WireEditor::lift(Wire& wire)
{
    table_.selection.deselectCurrentlySelectedComponent();
    // Frees the slots but leaves `lastValidHole` alone, so `drop` can still send the wire back.
    wire.pullPoints();
    table_.view.bringToFront(wire);
}

void WireEditor::stretch(AnchorPoint& end)
{
    // Releasing a stretched end never counts as trashing, so here only an invalid position can
    // delete a wire, and only one that was never placed.
    gesture_.followMouse(
        table_.stage(), [this, &end](QPointF mouse) { movePointWithCursor(end, mouse); },
        [this, &end] { drop(wireOf(end), false); });
}

/// The stroke follows the mouse freely, while the end's hole keeps to the row or the column of the other end.
void WireEditor::movePointWithCursor(AnchorPoint& end, QPointF mouse)
{
    end.position = heldToHoles(mouse);
    end.hole = table_.board.getNearestHoleInLine(end.position, wireOf(end).otherEnd(end));
    table_.view.holeHolder.highlightRelevantHoles({&end, 1});
    table_.view.refresh(wireOf(end));
}

void WireEditor::trashableLineMoved(Wire& wire)
{
    // Measured before the loop, which moves the first end too. With the sprite at x 184 and that
    // end still at 144, both ends move by 40, and the next call starts from there.
    const Vec2 travel = toVec2(table_.view.spriteOf(wire).position()) - wire.point1().position;
    for (AnchorPoint& end : wire.points())
        end.position = end.position + travel;
    findHolesUnderPoints(table_.board, wire);
    table_.view.holeHolder.highlightRelevantHoles(wire.points());
}

void WireEditor::drop(Wire& wire, bool trashed)
{
    table_.view.bringToFront(wire);
    // Snapping reads the hole of each end, so it must be skipped if one is null. It also sets the
    // slots for the new direction before validity is judged.
    if (!wire.areAnyPointHolesNull())
        wire.snap();
    const bool valid = isLinePositionValid(table_.board, wire);
    // An invalid wire that has been placed before goes back to its last holes; a new one has none
    // and is deleted.
    if (trashed || !(valid || wire.hasBeenPlaced())) {
        // Destroys the wire, so `wire` must not be used after this.
        table_.board.deleteFromBoard(wire);
        table_.audio.play(sound::InvalidPositionWarningSound);
    } else {
        if (!valid)
            wire.recallLastValidHoles();
        attachLineToBoard(table_.board, wire);
        table_.audio.play(sound::PopSound);
    }
    table_.finishEdit();
}

} // namespace voltara
