#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/Conversions.h"
#include "app/board/Placement.h"
#include "app/board/model/Placing.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <ranges>

namespace voltara {
namespace {

constexpr int leadWidth = 8;   ///< Anything thinner than this is a lead, not a body.
constexpr int ringRadius = 10; ///< A lead ends in a ring round its terminal.
constexpr int screwRadius = 7;
constexpr int overlapSide = 8;   ///< Bodies that share less than such a square look only touching.
constexpr int touching = 3;      ///< Pictures that share no hole and lie nearer than this look as if they touched.
constexpr int coveredScrew = 16; ///< Pixels of a screw that a body may hide with its soft edge.
constexpr std::array rotations{0, 90, 180, -90};
constexpr int terminalRadius = 9; ///< A terminal's ring, with the screw that shows through it.
constexpr int apart = 6;          ///< Pictures at least so far apart would never be taken for touching.

/// Where a picture paints at least half opaque, in its parent's whole pixels, with what the tests ask of that.
class Mask : public PixelMask {
public:
    using PixelMask::PixelMask;
    Mask(PixelMask mask) : PixelMask(std::move(mask)) {}

    /// Keeps only what a square of that side fits in whole.
    Mask opened(int side) const { return fitting(side).grown(side); }
    /// Keeps only the largest piece of those whose pixels touch at their sides.
    Mask largestPiece() const
    {
        Mask largest(area());
        Mask seen(area());
        int largestSize = 0;
        for (int y = area().top(); y <= area().bottom(); ++y)
            for (int x = area().left(); x <= area().right(); ++x) {
                if (!at(x, y) || seen.at(x, y))
                    continue;
                Mask piece(area());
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
        const QRect common = area() & other.area().translated(offset);
        Row column; // Where the rows so far, up to `side` of them, hold a run of `side` pixels.
        std::vector<Row> runs;
        for (int y = common.top(); y <= common.bottom(); ++y) {
            const Row both = row(y, common.left()) & other.row(y - offset.y(), common.left() - offset.x());
            Row run = both;
            for (int shift = 1; shift < side; ++shift)
                run &= both >> shift;
            runs.push_back(run);
            if (int(runs.size()) < side)
                continue;
            column.set();
            for (auto last = runs.end() - side; last != runs.end(); ++last)
                column &= *last;
            if (column.any())
                return true;
        }
        return false;
    }
    void clearWithin(QPoint centre, int radius) { setWithin(centre, radius, false); }

private:
    /// The top left corners of the squares that fit.
    Mask fitting(int side) const
    {
        Mask corners(area());
        for (int y = area().top(); y + side - 1 <= area().bottom(); ++y) {
            Row square;
            square.set();
            for (int dy = 0; dy < side; ++dy)
                for (int dx = 0; dx < side; ++dx)
                    square &= row(y + dy, area().left()) >> dx;
            corners.addToRow(y, square);
        }
        return corners;
    }
    Mask grown(int side) const
    {
        Mask grown(area());
        for (int y = area().top(); y <= area().bottom(); ++y)
            for (int dy = 0; dy < side && y + dy <= area().bottom(); ++dy)
                for (int dx = 0; dx < side; ++dx)
                    grown.addToRow(y + dy, row(y, area().left()) << dx);
        return grown;
    }
};

/// What a component paints opaquely in the component view, with its first terminal at the origin.
Mask inkOf(const std::shared_ptr<ComponentView>& sprite, QRect area)
{
    const QImage opacity = Scene::opacityOf(sprite, area);
    Mask ink(area);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ink.set(area.left() + x, area.top() + y, qGray(opacity.pixel(x, y)) > 127);
    return ink;
}

/// The body of a component as drawn in any of its states: the largest piece that it paints opaquely, less its
/// leads, their rings and the clips at their ends.
Mask bodyOf(const ComponentType& type, int rotation)
{
    const Workspace workspace;
    Mask body;
    for (const State state : type.states()) {
        Component component(1, type);
        component.setRotation(rotation);
        component.setState(state);
        auto view = std::make_shared<ComponentView>(component, workspace);
        view->refresh();
        view->part("constructOutline").setVisible(false);
        Mask ink = inkOf(view, view->bounds().toAlignedRect());
        for (const AnchorPoint& point : component.points())
            ink.clearWithin(toQt(point.position).toPoint(), ringRadius);
        if (body.area().isNull())
            body = ink;
        else
            body |= ink;
    }
    return body.opened(leadWidth).largestPiece();
}

/// All that a component draws at least half opaque in any of its states, in one view, and a terminal's ring round
/// each of its terminals, with its first terminal at the origin.
struct Drawing {
    Mask ink;
    Mask surroundings; ///< What lies nearer than `apart` to the ink.
    Mask touchingRoom; ///< What lies nearer than `touching` to the ink.
    std::vector<QPoint> terminals;

