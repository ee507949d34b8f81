#pragma once

#include "app/board/model/BoardItem.h"
#include "app/board/model/Catalogue.h"

namespace voltara {

class Multimeter;

/// One part: where it is, and everything that can change about it. Its picture follows from this.
class Component : public BoardItem {
public:
    Component(int number, const ComponentType& type);

    using BoardItem::asComponent;
    Component* asComponent() override { return this; }
    Multimeter* asMultimeter();
    const Multimeter* asMultimeter() const;

    const ComponentType& type() const { return type_; }
    const Ratings& ratings() const { return type_.ratings; }
    Family family() const { return type_.family; }
    bool isBattery() const { return family() == Family::Battery; }
    bool isCapacitor() const { return family() == Family::Capacitor; }
    bool isPowerSupply() const { return isBattery() || isCapacitor(); }
    bool isVariableResistor() const { return family() == Family::VariableResistor; }
    bool isMultimeter() const { return family() == Family::Multimeter; }
    bool isPushButton() const { return family() == Family::PushToMakeSwitch || family() == Family::PushToBreakSwitch; }

    /// Such a part uses `resistance1` and `resistance2`, and likewise two currents and voltage drops.
    bool hasTwoBranches() const
    {
        return isVariableResistor() || family() == Family::DPDTSwitch || family() == Family::Relay;
    }

    // Its place. Only a component that is out of its slots may be moved or turned.

    Vec2 position() const { return position_; }
    /// Takes the points along, but leaves their holes.
    void moveTo(Vec2 position);
    /// Moves the component so that its first point lies on that point's hole.
    void snap();

    /// 0, 90, -90, 180 or -180 degrees clockwise; the last two are the same turn.
    int rotation() const { return rotation_; }
    int quarterTurns() const { return (rotation_ / 90 + 4) % 4; }
    /// Turns it about its first point to a multiple of 90 degrees, with its points and their slots.
    void setRotation(int degrees);

    // Its state

    State state() const { return state_; }
    /// Also says, in `openCircuit`, whether it conducts in that state.
    void setState(State state);
    /// The point that a changeover switch joins to its first: 2, 3, or 0 for neither.
    int point1AssociatedPoint() const;
    /// A relay is pulled in.
    bool activated() const { return state_ == State::Position2; }

    /// How far a variable resistor's dial is turned, from 0 to `fullDialAngle` degrees.
    static constexpr double fullDialAngle = 270;
    double dialAngle() const { return dialAngle_; }
    /// Also shares the resistance out between the two halves.
    void setDialAngle(double degrees);

    bool openCircuit = false; ///< It conducts nowhere; on a relay, its coil does not.
    bool hasBlown = false;    ///< On a multimeter, its fuse has.
    bool welded = false;

    double resistance = 0;
    double coldResistance = 0;
    double voltage = 0;
    double accumulatedCharge = 0; ///< Coulombs.
    bool floorReached = false;    ///< A capacitor was charged backwards in the last frame.
    double temperatureScale = 0;  ///< A thermal switch opens at 100.
    double coolingTime = 0;       ///< The milliseconds for which it has been open.
    double rotationAmount = 0;    ///< How far a motor turns in 40 ms, in degrees clockwise.

    // A variable resistor, a double-pole switch and a relay (contacts, coil) are two branches.
    double resistance1 = 0;
    double resistance2 = 0;
    double current1 = 0;
    double current2 = 0;
    double voltageChange1 = 0;
    double voltageChange2 = 0;

protected:
    /// From the component's position, at its present rotation.
    virtual Vec2 offsetOf(const AnchorPoint& point) const;

private:
    const ComponentType& type_;
    Vec2 position_;
    int rotation_ = 0;
    State state_ = State::Fixed;
    double dialAngle_ = 0;
};

enum class MeterSetting { Voltmeter, Ammeter, Ohmmeter };

/// A meter: `point1` is the tip of its red probe and `point2` of its black one. Body and probes move by themselves.
class Multimeter : public Component {
public:
    /// A meter with the number 0 has no slots for its probes, and so measures nothing.
    Multimeter(int number, const ComponentType& type, int multimeterNumber);

    int multimeterNumber() const { return multimeterNumber_; }

    MeterSetting setting() const { return setting_; }
    /// Only an ammeter conducts.
    void setSetting(MeterSetting setting);

    /// From the meter's position.
    Vec2 probeOffset(const AnchorPoint& probe) const { return probeOffsets_[probe.index - 1]; }
    void moveProbeTo(AnchorPoint& probe, Vec2 position);
    Vec2 bodyOffset;

private:
    Vec2 offsetOf(const AnchorPoint& point) const override { return probeOffset(point); }

    int multimeterNumber_;
    MeterSetting setting_ = MeterSetting::Voltmeter;
    std::array<Vec2, 2> probeOffsets_;
};

} // namespace voltara
