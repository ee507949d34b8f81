#include "app/board/Selection.h"

#include "app/board/ComponentInfoPopup.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// Where the centre of the rotation control may be: on the stage, and clear of the tiles.
constexpr QRectF controlRoom(QPointF(176, 26), QPointF(958, 742));
/// From the control's centre to the part beside it, above or below it, and to its left or right.
constexpr QPointF controlDistance(70, 30);
/// Room for a terminal's screw, where the first wire goes.
constexpr double screwRoom = 10;

/// The body as shown, with the screws of its terminals.
QRectF partBounds(const ComponentView& part)
{
    QRectF bounds = part.bodyBounds();
    for (const QPointF terminal : part.terminalPositions())
        bounds |= QRectF(terminal - QPointF(screwRoom, screwRoom), QSizeF(2 * screwRoom, 2 * screwRoom));
    return bounds;
}

/// Above the part, else below, to its right or to its left: the first side with room for the whole control.
QPointF controlPositionBeside(const QRectF& part)
{
    const QPointF centre(std::clamp(part.center().x(), controlRoom.left(), controlRoom.right()),
                         std::clamp(part.center().y(), controlRoom.top(), controlRoom.bottom()));
    const std::array sides{QPointF(centre.x(), part.top() - controlDistance.y()),
                           QPointF(centre.x(), part.bottom() + controlDistance.y()),
                           QPointF(part.right() + controlDistance.x(), centre.y()),
                           QPointF(part.left() - controlDistance.x(), centre.y())};
    const auto room = std::ranges::find_if(sides, [](QPointF side) { return controlRoom.contains(side); });
    const QPointF chosen = room != sides.end() ? *room : sides[0];
    return {std::round(chosen.x()), std::round(chosen.y())};
}

} // namespace

Selection::Selection(BoardView& view) : view_(view)
{
    removal_ = view.removing.connect([this](BoardItem& item) {
        if (&item == selectedComponent_)
            deselectCurrentlySelectedComponent();
    });
}

void Selection::select(Component& component)
{
    selectedComponent_ = &component;
    showRotationControl();
}

void Selection::deselectCurrentlySelectedComponent()
{
    selectedComponent_ = nullptr;
    if (const auto companion = std::exchange(companion_, nullptr))
        companion->removeFromParent();
}

void Selection::showRotationControl()
{
    auto control = std::make_shared<Picture>("RotationControl");
    control->part("infoBtn").listen(MouseEvent::DOWN, [this] { showComponentInfo(); });
    control->part("clockwiseBtn").listen(MouseEvent::DOWN, [this] { turn(90); });
    control->part("antiClockwiseBtn").listen(MouseEvent::DOWN, [this] { turn(-90); });
    show(control, view_);
    placeRotationControl();
}

void Selection::turn(int degrees)
{
    Component& component = *selectedComponent_;
    rotationAsked(component, degrees);
    if (selectedComponent_ == &component)
        placeRotationControl();
}

void Selection::placeRotationControl()
{
    companion_->setPosition(controlPositionBeside(partBounds(view_.viewOf(*selectedComponent_))));
}

void Selection::showComponentInfo()
{
    auto popup = std::make_shared<ComponentInfoPopup>(*selectedComponent_, view_.circuitBoard.bounds().top());
    popup->listen(MouseEvent::DOWN, [this] { showRotationControl(); });
    show(popup, *view_.stage());
}

void Selection::show(std::shared_ptr<Sprite> companion, Sprite& parent)
{
    parent.addChild(companion);
    if (const auto earlier = std::exchange(companion_, std::move(companion)))
        earlier->removeFromParent();
}

} // namespace voltara
