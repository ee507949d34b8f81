/*
 * Runs a circuit frame by frame: a raised flag starts listening to the clock, and a frame solves
 * the board if asked, shows the answer, then moves capacitors, thermal switches and motors on by
 * the time elapsed. A capacitor that charges or a switch that moves raises a flag again, so the
 * loop feeds itself until nothing changes and it stops listening. What belongs to one run lives in
 * `run_`, and without one a raised flag has no effect.
 */
#include "app/simulation/Simulation.h"

#include "app/simulation/Blowing.h"
#include "app/simulation/FlowArrows.h"
#include "app/simulation/Meters.h"
#include "app/simulation/OperateControls.h"
#include "app/simulation/Reactions.h"
#include "app/simulation/TimeAffectedComponents.h"

namespace voltara {

/// Nothing is added to the board or taken from it while this lives, so its pieces may point at components and wires.
struct Simulation::Run {
    OperateControls controls;
    Reactions reactions;
    Meters meters;
    FlowArrows arrows;

    bool circuitShapeChangeFlag = false;
    bool resistanceChangeFlag = false;
    Milliseconds timerStart = 0;
    Subscription frames;

    bool mustSolve() const { return circuitShapeChangeFlag || resistanceChangeFlag; }
};

Simulation::Simulation(BoardView& view, Audio& audio, Callbacks callbacks)
    : switchboard_{view, audio, [this] { circuitShapeChanged(); }, [this] { raise(&Run::resistanceChangeFlag); }},
      callbacks_(std::move(callbacks)), solver_(view.board())
{
}

// Defined here because destroying `run_` needs the complete type `Run`.
Simulation::~Simulation() = default;

void Simulation::start()
{
    // The pieces are built in place inside the `Run`. The mouse handlers of the controls keep
    // `this`, so controls built elsewhere and moved in would leave them pointing at the old
    // object.
    run_.reset(new Run{OperateControls(switchboard_), Reactions(switchboard_),
                       Meters(switchboard_, callbacks_.saveUndoData), FlowArrows(switchboard_.view)});
    circuitShapeChanged();
}

void Simulation::stop()
{
    const std::unique_ptr<Run> run = std::move(run_); // From here on no flag is raised.
    run->controls.letGo();
    for (Component* supply : solver_.connectedPowerSupplies())
        switchboard_.setState(*supply, State::Disconnected);
    // The supplies are asked of the solver before it is reset, and the reactions come after, so
    // they show the components as the reset leaves them.
    solver_.reset();
    run->reactions.updateAllReactiveComponents();
    resetAllTimeAffectedComponents(switchboard_);
}

void Simulation::circuitShapeChanged()
{
    raise(&Run::circuitShapeChangeFlag);
}

void Simulation::updateFlowArrows()
{
    if (run_)
        run_->arrows.updateFlowArrows();
}

void Simulation::connectPowerSupply(Component& supply)
{
    if (run_ && !supply.hasBlown)
        switchboard_.setState(supply, State::Connected);
}

std::optional<double> Simulation::lastReading(const Multimeter& meter) const
{
    return run_ ? std::optional(run_->meters.lastReading(meter)) : std::nullopt;
}

void Simulation::raise(bool Run::*flag)
{
    if (!run_)
        return;
    (*run_).*flag = true;
    // While frames are running, `timerStart` must stay, or the time since the last frame would be
    // lost.
    if (run_->frames)
        return;
    run_->timerStart = switchboard_.clock().now(); // Nothing happened in the time slept.
    run_->frames = switchboard_.clock().onFrame([this] { updateOperatingCircuit(getTimeLapsed()); });
}

Milliseconds Simulation::getTimeLapsed()
{
    const Milliseconds now = switchboard_.clock().now();
    return now - std::exchange(run_->timerStart, now);
}

void Simulation::updateOperatingCircuit(Milliseconds elapsed)
{
    if (!run_)
        return;
    if (run_->mustSolve()) {
        if (const auto failure = solve())
            return callbacks_.tooComplicated(*failure); // This ends the run, so nothing may come after it.
        react();
    }
    updateCapacitors(elapsed);
    // The update comes first in the test because it must run even when a solution is due, and
    // because a thermal switch that moves raises a flag that `mustSolve` has to see.
    if (!updateAllTimeAffectedComponents(switchboard_, elapsed) && !run_->mustSolve())
        run_->frames.reset();
}

std::optional<SolverFailure> Simulation::solve()
{
    // Cleared before the work, so that a flag raised later in this frame, as by a relay that
    // moves, lasts until the next.
    run_->circuitShapeChangeFlag = run_->resistanceChangeFlag = false;
    const SolveResult result = solver_.solve();
    for (Component* battery : result.batteriesToBlow)
        blowComponent(switchboard_, *battery);
    return result.failure ? result.failure : run_->meters.updateMultimeters(solver_);
}

/// Only one thing blows for each answer, as that may save the others; a meter's fuse is the first to go.
void Simulation::react()
{
    // This runs even when a meter is to blow, since it also updates lights, sounds and relays.
    Component* overloaded = run_->reactions.updateAllReactiveComponents();
    if (Multimeter* meter = run_->meters.meterToBlow())
        blowComponent(switchboard_, *meter);
    else if (overloaded)
        blowComponent(switchboard_, *overloaded);
    updateFlowArrows();
}

void Simulation::updateCapacitors(Milliseconds elapsed)
{
    for (const auto& component : switchboard_.board().components()) {
        if (!component->isCapacitor())
            continue;
        // A capacitor that is still changing asks for a solution in the next frame, and so on
        // until it is at rest.
        const CapacitorUpdate update = solver_.updateCapacitor(*component, double(elapsed));
        if (update == CapacitorUpdate::MustBlow)
            blowComponent(switchboard_, *component);
        else if (update == CapacitorUpdate::Changing)
            circuitShapeChanged();
    }
}

} // namespace voltara
