#include "app/board/Selection.h"

#include "app/board/ComponentInfoPopup.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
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

/// A place for the control's centre against the part's frame.
struct Place {
    QPointF centre;
    bool slid; ///< Off the middle of its side.
};

/// Every place against the part's frame: above it, below it, to its right and to its left, first in the middle of
/// each side and then further along it, until the control only meets the corner. `control` is the control's extent
/// about its centre.
std::vector<Place> placesBeside(const QRectF& frame, const QRectF& control)
{
    const QPointF centre = frame.center();
    const std::array<QPointF, 4> middles{{{centre.x(), frame.top() - gap - control.bottom()},
                                          {centre.x(), frame.bottom() + gap - control.top()},
                                          {frame.right() + gap - control.left(), centre.y()},
                                          {frame.left() - gap - control.right(), centre.y()}}};
    const double furthestAcross = (frame.width() + control.width()) / 2;
    const double furthestDown = (frame.height() + control.height()) / 2;
    std::vector<Place> places;
    for (double slide = 0; slide <= std::max(furthestAcross, furthestDown); slide += slideStep)
        for (std::size_t side = 0; side < middles.size(); ++side) {
            const bool acrossTheTop = side < 2;
            if (slide > (acrossTheTop ? furthestAcross : furthestDown))
                continue;
            const QPointF along = acrossTheTop ? QPointF(slide, 0) : QPointF(0, slide);
            places.push_back({rounded(middles[side] + along), slide > 0});
            if (slide > 0)
                places.push_back({rounded(middles[side] - along), true});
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

/// What the control would hide at a place, and how it would lie by its part.
struct Cost {
    bool hidden = false;        ///< Off the stage, on the tiles or under what covers the board.
    bool away = false;          ///< Too far from the part's frame to be seen as the part's.
    bool nearerAnother = false; ///< Its centre lies nearer to another part's frame than to its own part's.
    int ownScrews = 0, screws = 0;
    double bodies = 0; ///< How much of other parts' frames it covers.

    bool hidesNothing() const { return !hidden && !away && !nearerAnother && !ownScrews && !screws && !bodies; }
    /// Where every place hides something, the better the smaller: the middle of a side, which plainly shows whose
    /// control it is, comes before a place further along; and of those, one on the part's own terminals is worst,
    /// then one on others' terminals, then one on others' bodies.
    auto rank(const Place& place) const
    {
        return std::tuple(hidden, away, place.slid, ownScrews, screws, bodies, nearerAnother);
    }
};

Cost costAt(QPointF place, const QRectF& frame, const QRectF& control, const Surroundings& around)
{
    const QRectF shown = control.translated(place);
    const auto count = [&](const std::vector<QRectF>& areas) {
        return int(std::ranges::count_if(areas, [&](const QRectF& area) { return area.intersects(shown); }));
    };
    const QRectF room = shown.adjusted(-clearance, -clearance, clearance, clearance);
    Cost cost{.hidden = !controlRoom.contains(place) ||
                        std::ranges::any_of(around.covered, [&](const QRectF& area) { return area.intersects(room); }),
              .away = distanceBetween(shown, frame) > furthestFromTheFrame,
              .ownScrews = count(around.ownScrews),
              .screws = count(around.screws)};
    for (const QRectF& other : around.otherFrames) {
        const QRectF overlap = other & shown;
        cost.bodies += overlap.width() * overlap.height();
        cost.nearerAnother = cost.nearerAnother || distanceTo(other, place) < distanceTo(frame, place);
    }
    return cost;
}

/// Always against the part: the first place beside it that hides nothing and lies nearer to it than to any other;
/// else the middle of the side that hides least, unless it would lie off the stage, on the tiles or under what
/// covers the board. Places against its frame come first, then those
/// against its frame and terminals together, which keep the control off the terminals where they stand out of the
/// frame.
QPointF controlPositionBeside(const QRectF& frame, const QRectF& control, const Surroundings& around)
{
    QRectF withTerminals = frame;
    for (const QRectF& screw : around.ownScrews)
        withTerminals |= screw;
    std::vector<Place> places = placesBeside(frame, control);
    std::ranges::copy(placesBeside(withTerminals, control), std::back_inserter(places));
    std::vector<Cost> costs;
    for (const Place& place : places)
        costs.push_back(costAt(place.centre, frame, control, around));
    if (const auto free = std::ranges::find_if(costs, &Cost::hidesNothing); free != costs.end())
        return places[std::size_t(free - costs.begin())].centre;
    std::size_t best = 0;
    for (std::size_t index = 1; index < places.size(); ++index)
        if (costs[index].rank(places[index]) < costs[best].rank(places[best]))
            best = index;
    return places[best].centre;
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
