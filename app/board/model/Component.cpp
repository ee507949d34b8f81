/*
 * Keeps a component's points, slots, resistances and openCircuit in step with its position,
 * rotation, state and dial. Each setter works out again what depends on its value, and the
 * constructors use the setters for the first values. Moving goes through the virtual offsetOf(),
 * so a meter's probes keep their own offsets.
 */
#include "app/board/model/Component.h"

namespace voltara {

Component::Component(int number, const ComponentType& type)
    : BoardItem(number, int(type.layout.terminals.size())), voltage(type.ratings.voltage), type_(type)
{
    if (family() == Family::Relay) {
        // The coil is the relay's second branch.
        resistance2 = ratings().resistance;
    } else if (isVariableResistor()) {
        setDialAngle(0);
    } else {
        resistance = ratings().resistance;
        coldResistance = ratings().coldResistance.value_or(resistance);
    }
    setState(type.initialState);
    setRotation(0);
}

Multimeter* Component::asMultimeter()
{
    return isMultimeter() ? static_cast<Multimeter*>(this) : nullptr;
}

const Multimeter* Component::asMultimeter() const
{
    return const_cast<Component*>(this)->asMultimeter();
}

void Component::moveTo(Vec2 position)
{
    position_ = position;
    for (AnchorPoint& point : points())
        point.position = position_ + offsetOf(point);
}

void Component::snap()
{
    // Without a hole at its first point, the component stays where it is.
    if (point1().hole)
        moveTo(point1().hole->position() - offsetOf(point1()));
}

void Component::setRotation(int degrees)
{
    degrees %= 360;
    // Brings 270 to -90 and -270 to 90, while 180 and -180 stay as they are.
    rotation_ = degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees;
    for (AnchorPoint& point : points()) {
        const Terminal& terminal = type_.layout.terminals[point.index - 1];
        const bool isDirection = terminal.defaultBranchIndex < maximumNumberOfComponentNodeBranches;
        // Slots that are directions turn with the part and wrap round; others keep their number.
        point.branchIndex = isDirection
                                ? (terminal.defaultBranchIndex + quarterTurns()) % maximumNumberOfComponentNodeBranches
                                : terminal.defaultBranchIndex;
        point.position = position_ + Component::offsetOf(point);
    }
}

Vec2 Component::offsetOf(const AnchorPoint& point) const
{
    return type_.layout.terminals[point.index - 1].offset.turned(quarterTurns());
}

void Component::setState(State state)
{
    state_ = state;
    // A push-to-make switch is open when up, a push-to-break switch when down.
    if (isPushButton())
        openCircuit = (state == State::Up) == (family() == Family::PushToMakeSwitch);
    else if (family() == Family::DPSTSwitch || family() == Family::DPDTSwitch)
        openCircuit = state == State::Position2;
    else if (family() != Family::Relay)
        openCircuit = state == State::Disconnected || state == State::Open;
}

int Component::point1AssociatedPoint() const
{
    // An open DPST switch in Position2 gives 0, but an SPDT switch there gives 3.
    return openCircuit ? 0 : state_ == State::Position1 ? 2 : 3;
}

void Component::setDialAngle(double degrees)
{
    dialAngle_ = degrees;
    // At 90 of 270 degrees, 100 ohms splits into about 33.3 and 66.7.
    resistance1 = ratings().maximumResistance * (degrees / fullDialAngle);
    resistance2 = ratings().maximumResistance - resistance1;
}

Multimeter::Multimeter(int number, const ComponentType& type, int multimeterNumber)
    : Component(number, type), multimeterNumber_(multimeterNumber)
{
    for (AnchorPoint& probe : points()) {
        probeOffsets_[probe.index - 1] = Component::offsetOf(probe);
        // Each numbered meter has two slots: meter 1 takes firstProbe and the next, meter 2 the
        // two after.
        probe.branchIndex =
            multimeterNumber == 0 ? slot::none : slot::firstProbe + 2 * (multimeterNumber - 1) + (probe.index - 1);
    }
    setSetting(MeterSetting::Voltmeter);
}

void Multimeter::setSetting(MeterSetting setting)
{
    setting_ = setting;
    openCircuit = setting != MeterSetting::Ammeter;
}

void Multimeter::moveProbeTo(AnchorPoint& probe, Vec2 position)
{
    probe.position = position;
    // Stored so that a later moveTo() carries the probe along.
    probeOffsets_[probe.index - 1] = position - this->position();
}

} // namespace voltara
