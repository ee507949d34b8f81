/*
 * Turns the currents of the last solution into light, sound, movement and relay contacts, and
 * picks out what is overloaded. One pass goes over the board's components, handles each by its
 * family, and returns one candidate to blow. Running loops and sound waves are kept by component
 * in `sounding_`, so that a later pass adjusts or stops them instead of starting more. A relay
 * that moves asks for another solution, and a motor's `rotationAmount` is left for the frame loop
 * to turn the blades by.
 */
#include "app/simulation/Reactions.h"

#include "app/board/Sounds.h"

#include <cmath>

namespace voltara {
namespace {

constexpr double buzzerSoundingVoltage = 4;
constexpr double buzzerBlowVoltage = 8.4;
constexpr QPointF soundWavesPosition{51, 0};

constexpr double minPowerToMoveBlades = 2.1;
constexpr double maxMotorRotationAmount = 40;

// The first limit is for the coil, which carries `current2`, and the second for the contacts,
// which carry `current1`.
constexpr double minimumCurrentToActivate = 0.0666;
constexpr double contactCurrentLimit = 21;
/// A relay that breaks its own coil's circuit moves in every frame. It should rattle, not pile up clicks.
constexpr Milliseconds shortestRelayClickInterval = 45;

double powerIn(const Component& component)
{
    return component.current * component.current * component.resistance;
}

bool shouldComponentBlow(const Component& component)
{
    if (component.family() == Family::Buzzer)
        return component.current > 0 && component.voltageChange >= buzzerBlowVoltage;
    // A 6 V lamp on 9 V is exactly at its limit, and must blow however the currents of its batteries add up.
    constexpr double roundingMargin = 5e-9;
    // A rating of 0 gives a limit just below 0, so the test for a positive limit takes it as a
    // component that cannot blow.
    const double limit = component.ratings().blowCurrent - roundingMargin;
    return limit > 0 && std::abs(component.family() == Family::Relay ? component.current2 : component.current) >= limit;
}

/// The blades smear more and more, until near full speed even the smear fades into a disc.
double bladeBlurOpacity(double power, double maxPower)
{
    // For a maximum of 10 W the peak is at 7.5 W: opacity climbs from 0 at 2.1 W to 0.9 there,
    // then falls to 0.65 at 8.75 W and 0.4 at 10 W.
    const double peak = 0.75 * maxPower;
    return power <= peak ? getLinearValue(minPowerToMoveBlades, peak, 0, 0.9, power)
                         : getLinearValue(peak, maxPower, 0.9, 0.4, power);
}

} // namespace

Reactions::Reactions(const Switchboard& switchboard) : switchboard_(switchboard)
{
    // Light falls on the neighbours.
    for (const auto& component : switchboard.board().components())
        if (component->family() == Family::Lamp || component->family() == Family::Heater)
            switchboard.view.viewOf(*component).bringToFront();
}

Component* Reactions::updateAllReactiveComponents()
{
    Component* weakest = nullptr;
    for (const auto& component : switchboard_.board().components()) {
        updateReactiveComponent(*component);
        // Comparing with "less than" keeps the first in board order when two share the lowest
        // rating.
        if (shouldComponentBlow(*component) &&
            (!weakest || component->ratings().blowCurrent < weakest->ratings().blowCurrent))
            weakest = component.get();
    }
    if (weakest)
        stopSound(*weakest);
    return weakest;
}

void Reactions::updateReactiveComponent(Component& component)
{
    switch (component.family()) {
    case Family::Lamp:
        return updateLampIllumination(switchboard_.view.viewOf(component));
    case Family::Heater:
        return updateHeaterGlow(component);
    case Family::Buzzer:
        return updateBuzzerVolume(component);
    case Family::Motor:
        return updateMotorSpeed(component);
    case Family::Relay:
        return updateRelayPosition(component);
    default:
        return;
    }
}

void Reactions::updateLampIllumination(const ComponentView& view)
{
    const Component& lamp = view.component();
    const double brightness = 2 * powerIn(lamp) / lamp.ratings().maxPower;
    const double lightCastFactor = lamp.type().key == "lampClear5W" ? 0.8 : 0.5;
    const Picture& graphic = view.part("graphic");
    graphic.part("element").setAlpha(0.9 * brightness);
    graphic.part("elementShine").setAlpha(0.8 * brightness);
    graphic.part("lightCast").setAlpha(lightCastFactor * brightness);
}

void Reactions::updateHeaterGlow(const Component& heater)
{
    graphicOf(heater).part("heaterOn").setAlpha(powerIn(heater) / heater.ratings().maxPower);
}

void Reactions::updateBuzzerVolume(const Component& buzzer)
{
    if (buzzer.current <= 0 || buzzer.voltageChange < buzzerSoundingVoltage)
        return stopSound(buzzer);
    // A buzzer already sounding keeps its loop, and one about to blow does not start any.
    if (sounding_.contains(&buzzer) || shouldComponentBlow(buzzer))
        return;
    auto& waves =
        switchboard_.view.viewOf(buzzer).addEffect("SoundWavesHolder", "soundWavesHolder", soundWavesPosition);
    waves.play(switchboard_.clock());
    sounding_[&buzzer] = {switchboard_.audio.loop(sound::BuzzerSound), &waves};
}

void Reactions::updateMotorSpeed(Component& motor)
{
    const double power = powerIn(motor);
    const double maxPower = motor.ratings().maxPower;
    const bool turns = power >= minPowerToMoveBlades;
    // For a maximum of 10 W, 5 W gives a speed of about 0.37 but a rotation amount of 20, as speed
    // counts from the 2.1 W threshold and rotation from 0. A negative current makes it -20.
    const double speed = turns ? getLinearValue(minPowerToMoveBlades, maxPower, 0, 1, power) : 0;
    motor.rotationAmount = turns ? std::copysign(maxMotorRotationAmount * power / maxPower, motor.current) : 0;

    const Picture& graphic = graphicOf(motor);
    Picture& bladeBlurs = graphic.part("blades").part("bladeBlurs");
    graphic.part("blur2").setAlpha(speed);
    graphic.part("blades").part("blades").setAlpha(1 - speed);
    bladeBlurs.setAlpha(turns ? bladeBlurOpacity(power, maxPower) : 0);
    bladeBlurs.gotoAndStop(motor.rotationAmount < 0 ? "anticlockwise" : "clockwise");

    if (!turns)
        return stopSound(motor);
    // Looking up a motor that is not in the map adds it with an empty channel, so this comes after
    // the return for motors at rest.
    auto& channel = sounding_[&motor].soundChannel;
    if (!channel)
        channel = switchboard_.audio.loop(sound::MotorWindSound);
    channel->setVolume(speed);
}

void Reactions::updateRelayPosition(Component& relay)
{
    // Welding is checked before movement, so a relay whose contacts weld in this pass stays where
    // it is, even if its coil current has changed. The flag also keeps the animation and the sound
    // from starting again.
    if (!relay.welded && std::abs(relay.current1) > contactCurrentLimit) {
        relay.welded = true;
        ComponentView& view = switchboard_.view.viewOf(relay);
        view.bringToFront();
        view.part("weldBlob").gotoAndPlay("startWelding", switchboard_.clock());
        switchboard_.audio.play(sound::WeldSound);
    }
    const bool pulled = std::abs(relay.current2) >= minimumCurrentToActivate;
    if (!relay.welded && pulled != relay.activated())
        moveRelay(relay, pulled ? State::Position2 : State::Position1);
}

void Reactions::moveRelay(Component& relay, State position)
{
    // The time of the next click is shared by all relays. After a click at 1000 ms, moves before
    // 1045 ms are silent, yet they still shift the contacts and ask for a solution.
    const Milliseconds now = switchboard_.clock().now();
    if (now < nextRelayClick_)
        return switchboard_.setStateSilently(relay, position);
    nextRelayClick_ = now + shortestRelayClickInterval;
    switchboard_.setState(relay, position);
}

void Reactions::stopSound(const Component& component)
{
    // Taking the entry out of the map makes a second stop do nothing, and its channel is destroyed
    // with it at the end of this statement.
    if (const auto stopped = sounding_.extract(&component); stopped && stopped.mapped().soundWavesHolder)
        stopped.mapped().soundWavesHolder->removeFromParent();
}

Picture& Reactions::graphicOf(const Component& component) const
{
    return switchboard_.view.viewOf(component).part("graphic");
}

} // namespace voltara
