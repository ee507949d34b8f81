#include "app/board/Conversions.h"
#include "app/board/Placement.h"
#include "app/board/model/Placing.h"
#include "tests/app/support/ComponentStates.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

#include <map>
#include <ranges>

namespace voltara {
namespace {

constexpr int leadWidth = 8;   ///< Anything thinner than this is a lead, not a body.
constexpr int ringRadius = 10; ///< A lead ends in a ring round its terminal.
constexpr int screwRadius = 7;
constexpr int overlapSide = 8;   ///< Bodies that share less than such a square look only touching.
constexpr int coveredScrew = 16; ///< Pixels of a screw that a body may hide with its soft edge.
constexpr std::array rotations{0, 90, 180, -90};

/// Where a picture paints at least half opaque, in its parent's whole pixels.
class Mask {
public:
    Mask() = default;
    Mask(QRect area) : area_(area), bits_(std::size_t(area.width()) * area.height()) {}

    QRect area() const { return area_; }
    bool at(int x, int y) const { return area_.contains(x, y) && bits_[index(x, y)]; }
    void set(int x, int y, bool on = true) { bits_[index(x, y)] = on; }
    bool operator==(const Mask&) const = default;

    /// Keeps only what a square of that side fits in whole.
    Mask opened(int side) const { return fitting(side).grown(side); }
    /// Keeps only the largest piece of those whose pixels touch at their sides.
    Mask largestPiece() const
    {
        Mask largest(area_);
        Mask seen(area_);
        int largestSize = 0;
        for (int y = area_.top(); y <= area_.bottom(); ++y)
            for (int x = area_.left(); x <= area_.right(); ++x) {
                if (!at(x, y) || seen.at(x, y))
                    continue;
                Mask piece(area_);
                int size = 0;
                std::vector<QPoint> todo{{x, y}};
                seen.set(x, y);
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    piece.set(p.x(), p.y());
                    ++size;
                    for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                        if (at(next.x(), next.y()) && !seen.at(next.x(), next.y())) {
                            seen.set(next.x(), next.y());
                            todo.push_back(next);
                        }
                }
                if (size > largestSize)
                    largest = std::move(piece), largestSize = size;
            }
        return largest;
    }
    /// Whether a square of that side fits in what both cover, the other shifted by `offset`.
    bool sharesSquare(const Mask& other, QPoint offset, int side) const
    {
        const QRect common = area_ & other.area_.translated(offset);
        if (common.width() < side || common.height() < side)
            return false;
        Mask both(common);
        for (int y = common.top(); y <= common.bottom(); ++y)
            for (int x = common.left(); x <= common.right(); ++x)
                both.set(x, y, at(x, y) && other.at(x - offset.x(), y - offset.y()));
        return both.fitting(side).any();
    }
    int countWithin(QPoint centre, int radius) const
    {
        int count = 0;
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                count += x * x + y * y <= radius * radius && at(centre.x() + x, centre.y() + y);
        return count;
    }
    void clearWithin(QPoint centre, int radius)
    {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius && area_.contains(centre + QPoint(x, y)))
                    set(centre.x() + x, centre.y() + y, false);
    }

private:
    std::size_t index(int x, int y) const
    {
        return std::size_t(y - area_.top()) * area_.width() + std::size_t(x - area_.left());
    }
    bool any() const { return std::ranges::find(bits_, true) != bits_.end(); }
    /// The top left corners of the squares that fit.
    Mask fitting(int side) const
    {
        Mask corners(area_);
        // Counts of set pixels above and to the left of each, the sums of a summed-area table.
        const int w = area_.width() + 1;
        std::vector<int> sums(std::size_t(w) * (area_.height() + 1));
        for (int y = 0; y < area_.height(); ++y)
            for (int x = 0; x < area_.width(); ++x)
                sums[(y + 1) * w + x + 1] = sums[y * w + x + 1] + sums[(y + 1) * w + x] - sums[y * w + x] +
                                            bits_[std::size_t(y) * area_.width() + x];
        for (int y = 0; y + side <= area_.height(); ++y)
            for (int x = 0; x + side <= area_.width(); ++x)
                if (sums[(y + side) * w + x + side] - sums[y * w + x + side] - sums[(y + side) * w + x] +
                        sums[y * w + x] ==
                    side * side)
                    corners.bits_[std::size_t(y) * area_.width() + x] = true;
        return corners;
    }
    Mask grown(int side) const
    {
        Mask grown(area_);
        for (int y = area_.top(); y <= area_.bottom(); ++y)
            for (int x = area_.left(); x <= area_.right(); ++x)
                if (at(x, y))
                    for (int dy = 0; dy < side; ++dy)
                        for (int dx = 0; dx < side; ++dx)
                            grown.set(x + dx, y + dy);
        return grown;
    }

    QRect area_;
    std::vector<bool> bits_;
};

/// What a component paints opaquely in the component view, with its first terminal at the origin.
Mask inkOf(const std::shared_ptr<ComponentView>& sprite)
{
    const QRect area = sprite->bounds().toAlignedRect();
    const QImage black = Scene::paintedOn(sprite, area, Qt::black);
    const QImage white = Scene::paintedOn(sprite, area, Qt::white);
    Mask ink(area);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ink.set(area.left() + x, area.top() + y, qGreen(white.pixel(x, y)) - qGreen(black.pixel(x, y)) < 128);
    return ink;
}

