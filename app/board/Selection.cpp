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
/// Between the control and what covers the board, as between it and the tiles.
constexpr double clearance = 16;
/// How far the control may move from beside the part to keep clear of what covers the board, and by what steps.
constexpr double furthestShift = 120;
constexpr double shiftStep = 10;

/// The screw under a terminal, with room round it.
QRectF screwAt(QPointF terminal)
{
    return {terminal - QPointF(screwRoom, screwRoom), QSizeF(2 * screwRoom, 2 * screwRoom)};
}

/// The body as shown, with the screws of its terminals.
QRectF partBounds(const ComponentView& part)
{
    QRectF bounds = part.bodyBounds();
    for (const QPointF terminal : part.terminalPositions())
        bounds |= screwAt(terminal);
    return bounds;
}

/// A place for the control beside the part, and the way out from the part there.
struct Side {
    QPointF place, outwards;
};

/// Above the part, below it, to its right and to its left: the order in which they are tried.
std::array<Side, 4> sidesOf(const QRectF& part)
{
    const QPointF centre(std::clamp(part.center().x(), controlRoom.left(), controlRoom.right()),
                         std::clamp(part.center().y(), controlRoom.top(), controlRoom.bottom()));
    return {{{{centre.x(), part.top() - controlDistance.y()}, {0, -1}},
             {{centre.x(), part.bottom() + controlDistance.y()}, {0, 1}},
             {{part.right() + controlDistance.x(), centre.y()}, {1, 0}},
             {{part.left() - controlDistance.x(), centre.y()}, {-1, 0}}}};
}

QPointF rounded(QPointF point)
{
    return {std::round(point.x()), std::round(point.y())};
}

/// What the control must keep clear of: where something covers the board, with room between, and the screws of
/// other parts' terminals, which it would hide.
struct Obstacles {
    std::vector<QRectF> covered, screws;
};

/// The first side with room for the whole control and clear of the obstacles; else the place nearest to a side, out
/// from the part or along it, that is so; else the same, clear only of what covers the board; else the first side
/// with room. `control` is the control's extent about its centre.
QPointF controlPositionBeside(const QRectF& part, const QRectF& control, const Obstacles& obstacles)
{
    const auto meets = [](const std::vector<QRectF>& areas, const QRectF& shown) {
        return std::ranges::any_of(areas, [&](const QRectF& area) { return area.intersects(shown); });
    };
    const auto isClear = [&](QPointF place, bool ofScrews) {
        const QRectF shown = control.translated(place);
        return controlRoom.contains(place) &&
               !meets(obstacles.covered, shown.adjusted(-clearance, -clearance, clearance, clearance)) &&
               !(ofScrews && meets(obstacles.screws, shown));
    };
    const std::array sides = sidesOf(part);
    for (const bool ofScrews : {true, false})
        for (double shift = 0; shift <= furthestShift; shift += shiftStep)
            for (const auto& [place, out] : sides)
                for (const QPointF way : {out, QPointF(out.y(), out.x()), QPointF(-out.y(), -out.x())})
                    if (const QPointF moved = place + way * shift; isClear(moved, ofScrews))
                        return rounded(moved);
    const auto room = std::ranges::find_if(sides, [](const Side& side) { return controlRoom.contains(side.place); });
    return rounded(room != sides.end() ? room->place : sides[0].place);
}

} // namespace

Selection::Selection(BoardView& view, std::function<std::vector<QRectF>()> coveredAreas)
    : view_(view), coveredAreas_(std::move(coveredAreas))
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

void Selection::keepClear()
{
    // The info popup lies over everything, menus included.
    if (companion_ && !dynamic_cast<ComponentInfoPopup*>(companion_.get()))
        placeRotationControl();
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
    Obstacles obstacles{.covered = coveredAreas_()};
    for (const auto& other : view_.board().components())
        if (other.get() != selectedComponent_)
            for (const QPointF terminal : view_.viewOf(*other).terminalPositions())
                obstacles.screws.push_back(screwAt(terminal));
    companion_->setPosition(
        controlPositionBeside(partBounds(view_.viewOf(*selectedComponent_)), companion_->localBounds(), obstacles));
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
