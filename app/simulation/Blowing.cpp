/*
 * Turns a component that has had too much into its blown state, with the picture and sounds to
 * match. blowComponent picks the kind of damage, changes the model, and only then redraws the
 * component and reports the changed circuit. For the kinds with a picture, attachExplosion starts
 * an effect that outlasts the call: its frame listener later ends any pretended state and removes
 * the picture.
 */
#include "app/simulation/Blowing.h"

#include "app/board/Conversions.h"
#include "app/board/Sounds.h"

#include <algorithm>

namespace voltara {
namespace {

/// How a family goes up; the first row that fits counts.
struct Blast {
    Family family;
    std::string_view picture;
    std::string_view sound;
    std::string_view secondSound{};
    // The least capacitance for which the row counts; the default of 0 sets no real limit.
    double fromCapacitance = 0;
    // The name that the effect is given in the component's view.
    std::string_view name = "explosion";
};

using namespace sound;
// clang-format off
constexpr Blast blasts[]{
    {Family::Lamp,        "LampAndGlassFuseExplosion",             BulbPopSound},
    {Family::GlassFuse,   "LampAndGlassFuseExplosion",             BulbPopSound},
    {Family::CeramicFuse, "CeramicCarFuseAndResistorExplosion",    SmokeyPopSound},
    {Family::CarFuse,     "CeramicCarFuseAndResistorExplosion",    SmokeyPopSound},
    {Family::Resistor,    "CeramicCarFuseAndResistorExplosion",    SmokeyPopSound},
    {Family::Heater,      "HeaterExplosion",                       SmokeyPopSound, ElectricSparksMediumSound},
    {Family::Motor,       "MotorAndLargeCapacitorExplosion",       SmokeyPopSound, ElectricSparksMediumSound},
    {Family::Capacitor,   "MotorAndLargeCapacitorExplosion",       SmokeyPopSound, ElectricSparksShortSound, 0.1},
    {Family::Capacitor,   "BuzzerRelayAndSmallCapacitorExplosion", SmokeyPopSound, ElectricSparksShortSound},
    {Family::Buzzer,      "BuzzerRelayAndSmallCapacitorExplosion", SmokeyPopSound, ElectricSparksShortSound},
    {Family::Relay,       "BuzzerRelayAndSmallCapacitorExplosion", SmokeyPopSound, ElectricSparksShortSound},
    {.family = Family::Battery, .picture = "Spark", .sound = BatterySparkSound, .name = "spark"},
};
// clang-format on

const Blast& blastOf(const Component& component)
{
    // Order matters for the two capacitor rows: a capacitance of 0.1 or more takes the first,
    // while 0.05 fails it and falls through to the second. With the rows swapped, the one with the
    // limit would never be reached. A family that can get here needs a row.
    return *std::ranges::find_if(blasts, [&](const Blast& blast) {
        return blast.family == component.family() && component.ratings().capacitance >= blast.fromCapacitance;
    });
}

/// A supply's connector seems to be thrown off half-way through.
void explosionFrameEntered(ComponentView& view, Picture& explosion)
{
    if (!explosion.isPlaying()) {
        // The view goes back to showing the component's real state.
        view.pretend(std::nullopt);
        explosion.removeFromParent();
    } else if (view.component().isPowerSupply() && explosion.currentLabel().ends_with("MidPoint")) {
        view.pretend(State::Disconnected);
    }
}

void attachExplosion(const Switchboard& switchboard, const Component& component)
{
    const Blast& blast = blastOf(component);
    ComponentView& view = switchboard.view.viewOf(component);
    // blowBattery has already set the real state to Disconnected. The view pretends that the
    // battery is still connected until the spark reaches its label ending in "MidPoint", then
    // shows it disconnected, and drops the pretence at the end.
    if (component.isPowerSupply())
        view.pretend(State::Connected);

    auto& explosion = view.addEffect(blast.picture, std::string(blast.name), toQt(component.type().layout.blast));
    explosion.setRotation(component.type().layout.sparkRotation);
    explosion.listen(Picture::FRAME_ENTERED, [&view, &explosion] { explosionFrameEntered(view, explosion); });
    explosion.play(switchboard.clock());

    switchboard.audio.play(blast.sound);
    if (!blast.secondSound.empty())
        switchboard.audio.play(blast.secondSound);
}

void blowBattery(const Switchboard& switchboard, Component& battery)
{
    // A battery that is already out of the circuit does not spark again.
    if (battery.openCircuit)
        return;
    switchboard.setState(battery, State::Disconnected);
    attachExplosion(switchboard, battery);
}

void blowMultimeterFuse(const Switchboard& switchboard, Component& meter)
{
    // Only the fuse goes: the meter is not marked as an open circuit and gets no explosion.
    // Meters::insertMultimeterFuse clears the mark again.
    meter.hasBlown = true;
    switchboard.audio.play(MultimeterFusePopSound);
}

void wreck(const Switchboard& switchboard, Component& component)
{
    // A relay that is activated falls back to Position1, unless it is welded, in which case it
    // stays where it is.
    if (component.isCapacitor())
        switchboard.setState(component, State::Disconnected);
    else if (component.family() == Family::Relay && component.activated() && !component.welded)
        switchboard.setState(component, State::Position1);
    component.hasBlown = true;
    component.openCircuit = true;
    component.rotationAmount = 0;
    attachExplosion(switchboard, component);
}

} // namespace

void blowComponent(const Switchboard& switchboard, Component& component)
{
    if (component.isBattery())
        blowBattery(switchboard, component);
    else if (component.isMultimeter())
        blowMultimeterFuse(switchboard, component);
    else if (component.family() == Family::CircuitBreaker)
        switchboard.setState(component, State::Open);
    else
        wreck(switchboard, component);
    // Both calls come last, so that the view and the solver see the finished damage and not a
    // half-changed component.
    switchboard.view.refresh(component);
    switchboard.circuitShapeChanged();
}

} // namespace voltara
