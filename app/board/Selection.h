#pragma once

#include "app/board/BoardView.h"

namespace voltara {

/// The component that was last touched, with its rotation control or, instead of that, its info popup.
class Selection {
public:
    /// `coveredAreas` tells where on the stage something lies over the board for a while, as open menus do.
    Selection(BoardView& view, std::function<std::vector<QRectF>()> coveredAreas);
    ~Selection() { deselectCurrentlySelectedComponent(); }

    /// Shows the rotation control against the component, clear of its terminals and, where there is room, of its
    /// neighbours, and keeps it there as it turns.
    void select(Component& component);
    void deselectCurrentlySelectedComponent();
    /// Moves the rotation control, if it shows, clear of what covers the board now.
    void keepClear();

    /// Sent when a rotation button is pressed, with the turn in degrees clockwise.
    Signal<Component&, int> rotationAsked;

private:
    void showRotationControl();
    void turn(int degrees);
    void placeRotationControl();
    void showComponentInfo();
    void show(std::shared_ptr<Sprite> companion, Sprite& parent);

    BoardView& view_;
    std::function<std::vector<QRectF>()> coveredAreas_;
    Component* selectedComponent_ = nullptr;
    std::shared_ptr<Sprite> companion_;
    Subscription removal_;
};

} // namespace voltara
