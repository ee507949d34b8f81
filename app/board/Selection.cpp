#include "app/board/Selection.h"

#include "app/board/ComponentInfoPopup.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace voltara {
namespace {

/// Where the centre of the rotation control may be: on the stage, and clear of the tiles.
constexpr QRectF controlRoom(QPointF(176, 26), QPointF(958, 742));
/// Between the control and the part's frame, so that it plainly belongs to that part.
constexpr double gap = 4;
/// The furthest that the control may lie from the part's frame, where it keeps off terminals that stand out of it.
constexpr double furthestFromTheFrame = 16;
/// Room for a terminal's screw, where the first wire goes.
constexpr double screwRoom = 10;
/// Between the control and what covers the board, as between it and the tiles.
constexpr double clearance = 16;
/// By what steps the control slides along a side of the part, to find room.
constexpr double slideStep = 10;

/// The screw under a terminal, with room round it.
QRectF screwAt(QPointF terminal)
{
    return {terminal - QPointF(screwRoom, screwRoom), QSizeF(2 * screwRoom, 2 * screwRoom)};
}

QPointF rounded(QPointF point)
{
    return {std::round(point.x()), std::round(point.y())};
}

double distanceBetween(const QRectF& a, const QRectF& b)
{
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(across, down);
}

double distanceTo(const QRectF& area, QPointF point)
{
    return distanceBetween(area, QRectF(point, QSizeF()));
}

/// Every place for the control's centre against the part's frame: above it, below it, to its right and to its
/// left, first in the middle of each side and then further along it, until the control only meets the corner.
/// `control` is the control's extent about its centre.
std::vector<QPointF> placesBeside(const QRectF& frame, const QRectF& control)
{
    const QPointF centre = frame.center();
    const std::array<QPointF, 4> middles{{{centre.x(), frame.top() - gap - control.bottom()},
                                          {centre.x(), frame.bottom() + gap - control.top()},
                                          {frame.right() + gap - control.left(), centre.y()},
                                          {frame.left() - gap - control.right(), centre.y()}}};
    const double furthestAcross = (frame.width() + control.width()) / 2;
    const double furthestDown = (frame.height() + control.height()) / 2;
    std::vector<QPointF> places;
    for (double slide = 0; slide <= std::max(furthestAcross, furthestDown); slide += slideStep)
        for (std::size_t side = 0; side < middles.size(); ++side) {
            const bool acrossTheTop = side < 2;
            if (slide > (acrossTheTop ? furthestAcross : furthestDown))
                continue;
            const QPointF along = acrossTheTop ? QPointF(slide, 0) : QPointF(0, slide);
            places.push_back(rounded(middles[side] + along));
            if (slide > 0)
                places.push_back(rounded(middles[side] - along));
        }
    return places;
}

/// What lies round the part that the control should not hide.
struct Surroundings {
    std::vector<QRectF> covered;     ///< Where something covers the board, as open menus do.
    std::vector<QRectF> ownScrews;   ///< The screws of the part's own terminals, where wires go.
    std::vector<QRectF> screws;      ///< The screws of other parts' terminals, which would look unjoined.
    std::vector<QRectF> otherFrames; ///< The frames of the other parts.
};

/// How much the control would hide at a place, and how far it would lie from its part, the worse the greater:
/// whether it lies off the stage, on the tiles or under what covers the board; whether it lies away from the part's
/// frame, or nearer to another part; how many of the part's own terminals, then of others' terminals it covers; and
/// how much of others' bodies.
using Cost = std::tuple<bool, bool, bool, int, int, double>;

Cost costAt(QPointF place, const QRectF& frame, const QRectF& control, const Surroundings& around)
{
    const QRectF shown = control.translated(place);
    const auto count = [&](const std::vector<QRectF>& areas) {
        return int(std::ranges::count_if(areas, [&](const QRectF& area) { return area.intersects(shown); }));
    };
    const QRectF room = shown.adjusted(-clearance, -clearance, clearance, clearance);
    const bool hidden = !controlRoom.contains(place) ||
                        std::ranges::any_of(around.covered, [&](const QRectF& area) { return area.intersects(room); });
    double bodies = 0;
    bool nearerAnother = false;
    for (const QRectF& other : around.otherFrames) {
        const QRectF overlap = other & shown;
        bodies += overlap.width() * overlap.height();
        nearerAnother = nearerAnother || distanceTo(other, place) < distanceTo(frame, place);
    }
    const bool away = distanceBetween(shown, frame) > furthestFromTheFrame;
    return {hidden, away, nearerAnother, count(around.ownScrews), count(around.screws), bodies};
}

/// Always against the part: the first place beside it that hides nothing, else the one that hides least. Places
/// against its frame come first, then those against its frame and terminals together, which keep the control off
/// the terminals where they stand out of the frame.
QPointF controlPositionBeside(const QRectF& frame, const QRectF& control, const Surroundings& around)
{
    QRectF withTerminals = frame;
    for (const QRectF& screw : around.ownScrews)
        withTerminals |= screw;
    std::vector<QPointF> places = placesBeside(frame, control);
    std::ranges::copy(placesBeside(withTerminals, control), std::back_inserter(places));
    return *std::ranges::min_element(places, std::less{},
                                     [&](QPointF place) { return costAt(place, frame, control, around); });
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
    const ComponentView& part = view_.viewOf(*selectedComponent_);
    Surroundings around{.covered = coveredAreas_()};
    for (const QPointF terminal : part.terminalPositions())
        around.ownScrews.push_back(screwAt(terminal));
    for (const auto& other : view_.board().components())
        if (other.get() != selectedComponent_) {
            const ComponentView& neighbour = view_.viewOf(*other);
            around.otherFrames.push_back(neighbour.bodyBounds());
            for (const QPointF terminal : neighbour.terminalPositions())
                around.screws.push_back(screwAt(terminal));
        }
    companion_->setPosition(controlPositionBeside(part.bodyBounds(), companion_->localBounds(), around));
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
