#pragma once

#include "app/simulation/Switchboard.h"

#include <map>

namespace voltara {

/// The value at `x` of the straight line through (`x1`, `y1`) and (`x2`, `y2`), also beyond them.
constexpr double getLinearValue(double x1, double x2, double y1, double y2, double x)
{
    const double slope = (y1 - y2) / (x1 - x2);
    return slope * x + (y1 - x1 * slope);
}

/// What the current does to lamps, heaters, buzzers, motors and relays during one run.
class Reactions {
public:
    explicit Reactions(const Switchboard& switchboard);

    /// Returns the overloaded component with the lowest blow current, which must blow; null if there is none.
    Component* updateAllReactiveComponents();
    static void updateLampIllumination(const ComponentView& view);

private:
    void updateReactiveComponent(Component& component);
    void updateHeaterGlow(const Component& heater);
    void updateBuzzerVolume(const Component& buzzer);
    void updateMotorSpeed(Component& motor);
    void updateRelayPosition(Component& relay);
    void moveRelay(Component& relay, State position);
    void stopSound(const Component& component);
    Picture& graphicOf(const Component& component) const;

    struct Sounding {
        std::unique_ptr<SoundChannel> soundChannel;
        Picture* soundWavesHolder = nullptr;
    };

    const Switchboard& switchboard_;
    std::map<const Component*, Sounding> sounding_;
    Milliseconds nextRelayClick_ = 0;
};

} // namespace voltara