    bool operator==(const Drawing& other) const { return ink == other.ink && terminals == other.terminals; }
};

/// The views that parts are drawn in while they are placed. The schematic labels may lie over a neighbour.
constexpr std::array placingViews{View::Component, View::Schematic};

Drawing drawingOf(const ComponentType& type, int rotation, View view)
{
    Workspace workspace;
    workspace.constructView = view;
    workspace.schematicLabelsOn = false;
    std::list<Component> components;
    std::vector<std::shared_ptr<ComponentView>> views;
    for (const State state : type.states()) {
        Component& component = components.emplace_back(1, type);
        component.setRotation(rotation);
        component.setState(state);
        views.push_back(std::make_shared<ComponentView>(component, workspace));
        views.back()->refresh();
        views.back()->part("constructOutline").setVisible(false);
    }
    Drawing drawing;
    QRect area;
    for (const AnchorPoint& point : components.front().points()) {
        drawing.terminals.push_back(toQt(point.position).toPoint());
        area |= QRect(-terminalRadius, -terminalRadius, 2 * terminalRadius + 1, 2 * terminalRadius + 1)
                    .translated(drawing.terminals.back());
    }
    for (const auto& view : views)
        area |= view->bounds().toAlignedRect();
    drawing.ink = Mask(area);
    for (const auto& view : views)
        drawing.ink |= inkOf(view, area);
    for (const QPoint terminal : drawing.terminals)
        drawing.ink.setWithin(terminal, terminalRadius);
    drawing.surroundings = drawing.ink.grownBy(apart);
    drawing.touchingRoom = drawing.ink.grownBy(touching);
    return drawing;
}

bool contains(const std::vector<QPoint>& points, QPoint point)
{
    return std::ranges::find(points, point) != points.end();
}

/// How two drawings meet, the second with its first terminal `offset` from the first's.
struct Meeting {
    bool onTerminal = false; ///< Either lies on a terminal of the other's that it does not share.
    bool overlap = false;    ///< With no hole shared, they share a pixel.
    bool touch = false;      ///< With no hole shared, they lie nearer than `touching`.
    bool near = false;       ///< They lie nearer than `apart`.

    /// How they meet in one view or another.
    Meeting& operator|=(const Meeting& other)
    {
        onTerminal |= other.onTerminal, overlap |= other.overlap, touch |= other.touch, near |= other.near;
        return *this;
    }
};

Meeting meetingOf(const Drawing& first, const Drawing& second, QPoint offset)
{
    if (!first.surroundings.area().intersects(second.ink.area().translated(offset)))
        return {};
    const auto onTerminalOf = [](const Drawing& some, const Drawing& other, QPoint shift) {
        return std::ranges::any_of(other.terminals, [&](QPoint terminal) {
            terminal += shift;
            return !contains(some.terminals, terminal) && some.ink.countWithin(terminal, terminalRadius);
        });
    };
    const bool shareAHole = std::ranges::any_of(
        second.terminals, [&](QPoint terminal) { return contains(first.terminals, terminal + offset); });
    return {.onTerminal = onTerminalOf(first, second, offset) || onTerminalOf(second, first, -offset),
            .overlap = !shareAHole && first.ink.meets(second.ink, offset),
            .touch = !shareAHole && first.touchingRoom.meets(second.ink, offset),
            .near = first.surroundings.meets(second.ink, offset)};
}

/// All that the rules see of a type, at each rotation: its zones and footprint, and its terminals with their slots
/// and span.
struct RuleInputs {
    std::vector<std::vector<QRectF>> zones;
    std::vector<std::array<PixelMask, 2>> footprints;
    std::vector<std::vector<QPointF>> terminals;
    std::vector<std::vector<std::pair<Vec2, int>>> points;
    std::optional<std::array<int, 2>> span;
    bool isMultimeter = false;

