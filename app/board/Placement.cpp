/*
 * Takes a component through its drag: from the menu or the board, over the holes, and then to
 * being attached, put back or discarded. During the drag the sprite leads and the model follows;
 * the release judges the result and records it. Rotation pulls the points, judges and attaches in
 * the same way, without a drag. The placement rules at the end read the room that components take
 * from their pictures, so a picture must be refreshed before it is judged.
 */
#include "app/board/Placement.h"

#include "app/board/Conversions.h"
#include "app/board/Sounds.h"
#include "app/board/model/Placing.h"

#include <algorithm>

namespace voltara {

Placement::Placement(EditingTable table) : table_(std::move(table))
{
    listeners_.push_back(table_.view.componentHolder.on(MouseEvent::DOWN, [this](MouseEvent& event) {
        if (table_.workspace().isEditingWith(Tool::Move))
            componentPressed(viewUnder<ComponentView>(event)->component());
    }));
    listeners_.push_back(
        table_.view.holeHolder.on(MouseEvent::DOWN, [this] { table_.selection.deselectCurrentlySelectedComponent(); }));
    listeners_.push_back(table_.selection.rotationAsked.connect(
        [this](Component& component, int degrees) { attemptRotateComponent(component, degrees); }));
}

void Placement::pickupComponentFromLibrary(const ComponentType& type)
{
    table_.selection.deselectCurrentlySelectedComponent();
    Component& component = table_.board.createNewComponent(type);
    // The pickup point lands under the mouse: with the mouse at (300, 200) and a pickup of (40,
    // 10), the component goes to (260, 190).
    component.moveTo(toVec2(table_.stage().mousePosition()) - type.layout.pickup);
    pickedUp();
    startDraggingComponent(component, toQt(type.layout.pickup));
}

void Placement::componentPressed(Component& component)
{
    table_.selection.deselectCurrentlySelectedComponent();
    table_.view.bringToFront(component);
    // The component stays under the spot that was pressed, however far the first move goes.
    const QPointF dragPoint = table_.stage().mousePosition() - toQt(component.position());
    // A release without a move selects. The first move starts a carry on the same gesture, which
    // replaces these listeners, so the end of a drag does not come here.
    gesture_.followMouse(
        table_.stage(), [this, &component, dragPoint](QPointF) { startDraggingComponent(component, dragPoint); },
        [this, &component] { table_.selection.select(component); });
}

void Placement::startDraggingComponent(Component& component, QPointF dragPoint)
{
    component.pullPoints();
    table_.view.refresh();
    table_.view.showComponentOutlines(true);
    gesture_.carry(
        table_.tileRoot, table_.view.spriteOf(component), dragPoint,
        [this, &component] { trashableComponentMoved(component); },
        [this, &component](bool trashed) { trashableComponentReleased(component, trashed); });
    // The move that started this drag is already past, so its holes are highlighted now and not
    // only at the next one. A new component waits for its first move.
    if (component.hasBeenPlaced())
        trashableComponentMoved(component);
}

void Placement::trashableComponentMoved(Component& component)
{
    component.moveTo(toVec2(table_.view.spriteOf(component).position()));
    findHolesUnderPoints(table_.board, component);
    table_.view.holeHolder.highlightRelevantHoles(component.points());
}

void Placement::trashableComponentReleased(Component& component, bool trashed)
{
    table_.view.bringToFront(component);
    component.snap();
    // A valid place is taken. A bad one sends a component that was placed before back to its last
    // valid holes, while a new one is deleted, as is whatever was trashed.
    if (!trashed && isComponentPositionValid(component)) {
        attach(component);
    } else if (!trashed && component.hasBeenPlaced()) {
        component.recallLastValidHoles();
        component.snap();
        attach(component);
    } else {
        discard(component);
    }
    table_.finishEdit();
}

void Placement::attemptRotateComponent(Component& component, int degrees)
{
    const int before = component.rotation();
    component.pullPoints();
    // Tried on the model itself: a component at 90 that is asked to turn by -90 is set to 0,
    // judged, and set back to 90 if it does not fit.
    rotateComponent(table_.board, component, before + degrees);
    if (isComponentPositionValid(component)) {
        attachComponentToBoard(table_.board, component);
        table_.audio.play(sound::PopSound);
        table_.finishEdit();
    } else {
        rotateComponent(table_.board, component, before);
        component.pushPoints();
        // The check has drawn the refused rotation, so the picture must be brought back too.
        table_.view.refresh(component);
        table_.audio.play(sound::InvalidPositionWarningSound);
    }
}

/// Warns if it is not.
bool Placement::isComponentPositionValid(const Component& component)
{
    table_.view.refresh(component); // Its zones are parts of its picture.
    // Qualified, because the member of the same name hides the free function.
    const bool valid = voltara::isComponentPositionValid(
        table_.board, component,
        [this](const Component& other) -> const ComponentView& { return table_.view.viewOf(other); });
    if (!valid)
        table_.audio.play(sound::InvalidPositionWarningSound);
    return valid;
}

void Placement::attach(Component& component)
{
    attachComponentToBoard(table_.board, component);
    // Before the selection, which places its control by the bounds of this picture.
    table_.view.refresh(component);
    if (!component.isMultimeter())
        table_.selection.select(component);
    table_.audio.play(sound::PopSound);
}

void Placement::discard(Component& component)
{
    table_.board.deleteFromBoard(component);
    table_.audio.play(sound::InvalidPositionWarningSound);
}

bool isComponentPositionValid(const Board& board, const Component& component, const ViewOfComponent& viewOf)
{
    if (!areComponentHolesValid(board, component))
        return false;
    // For a multimeter only the holes count; its body may lie over other components.
    if (component.isMultimeter())
        return true;
    const ComponentView& view = viewOf(component);
    return std::ranges::none_of(board.components(), [&](const auto& other) {
        return other.get() != &component && view.isInTheWayOf(viewOf(*other));
    });
}

} // namespace voltara
