#include "app/board/Selection.h"

#include "app/board/ComponentInfoPopup.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// Where the centre of the rotation control may be: on the stage, and clear of the tiles.
constexpr QRectF controlRoom(QPointF(176, 26), QPointF(958, 742));
constexpr double controlDistance = 28;

QPointF controlPositionBeside(const QRectF& body)
{
    const double above = body.top() - controlDistance;
    return {std::round(std::clamp(body.center().x(), controlRoom.left(), controlRoom.right())),
            std::round(above >= controlRoom.top() ? above : body.bottom() + controlDistance)};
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
    control->setPosition(controlPositionBeside(view_.viewOf(*selectedComponent_).bodyBounds()));
    control->part("infoBtn").listen(MouseEvent::DOWN, [this] { showComponentInfo(); });
    control->part("clockwiseBtn").listen(MouseEvent::DOWN, [this] { rotationAsked(*selectedComponent_, 90); });
    control->part("antiClockwiseBtn").listen(MouseEvent::DOWN, [this] { rotationAsked(*selectedComponent_, -90); });
    show(control, view_);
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
