#pragma once

#include "app/board/EditingTable.h"
#include "app/board/Gesture.h"

namespace voltara {

/// Takes components out of the menu, and selects, moves, turns and trashes those on the board.
class Placement {
public:
    explicit Placement(EditingTable table);

    /// Makes a component and starts to drag it. The mouse must be down.
    void pickupComponentFromLibrary(const ComponentType& type);

    /// Sent when a component has been made for a drag, and so counts against its limit.
    Signal<> pickedUp;

private:
    void componentPressed(Component& component);
    void startDraggingComponent(Component& component, QPointF dragPoint);
    void trashableComponentMoved(Component& component);
    void trashableComponentReleased(Component& component, bool trashed);
    void attemptRotateComponent(Component& component, int degrees);
    bool isComponentPositionValid(const Component& component);
    void attach(Component& component);
    void discard(Component& component);

    EditingTable table_;
    Gesture gesture_;
    std::vector<Subscription> listeners_;
};

using ViewOfComponent = std::function<const ComponentView&(const Component&)>;

/// The placement rules: whether the component may be attached where its points are. The room that each component
/// takes is read from its picture.
bool isComponentPositionValid(const Board& board, const Component& component, const ViewOfComponent& viewOf);

} // namespace voltara
