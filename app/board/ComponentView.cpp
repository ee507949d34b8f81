/*
 * Draws one component and works out where that drawing lies, for placing and erasing. The
 * constructor finds or adds the parts; refresh then carries position, state, view, damage and
 * controls over to them, and has to run again after the model or the workspace changes. Geometry
 * comes from two sources: the view as it stands now, and cached footprints, which are painted from
 * temporary components and shifted to the model's position. isInTheWayOf uses footprints alone for
 * parts without a common hole, and adds zones and screws for parts that have one.
 */
#include "app/board/ComponentView.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/Conversions.h"
#include "platform/Compositor.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

namespace voltara {
namespace {

// Indexed by the numeric value of State in refresh, so the order has to follow that enumeration.
constexpr std::array<std::string_view, 10> stateFrames{"",   "disconnected", "connected", "open",      "closed",
                                                       "up", "down",         "position1", "position2", "position3"};
constexpr std::array<std::string_view, 4> runModeControls{"switchButton", "switchBtnUp", "switchBtnDown", "dial"};
constexpr std::array<std::string_view, 3> zoneParts{"exclusionZone", "exclusionZone2", "exclusionZone3"};

constexpr int labelLineHeight = 19;
constexpr double screwRadius = 7; ///< Of the screw that the board draws under each terminal.
constexpr int ringRadius = 9;     ///< Of a terminal's steel ring, with the screw that shows through it.
/// Drawings nearer than this would look touching: two parts that share no hole keep at least so far apart.
constexpr int gapBetweenParts = 4;
constexpr auto COMMA_SPACE_CHARS = ", ";
constexpr auto NEW_LINE_ENTITY = "\n";

/// How a label stays upright, by the component's clockwise quarter turns.
struct LabelTurn {
    Vec2 LabelPositions::*position;
    Qt::AlignmentFlag align;
    int shift; ///< Which way further lines move it, to keep it centred beside the symbol.
};
// Indexed by quarterTurns. One clockwise turn takes the position called rotation270 and three take
// rotation90, so the names run against the index.
constexpr std::array<LabelTurn, 4> labelTurns{{{&LabelPositions::rotation0, Qt::AlignHCenter, 0},
                                               {&LabelPositions::rotation270, Qt::AlignLeft, -1},
                                               {&LabelPositions::rotation180, Qt::AlignHCenter, 0},
                                               {&LabelPositions::rotation90, Qt::AlignRight, 1}}};

bool isOperatedByItsButton(const Component& component)
{
    // A blown supply is no longer operable, while the switches and push buttons here stay so
    // whatever their damage.
    return (component.isPowerSupply() && !component.hasBlown) || component.isPushButton() ||
           component.family() == Family::SPSTSwitch || component.family() == Family::SPDTSwitch;
}

/// The others have a whole wreck to show instead.
bool showsDamageOverItsGraphic(Family family)
{
    return family == Family::Resistor || family == Family::Capacitor || family == Family::Relay ||
           family == Family::Motor;
}

/// The frame of the symbols that the user's school books have.
std::string_view symbolFrame()
{
    // Languages other than British English and German get the "us" frame.
    return DynamicLocale::getDefaultLang() == "en-GB" ? "gb" : DynamicLocale::isGerman() ? "de" : "us";
}

/// What the footprint of a type is made from, in one view.
struct Footprint {
    PixelMask drawing; ///< With its first terminal at the origin.
    PixelMask grown;   ///< The drawing and all that lies nearer than `gapBetweenParts` to it.
};

/// The views that a part is drawn in while parts are placed; its label aside, which may lie over a neighbour.
constexpr std::array placingViews{View::Component, View::Schematic};
using Footprints = std::array<Footprint, placingViews.size()>;

// Paints one temporary component for each state of the type and unites the results, so the
// footprint holds whichever state the part is in later.
Footprint footprintOf(const ComponentType& type, int rotation, bool blown, View view)
{
    Workspace workspace;
    workspace.constructView = view;
    workspace.schematicLabelsOn = false;
    // The views keep references to their models, so the models sit in a list, where adding another
    // moves none of them. Both the workspace and the models are declared before the views, and so
    // outlive them.
    std::list<Component> models;
    std::vector<std::shared_ptr<ComponentView>> views;
    QRect area;
    for (const State state : type.states()) {
        Component& model = models.emplace_back(1, type);
        model.setRotation(rotation);
        model.setState(state);
        model.hasBlown = blown;
        views.push_back(std::make_shared<ComponentView>(model, workspace));
        views.back()->refresh();
        area |= views.back()->bounds().toAlignedRect();
    }
    std::vector<QPoint> terminals;
    for (const AnchorPoint& point : models.front().points()) {
        terminals.push_back(toQt(point.position).toPoint());
        // The square round a terminal is 2 * 9 + 1 = 19 pixels wide, with the terminal in its
        // middle pixel. Without it, a ring at the edge of the drawing could fall outside the mask.
        area |= QRect(-ringRadius, -ringRadius, 2 * ringRadius + 1, 2 * ringRadius + 1).translated(terminals.back());
    }
    PixelMask drawing(area);
    for (const auto& view : views) {
        // The dashed frame is hidden before painting, or its pixels would count as part of the
        // body.
        view->part("constructOutline").setVisible(false);
        drawing |= PixelMask::opaqueIn(Compositor::paintedAsShown(view, area), area.topLeft());
    }
    // The view does not paint the rings, as they belong to the board, so they are set in the mask
    // by hand.
    for (const QPoint terminal : terminals)
        drawing.setWithin(terminal, ringRadius);
    return {drawing, drawing.grownBy(gapBetweenParts)};
}

/// Footprints are worked out once for each type, turn, damage and set of symbols.
const Footprints& cachedFootprints(const Component& component)
{
    // The key holds the type's address, so types must stay where they are for as long as the cache
    // lives. The symbol frame is in the key because a change of language changes the schematic
    // drawing.
    static std::map<std::tuple<const ComponentType*, int, bool, std::string_view>, Footprints> footprints;
    const auto key = std::tuple(&component.type(), component.quarterTurns(), component.hasBlown, symbolFrame());
    if (const auto known = footprints.find(key); known != footprints.end())
        return known->second;
    // References into a map survive later insertions, which isInTheWayOf relies on when it holds
    // two entries at once. The entry exists before it is filled, so footprintOf must not ask for
    // the same key.
    Footprints& made = footprints[key];
    for (std::size_t view = 0; view < placingViews.size(); ++view)
        made[view] = footprintOf(component.type(), component.rotation(), component.hasBlown, placingViews[view]);
    return made;
}

/// Whether a drawing of a part lies on the ring round a terminal of the other's that the two do not share, where the
/// other would look joined to it.
bool liesOnAnotherRing(const PixelMask& drawing, const Component& owner, const Component& other)
{
    return std::ranges::any_of(other.points(), [&](const AnchorPoint& their) {
        const bool shared = std::ranges::any_of(
            owner.points(), [&](const AnchorPoint& point) { return point.position == their.position; });
        // The drawing has its owner's first terminal at the origin, hence the subtraction of the
        // owner's position. A single opaque pixel within the ring is enough.
        return !shared && drawing.countWithin(toQt(their.position - owner.position()).toPoint(), ringRadius) > 0;
    });
}

bool shareAHole(const Component& some, const Component& other)
{
    return std::ranges::any_of(some.points(), [&](const AnchorPoint& point) {
        // A point without a hole is passed over first; otherwise two points that are both off the
        // board would compare equal and count as sharing one.
        return point.hole &&
               std::ranges::any_of(other.points(), [&](const AnchorPoint& their) { return their.hole == point.hole; });
    });
}

} // namespace

void chooseLangSymbol(Picture& symbol)
{
    symbol.gotoAndStop(symbolFrame());
}

ComponentView::ComponentView(Component& component, const Workspace& workspace)
    : Picture(component.type().pictureName()), component_(component), workspace_(workspace), effects_(add())
{
    setMouseEnabled(false);
    // This takes in effects_ as well, which the initialiser list has already added.
    // refreshControls later enables the mouse on the parts that are to take presses.
    for (const auto& child : children())
        child->setInteractive(false);
    for (const std::string_view name : zoneParts)
        if (const Picture* zone = findPart(name))
            zones_.push_back(zone);
    chooseLangSymbol(part("symbol"));

    if (const auto& positions = component.type().layout.labelPositions) {
        // The label is a child of the symbol, so it is hidden with it and turns with it. Types
        // without label positions leave label_ null.
        label_ = &part("symbol").add<TextField>(
            TextFormat{.size = 16, .lineHeight = labelLineHeight, .margins = {4, 2, 4, 2}});
        label_->setName("label");
        // The box is as wide as the two sideways positions are apart: with y at 50 and -50 it is
        // 100 wide.
        label_->setBox({positions->rotation270.y - positions->rotation90.y, 0});
        labelText_ = DynamicLocale::loadString("IDS:COMPONENT_SCHEMATIC_LABEL:" + toQt(component.type().textSuffix));
    }
}

void ComponentView::refresh()
{
    setPosition(toQt(component_.position()));
    setRotation(component_.rotation());
    // A pretended state wins over the model's own. Fixed has no frame to go to, so the picture
    // stays on its current one.
    if (const State state = pretendedState_.value_or(component_.state()); state != State::Fixed)
        gotoAndStop(stateFrames[std::size_t(state)]);
    refreshLook();
    refreshDamage();
    refreshControls();
    if (label_)
        updateComponentSymbolLabel();
}

void ComponentView::pretend(std::optional<State> state)
{
    // An empty value ends the pretence, and the refresh brings back the model's state and its
    // controls.
    pretendedState_ = state;
    refresh();
}

Picture& ComponentView::addEffect(std::string_view className, std::string name, QPointF position)
{
    bringToFront();
    auto& effect = effects_.add<Picture>(className);
    effect.setName(std::move(name));
    effect.setPosition(position);
    return effect;
}

void ComponentView::refreshLook()
{
    const bool schematic = workspace_.isSchematic();
    effects_.setVisible(!schematic);
    showPart("symbol", schematic);
    showPart("constructOutline", workspace_.view() == View::Component);
    for (const std::string_view name : {"switchButton", "dial", "housing", "weldBlob"})
        showPart(name, !schematic);
    if (component_.isVariableResistor())
        part("dial").setRotation(component_.dialAngle());
    // The letter is turned back by the component's rotation, which keeps it upright.
    if (Picture* letter = part("symbol").findPart("letter"))
        letter->setRotation(-component_.rotation());
}

void ComponentView::refreshDamage()
{
    const bool blown = component_.hasBlown;
    showPart("graphic", !workspace_.isSchematic() && (!blown || showsDamageOverItsGraphic(component_.family())));
    showPart("blown", !workspace_.isSchematic() && blown);
    if (component_.family() == Family::Motor) {
        const Picture& motor = part("graphic");
        // The broken blades take over the angle at which the whole ones stand, so they do not jump
        // when the motor blows. Once the motor is whole again they return to 0.
        motor.part("bladesBlown").setRotation(blown ? motor.part("blades").rotation() : 0);
        for (const std::string_view name : {"blown", "bladesBlown"})
            motor.part(name).setVisible(blown);
        for (const std::string_view name : {"graphic", "blades"})
            motor.part(name).setVisible(!blown);
    }
}

void ComponentView::refreshControls()
{
    const bool running = workspace_.mode == Mode::Run;
    // In run mode the button answers only if the component is worked by it and no state is being
    // pretended; in the other case below, the Move tool decides.
    const bool operable = running && isOperatedByItsButton(component_) && !pretendedState_;
    Picture& button = part("btn");
    button.setMouseEnabled(running ? operable : workspace_.tool == Tool::Move);
    // The frame follows the model's own state, even while another is pretended.
    button.gotoAndStop(workspace_.isSchematic()                    ? "schematicView"
                       : component_.state() == State::Connected    ? "componentViewConnected"
                       : component_.state() == State::Disconnected ? "componentViewDisconnected"
                                                                   : "componentView");
    for (const std::string_view name : runModeControls)
        if (Picture* control = findPart(name))
            control->setMouseEnabled(running);
    showPart("switchBtnUp", running);
    showPart("switchBtnDown", running);
    if (Picture* halo = part("graphic").findPart("connectorHalo"))
        halo->setVisible(operable);
}

void ComponentView::updateComponentSymbolLabel()
{
    label_->setVisible(workspace_.schematicLabelsOn);
    // exchange stores the new rotation and returns the old one, so the layout below is skipped
    // while the rotation is unchanged. The stored value starts empty, which makes the first call
    // go through. Visibility is set above this test because it can change without a turn.
    if (std::exchange(labelledRotation_, component_.rotation()) == component_.rotation())
        return;
    const LabelTurn& turn = labelTurns[component_.quarterTurns()];
    // Beside the symbol the label is broken at its commas into lines; above or below it, the text
    // stays as it is.
    const QString text = turn.shift == 0 ? labelText_ : QString(labelText_).replace(COMMA_SPACE_CHARS, NEW_LINE_ENTITY);
    const Vec2 position = *component_.type().layout.labelPositions.*turn.position;
    label_->setText(text);
    label_->setAlign(turn.align);
    label_->setRotation(-component_.rotation());
    // Each further line moves the label by half a line height. With x = 40, a shift of -1 and one
    // line break, 40 - 19 / 2 = 30.5 is cut to 30.
    label_->setPosition(std::trunc(position.x + turn.shift * double(text.count('\n') * labelLineHeight) / 2),
                        position.y);
    if (Picture* minus = part("symbol").findPart("minusSymbol"))
        minus->setRotation(component_.rotation());
}

void ComponentView::showPart(std::string_view name, bool shown)
{
    // Types differ in the parts they have, so a missing one is passed over.
    if (Picture* found = findPart(name))
        found->setVisible(shown);
}

QRectF ComponentView::bodyBounds() const
{
    return part(workspace_.isSchematic() ? "symbol" : "constructOutline").stageBounds();
}

std::array<QRectF, 2> ComponentView::printedAreas() const
{
    // Stays empty if there is no label or it is hidden.
    QRectF words;
    if (label_ && label_->visible()) {
        const double spare = label_->box().width() - label_->textSize().width();
        const Qt::Alignment align = label_->format().align;
        // The box can be wider than the words. With a box of 120 and words of 80, the words start
        // at 0, 20 or 40 for left, centred or right alignment.
        const double left = align == Qt::AlignLeft ? 0 : align == Qt::AlignRight ? spare : spare / 2;
        words = {label_->toStage({left, 0}), label_->textSize()};
    }
    return {part("btn").stageBounds(), words};
}

std::vector<QRectF> ComponentView::exclusionZones() const
{
    std::vector<QRectF> zones;
    for (const Picture* zone : zones_)
        zones.push_back(zone->stageBounds());
    return zones;
}

std::vector<QPointF> ComponentView::terminalPositions() const
{
    std::vector<QPointF> positions;
    for (const Terminal& terminal : component_.type().layout.terminals)
        positions.push_back(toStage(toQt(terminal.offset)));
    return positions;
}

std::array<PixelMask, 2> ComponentView::footprints() const
{
    const Footprints& footprints = cachedFootprints(component_);
    const QPoint position = toQt(component_.position()).toPoint();
    // The indices follow placingViews: 0 is the component view, 1 the schematic view.
    return {footprints[0].drawing.translated(position), footprints[1].drawing.translated(position)};
}

bool ComponentView::liesIn(const QRectF& stageArea) const
{
    return drawsIn(stageArea, {}, {});
}

bool ComponentView::isErasedBy(const QRectF& region) const
{
    if (workspace_.isSchematic())
        return part("btn").stageBounds().intersects(region);
    // A ring's soft edge reaches half a pixel beyond it.
    std::vector<PixelMask::Disc> rings;
    for (const QPointF terminal : terminalPositions())
        rings.push_back({terminal.toPoint(), ringRadius + 1});
    // Effects are left out, so a picture laid over the component does not make it easier to erase.
    const std::array<const Sprite*, 1> effects{&effects_};
    return drawsIn(region, effects, rings);
}

bool ComponentView::drawsIn(const QRectF& stageArea, std::span<const Sprite* const> alsoLeftOut,
                            std::span<const PixelMask::Disc> besides) const
{
    // Only the overlap with the view's bounds is painted, and without an overlap nothing is. The
    // mask's origin is the corner of this area, which keeps the discs in stage coordinates.
    const QRect area = (stageBounds() & stageArea).toAlignedRect() & stageArea.toAlignedRect();
    if (area.isEmpty())
        return false;
    std::vector<const Sprite*> leftOut{&part("constructOutline"), findPart("outline")};
    leftOut.insert(leftOut.end(), alsoLeftOut.begin(), alsoLeftOut.end());
    return PixelMask::isOpaqueAnywhere(Compositor::paintedAlone(*this, area, leftOut), area.topLeft(), besides);
}

bool ComponentView::isInTheWayOf(const ComponentView& other) const
{
    const Footprints& mine = cachedFootprints(component_);
    const Footprints& theirs = cachedFootprints(other.component_);
    if (!shareAHole(component_, other.component_)) {
        // Each mask is relative to its own first terminal, so the other's has to be shifted: parts
        // at (100, 50) and (160, 50) give (60, 0).
        const QPoint offset = toQt(other.component_.position() - component_.position()).toPoint();
        for (std::size_t view = 0; view < placingViews.size(); ++view)
            if (mine[view].grown.meets(theirs[view].drawing, offset))
                return true;
        return false;
    }
    const std::vector<QRectF> zones = exclusionZones();
    const std::vector<QRectF> theirZones = other.exclusionZones();
    const auto overlapAny = [](const std::vector<QRectF>& some, const std::vector<QRectF>& others) {
        return std::ranges::any_of(some, [&](const QRectF& zone) {
            return std::ranges::any_of(others, [&](const QRectF& their) { return zone.intersects(their); });
        });
    };
    // A terminal under a body would look joined to it.
    const auto coverAScrew = [](const std::vector<QRectF>& some, const std::vector<QPointF>& screws) {
        // There is no exception for the shared hole, so a zone that reached its own terminal there
        // would rule out the neighbour.
        return std::ranges::any_of(some, [&](const QRectF& zone) {
            return std::ranges::any_of(screws, [&](QPointF screw) {
                // Clamping gives the zone's point nearest to the screw. For a zone from (0, 0) to
                // (40, 20) and a screw at (45, 10) that is (40, 10), 5 away and so covered; a
                // screw inside the zone is at distance 0, and one exactly 7 away is free.
                const QPointF nearest(std::clamp(screw.x(), zone.left(), zone.right()),
                                      std::clamp(screw.y(), zone.top(), zone.bottom()));
                return std::hypot(screw.x() - nearest.x(), screw.y() - nearest.y()) < screwRadius;
            });
        });
    };
    // The assertion stops the build if placingViews is reordered, as the ring tests below would
    // then read the wrong drawing.
    constexpr std::size_t schematic = 1;
    static_assert(placingViews[schematic] == View::Schematic);
    // The screw and ring tests run in both directions, so the answer does not depend on which of
    // the two parts is asked.
    return overlapAny(zones, theirZones) || coverAScrew(zones, other.terminalPositions()) ||
           coverAScrew(theirZones, terminalPositions()) ||
           liesOnAnotherRing(mine[schematic].drawing, component_, other.component_) ||
           liesOnAnotherRing(theirs[schematic].drawing, other.component_, component_);
}

} // namespace voltara