    bool operator==(const RuleInputs&) const = default;
};

RuleInputs ruleInputsOf(const ComponentType& type)
{
    const Workspace workspace;
    Component component(1, type);
    ComponentView view(component, workspace);
    RuleInputs inputs{.span = type.layout.span, .isMultimeter = component.isMultimeter()};
    for (const int rotation : rotations) {
        component.setRotation(rotation);
        view.refresh();
        inputs.zones.push_back(view.exclusionZones());
        inputs.footprints.push_back(view.footprints());
        inputs.terminals.push_back(view.terminalPositions());
        inputs.points.emplace_back();
        for (const AnchorPoint& point : component.points())
            inputs.points.back().emplace_back(point.position, point.branchIndex);
    }
    return inputs;
}

class Neighbours : public testing::Test {
protected:
    /// Symbols differ by language, and parts are kept apart as they are drawn in it.
    explicit Neighbours(const QString& language = "en-GB") { DynamicLocale::setDefaultLang(language); }
    ~Neighbours() override { DynamicLocale::reset(); }

    static constexpr int row = 10, column = 11;
    static constexpr int reach = 5;               ///< Holes from the first in each direction.
    static constexpr int offsets = 2 * reach + 1; ///< Across and down.

    /// Whether either body lies over the other's body or terminals, the second with its first terminal `offset`
    /// from the first's.
    bool picturesClash(const Component& first, const Component& second)
    {
        const QPoint offset = toQt(second.position() - first.position()).toPoint();
        const int a = bodyIndex(first.type(), first.rotation());
        const int b = bodyIndex(second.type(), second.rotation());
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

    /// How the drawings of two types meet in either view, the second at `offset` from the first.
    Meeting meetingOf(const ComponentType& first, int firstRotation, const ComponentType& second, int rotation,
                      QPoint offset)
    {
        Meeting meeting;
        for (const View view : placingViews)
            meeting |= meetingIn(view, first, firstRotation, second, rotation, offset);
        return meeting;
    }

    /// Whether the rules accept the second beside the first, by its rotation and offset in holes. Types that the
    /// rules see alike are tried once.
    enum class Verdict { Accepted, RefusedForThePictures, RefusedForTheHoles };
    const std::vector<Verdict>& verdicts(const ComponentType& first, int firstRotation, const ComponentType& second);

private:
    static constexpr int maxDrawings = 54 * rotations.size();

    /// What is known of the drawings in one view.
    struct Drawings {
        std::vector<Drawing> all;
        std::map<std::pair<const ComponentType*, int>, int> index;
        std::vector<std::optional<Meeting>> meetings;
    };

    Meeting meetingIn(View view, const ComponentType& first, int firstRotation, const ComponentType& second,
                      int rotation, QPoint offset)
    {
        Drawings& drawings = drawings_[view == View::Schematic];
        const int a = drawingIndex(drawings, first, firstRotation, view);
        const int b = drawingIndex(drawings, second, rotation, view);
        const std::size_t key = (std::size_t(a) * maxDrawings + b) * offsets * offsets +
                                (offset.y() / holeSpacing + reach) * offsets + offset.x() / holeSpacing + reach;
        if (drawings.meetings.empty())
            drawings.meetings.resize(std::size_t(maxDrawings) * maxDrawings * offsets * offsets);
        if (!drawings.meetings[key])
            drawings.meetings[key] = voltara::meetingOf(drawings.all[a], drawings.all[b], offset);
        return *drawings.meetings[key];
    }

    int ruleInputsIndex(const ComponentType& type)
    {
        return indexOf(ruleInputs_, ruleInputsIndex_, &type, [&] { return ruleInputsOf(type); });
    }
    int bodyIndex(const ComponentType& type, int rotation)
    {
        return indexOf(bodies_, bodyIndex_, std::pair(&type, (rotation + 360) % 360),
                       [&] { return bodyOf(type, rotation); });
    }
    static int drawingIndex(Drawings& drawings, const ComponentType& type, int rotation, View view)
    {
        return indexOf(drawings.all, drawings.index, std::pair(&type, (rotation + 360) % 360),
                       [&] { return drawingOf(type, rotation, view); });
    }
    /// Equal pictures share one entry, so that what is known of one holds for the others.
    template <class T, class Key>
    static int indexOf(std::vector<T>& all, std::map<Key, int>& indices, const Key& key, const auto& make)
    {
        if (const auto known = indices.find(key); known != indices.end())
            return known->second;
        T made = make();
        auto same = std::ranges::find(all, made);
        if (same == all.end())
            same = all.insert(all.end(), std::move(made));
        return indices[key] = int(same - all.begin());
    }

    std::vector<Mask> bodies_;
    std::map<std::pair<const ComponentType*, int>, int> bodyIndex_;
    std::map<std::tuple<int, int, int, int>, bool> clashes_;
    std::array<Drawings, placingViews.size()> drawings_;
    std::vector<RuleInputs> ruleInputs_;
    std::map<const ComponentType*, int> ruleInputsIndex_;
    std::map<std::tuple<int, int, int>, std::vector<Verdict>> verdicts_;
};

/// Places the first at a hole, and tries the second at every hole around it and every rotation.
class Trial {
public:
    Trial(const ComponentType& first, const ComponentType& second, Vec2 at, int firstRotation = 0)
        : first_(board_.createNewComponent(first)), second_(board_.createNewComponent(second))
    {
        first_.setRotation(firstRotation);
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
    /// Whether it was refused only for the pictures: its holes are there and free for it.
    bool refusedForThePictures() const { return areComponentHolesValid(board_, second_); }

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

const std::vector<Neighbours::Verdict>& Neighbours::verdicts(const ComponentType& first, int firstRotation,
                                                             const ComponentType& second)
{
    const auto key = std::tuple(ruleInputsIndex(first), ruleInputsIndex(second), firstRotation);
    if (const auto known = verdicts_.find(key); known != verdicts_.end())
        return known->second;
    const Vec2 at = firstHolePosition + Vec2{(column - 1) * holeSpacing, (row - 1) * holeSpacing};
    Trial trial(first, second, at, firstRotation);
    std::vector<Verdict> found;
    for (const int rotation : rotations)
        for (int down = -reach; down <= reach; ++down)
            for (int across = -reach; across <= reach; ++across) {
                const Vec2 offset{double(across * holeSpacing), double(down * holeSpacing)};
                found.push_back(trial.accepts(at + offset, rotation) ? Verdict::Accepted
                                : trial.refusedForThePictures()      ? Verdict::RefusedForThePictures
                                                                     : Verdict::RefusedForTheHoles);
            }
    return verdicts_[key] = std::move(found);
}

/// Placements of one kind, and which pairs of types they come from.
struct Tally {
    int count = 0;
    std::map<std::pair<std::string_view, std::string_view>, int> byTypes;

    void add(const ComponentType& first, const ComponentType& second) { ++count, ++byTypes[{first.key, second.key}]; }
    friend std::ostream& operator<<(std::ostream& out, const Tally& tally)
    {
        for (const auto& [types, count] : tally.byTypes)
            out << "\n  " << types.second << " by " << types.first << ": " << count;
        return out;
    }
};

class NeighboursInEachLanguage : public Neighbours, public testing::WithParamInterface<const char*> {
protected:
    NeighboursInEachLanguage() : Neighbours(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Symbols, NeighboursInEachLanguage, testing::Values("en-GB", "de-DE", "en-US"));

TEST_P(NeighboursInEachLanguage, DrawNothingOnATerminalTheyDoNotShareNorNearAPartTheyShareNoHoleWithInEitherView)
{
    Tally onTerminal, overlap, touch, refusedApart;
    for (const ComponentType& first : catalogue().first(54))
        for (const ComponentType& second : catalogue().first(54))
            for (const int firstRotation : rotations) {
                auto verdict = verdicts(first, firstRotation, second).begin();
                for (const int rotation : rotations)
                    for (int down = -reach; down <= reach; ++down)
                        for (int across = -reach; across <= reach; ++across, ++verdict) {
                            const Meeting meeting =
                                meetingOf(first, firstRotation, second, rotation, QPoint(across, down) * holeSpacing);
                            const bool accepted = *verdict == Verdict::Accepted;
                            if (accepted && meeting.onTerminal)
                                onTerminal.add(first, second);
                            if (accepted && meeting.overlap)
                                overlap.add(first, second);
                            if (accepted && meeting.touch)
                                touch.add(first, second);
                            if (*verdict == Verdict::RefusedForThePictures && !meeting.near)
                                refusedApart.add(first, second);
                        }
            }
    EXPECT_EQ(onTerminal.count, 0) << onTerminal;
    EXPECT_EQ(overlap.count, 0) << overlap;
    EXPECT_EQ(touch.count, 0) << touch;
    // While the rules read only the zones, which are rectangles, 8,676 were refused so.
    EXPECT_EQ(refusedApart.count, 0) << refusedApart;
}

TEST(Neighbour, ThatSharesNoHoleIsKeptOnlyWhereTheDrawingsKeepApartInBothViews)
{
    struct Case {
        std::string_view first;
        int firstRotation;
        std::string_view second;
        int rotation;
        QPoint holes; ///< From the first's first terminal to the second's.
        bool accepted;
    };
    const Case cases[]{
        {"motor", 0, "motor", 180, {3, -1}, false},                    // Each can between the other's terminals.
        {"motor", 0, "motor", 180, {2, -1}, false},                    // The cans on each other.
        {"SPSTSwitch", 0, "capacitor1Farad", 0, {-1, -1}, false},      // The can on the plate.
        {"pushToMakeSwitch", 0, "pushToMakeSwitch", 0, {1, 1}, false}, // Corner on corner.
        {"resistor10Ohm", 0, "resistor10Ohm", 0, {0, -1}, true},       // In rows beside each other.
        // Symbols that would run into each other.
        {"buzzer", 0, "buzzer", 180, {3, -2}, false},             // Their bells as one.
        {"battery9V", 0, "capacitor500Micro", 0, {0, -1}, false}, // A plate on the battery's.
        {"motor", 0, "SPSTSwitch", 0, {0, 1}, false},             // The circle on the lever.
        {"motor", 0, "pushToMakeSwitch", 0, {0, 1}, false},       // The button through the circle.
        {"buzzer", 90, "motor", 90, {1, 1}, false},
        {"battery9V", 0, "capacitor500Micro", 0, {1, -1}, true}, // Apart in both views.
    };
    DynamicLocale::setDefaultLang("en-GB");
    const Vec2 at = firstHolePosition + Vec2{8 * holeSpacing, 8 * holeSpacing};
    for (const Case& c : cases) {
        Trial trial(*findComponentType(c.first), *findComponentType(c.second), at, c.firstRotation);
        EXPECT_EQ(trial.accepts(at + toVec2(QPointF(c.holes * holeSpacing)), c.rotation), c.accepted)
            << c.second << " turned " << c.rotation << " at " << c.holes.x() << ", " << c.holes.y() << " from "
            << c.first << " turned " << c.firstRotation;
    }
    DynamicLocale::reset();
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
