/*
 * Advances what changes with time between solutions: thermal switches heat, open, cool and close,
 * and motor blades turn. The frame loop hands in the milliseconds elapsed and goes on while the
 * result is true.
 */
#include "app/simulation/TimeAffectedComponents.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

constexpr double minimumCurrentToHeatThermalSwitch = 0.5;
constexpr double openingTemperature = 100;
constexpr double coolingTimeToClose = 800;
/// The milliseconds in which a motor turns by its `rotationAmount`.
constexpr double rotationPeriod = 40;

/// For each millisecond; from 4 A on it heats no faster.
double heatingRate(double amperes)
{
    // 4 A gives 0.125, which reaches the opening temperature of 100 in 800 ms; 1 A gives 0.0464
    // and takes about 2155 ms.
    return std::min(0.0262 * amperes + 0.0202, 0.125);
}

void moveThermalSwitch(const Switchboard& switchboard, Component& thermalSwitch, State state)
{
    // Both counters start again at 0, so heat or cooling time from before does not count in the
    // next phase.
    thermalSwitch.temperatureScale = 0;
    thermalSwitch.coolingTime = 0;
    switchboard.setState(thermalSwitch, state);
}

bool updateThermalSwitch(const Switchboard& switchboard, Component& thermalSwitch, double elapsed)
{
    const double amperes = std::abs(thermalSwitch.current);
    if (thermalSwitch.openCircuit) {
        thermalSwitch.coolingTime += elapsed;
        if (thermalSwitch.coolingTime >= coolingTimeToClose)
            moveThermalSwitch(switchboard, thermalSwitch, State::Closed);
    } else if (amperes > minimumCurrentToHeatThermalSwitch) {
        thermalSwitch.temperatureScale += heatingRate(amperes) * elapsed;
        if (thermalSwitch.temperatureScale >= openingTemperature)
            moveThermalSwitch(switchboard, thermalSwitch, State::Open);
    } else {
        // A current of 0.5 A or less drops the heat at once, and the switch needs no further frame
        // until its current changes.
        thermalSwitch.temperatureScale = 0;
        return false;
    }
    return true;
}

bool moveMotor(const Switchboard& switchboard, const Component& motor, double elapsed)
{
    if (motor.rotationAmount == 0)
        return false;
    Picture& blades = switchboard.view.viewOf(motor).part("graphic").part("blades");
    // A rotation amount of 20 over 16 ms adds 8 to the rotation.
    blades.setRotation(blades.rotation() + motor.rotationAmount * elapsed / rotationPeriod);
    return true;
}

} // namespace

bool updateAllTimeAffectedComponents(const Switchboard& switchboard, Milliseconds elapsed)
{
    bool changing = false;
    for (const auto& component : switchboard.board().components()) {
        // `|=` still calls the update once `changing` is true, where `||` would skip the
        // components that follow.
        if (component->family() == Family::ThermalSwitch)
            changing |= updateThermalSwitch(switchboard, *component, double(elapsed));
        else if (component->family() == Family::Motor)
            changing |= moveMotor(switchboard, *component, double(elapsed));
    }
    return changing;
}

void resetAllTimeAffectedComponents(const Switchboard& switchboard)
{
    for (const auto& component : switchboard.board().components())
        if (component->family() == Family::ThermalSwitch)
            moveThermalSwitch(switchboard, *component, State::Closed);
}

} // namespace voltara