/// The body of a component as drawn in any of its states: the largest piece that it paints opaquely, less its
/// leads, their rings and the clips at their ends.
Mask bodyOf(const ComponentType& type, int rotation)
{
    const Workspace workspace;
    Mask body;
    for (const State state : statesOf(type)) {
        Component component(1, type);
        component.setRotation(rotation);
        component.setState(state);
        auto view = std::make_shared<ComponentView>(component, workspace);
        view->refresh();
        view->part("constructOutline").setVisible(false);
        Mask ink = inkOf(view);
        for (const AnchorPoint& point : component.points())
            ink.clearWithin(toQt(point.position).toPoint(), ringRadius);
        if (body.area().isNull())
            body = ink;
        else
            for (int y = body.area().top(); y <= body.area().bottom(); ++y)
                for (int x = body.area().left(); x <= body.area().right(); ++x)
                    body.set(x, y, body.at(x, y) || ink.at(x, y));
    }
    return body.opened(leadWidth).largestPiece();
}

class Neighbours : public testing::Test {
protected:
    static constexpr int row = 10, column = 11;
    static constexpr int reach = 5; ///< Holes from the first in each direction.

    Neighbours()
    {
        for (const ComponentType& type : catalogue().first(54))
            for (const int rotation : rotations) {
                Mask body = bodyOf(type, rotation);
                auto same = std::ranges::find(bodies_, body);
                if (same == bodies_.end())
                    same = bodies_.insert(bodies_.end(), std::move(body));
                bodyIndex_[{&type, rotation}] = int(same - bodies_.begin());
            }
    }

    /// Whether either body lies over the other's body or terminals, the second with its first terminal `offset`
    /// from the first's.
    bool picturesClash(const Component& first, const Component& second)
    {
        const QPoint offset = toQt(second.position() - first.position()).toPoint();
        const int a = bodyIndex_.at({&first.type(), first.rotation()});
        const int b = bodyIndex_.at({&second.type(), second.rotation()});
        const auto key = std::tuple(a, b, offset.x(), offset.y());
        if (const auto known = clashes_.find(key); known != clashes_.end())
            return known->second;
        const auto screwsCovered = [](const Mask& body, const Component& owner, const Component& other) {
            return std::ranges::any_of(other.points(), [&](const AnchorPoint& point) {
                const QPoint screw = toQt(point.position - owner.position()).toPoint();
                return body.countWithin(screw, screwRadius) > coveredScrew;
            });
        };
        const bool clash = bodies_[a].sharesSquare(bodies_[b], offset, overlapSide) ||
                           screwsCovered(bodies_[a], first, second) || screwsCovered(bodies_[b], second, first);
        return clashes_[key] = clash;
    }

    std::vector<Mask> bodies_;
    std::map<std::pair<const ComponentType*, int>, int> bodyIndex_;
    std::map<std::tuple<int, int, int, int>, bool> clashes_;
};

/// Places the first at a hole, and tries the second at every hole around it and every rotation.
class Trial {
public:
    Trial(const ComponentType& first, const ComponentType& second, Vec2 at)
        : first_(board_.createNewComponent(first)), second_(board_.createNewComponent(second))
    {
        first_.moveTo(at);
        findHolesUnderPoints(board_, first_);
        attachComponentToBoard(board_, first_);
        views_.emplace(&first_, std::make_unique<ComponentView>(first_, workspace_));
        views_.emplace(&second_, std::make_unique<ComponentView>(second_, workspace_));
        views_.at(&first_)->refresh();
    }

    const Component& first() const { return first_; }
    const Component& second() const { return second_; }
    bool accepts(Vec2 position, int rotation)
    {
        second_.setRotation(rotation);
        second_.moveTo(position);
        findHolesUnderPoints(board_, second_);
        views_.at(&second_)->refresh();
        return isComponentPositionValid(board_, second_, [this](const Component& component) -> const ComponentView& {
            return *views_.at(&component);
        });
    }

private:
    const Workspace workspace_;
    Board board_;
    Component& first_;
    Component& second_;
    std::map<const Component*, std::unique_ptr<ComponentView>> views_;
};

TEST_F(Neighbours, LookAsJoinedAsTheyAreWhereverTheRulesAcceptThem)
{
    const Vec2 at = firstHolePosition + Vec2{(column - 1) * holeSpacing, (row - 1) * holeSpacing};
    int accepted = 0;
    for (const ComponentType& first : catalogue().first(54))
        for (const ComponentType& second : catalogue().first(54)) {
            Trial trial(first, second, at);
            for (const int rotation : rotations)
                for (int down = -reach; down <= reach; ++down)
                    for (int across = -reach; across <= reach; ++across) {
                        const Vec2 offset{double(across * holeSpacing), double(down * holeSpacing)};
                        if (!trial.accepts(at + offset, rotation))
                            continue;
                        ++accepted;
                        EXPECT_FALSE(picturesClash(trial.first(), trial.second()))
                            << second.key << " at " << rotation << ", " << across << " holes across and " << down
                            << " down from " << first.key;
                    }
        }
    EXPECT_GT(accepted, 1'000'000);
}

TEST_F(Neighbours, ShareAHoleEndToEndAndAtRightAngles)
{
    const Vec2 at = firstHolePosition + Vec2{(column - 1) * holeSpacing, (row - 1) * holeSpacing};
    auto twoTerminals = catalogue().first(54) |
                        std::views::filter([](const ComponentType& type) { return type.layout.terminals.size() == 2; });
    for (const ComponentType& first : twoTerminals)
        for (const ComponentType& second : twoTerminals) {
            Trial trial(first, second, at);
            EXPECT_TRUE(trial.accepts(trial.first().point(2).position, 0)) << first.key << " then " << second.key;
        }
    for (const std::string_view key : {"heater", "buzzer", "lampClear5W", "resistor10Ohm"}) {
        Trial trial(*findComponentType(key), *findComponentType(key), at);
        for (const int rotation : {90, -90})
            EXPECT_TRUE(trial.accepts(trial.first().point(2).position, rotation)) << key << " at " << rotation;
    }
}

} // namespace
} // namespace voltara
