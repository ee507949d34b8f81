#pragma once

#include "app/simulation/Switchboard.h"
#include "app/simulation/solver/Solver.h"

namespace voltara {

/// Run mode: the frame loop, and everything that lives only while a circuit runs.
/// It listens for frames only while something changes.
class Simulation {
public:
    struct Callbacks {
        /// Shows the alert and leaves run mode.
        std::function<void(SolverFailure)> tooComplicated;
        /// A multimeter's setting is part of the document.
        std::function<void()> saveUndoData;
    };

    /// The view must be on a stage.
    Simulation(BoardView& view, Audio& audio, Callbacks callbacks);
    ~Simulation();

    /// Each is called once the workspace has its new mode.
    void start();
    void stop();

    // These do nothing outside run mode.

    /// Has the next frame solve the board anew.
    void circuitShapeChanged();
    void updateFlowArrows();
    /// As a click on its connector does.
    void connectPowerSupply(Component& supply);
    /// Before the display rounded it.
    std::optional<double> lastReading(const Multimeter& meter) const;
    /// One frame. The clock calls this whenever there is need.
    void updateOperatingCircuit(Milliseconds elapsed);

private:
    struct Run;

    void raise(bool Run::*flag);
    Milliseconds getTimeLapsed();
    std::optional<SolverFailure> solve();
    void react();
    void updateCapacitors(Milliseconds elapsed);

    Switchboard switchboard_;
    Callbacks callbacks_;
    Solver solver_;
    std::unique_ptr<Run> run_;
};

} // namespace voltara
