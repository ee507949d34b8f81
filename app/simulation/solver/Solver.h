#pragma once

#include "app/board/model/Board.h"
#include "app/simulation/solver/Capacitor.h"
#include "app/simulation/solver/Network.h"
#include "app/simulation/solver/SolverFailure.h"

#include <optional>
#include <vector>

// One frame of run mode:
//
//   if (circuitShapeChangeFlag || resistanceChangeFlag) {     // and lower both
//       const SolveResult result = solver.solve();
//       blowPowerSupplies(result.batteriesToBlow);            // disconnects them, and raises the shape flag
//       if (result.failure)
//           return tooComplicated(*result.failure);           // the alert, then edit mode
//       for (each multimeter)
//           solver.read(meter);                               // all before any part reacts; may fail likewise
//       ...the parts react to their currents, and each wire's arrows follow its `current`...
//   }
//   for (each capacitor)
//       switch (solver.updateCapacitor(capacitor, milliseconds)) {
//       case CapacitorUpdate::AtRest:   break;                // needs no more frames
//       case CapacitorUpdate::Changing: raise either flag; break;
//       case CapacitorUpdate::MustBlow: blowComponent(capacitor); break;
//       }
//
// On leaving run mode: disconnect each of `connectedPowerSupplies()`, then `reset()`.

namespace voltara {

struct SolveResult {
    /// Those in parallel with another, and those that drive more than 1200 A. The caller disconnects them.
    std::vector<Component*> batteriesToBlow;
    std::optional<SolverFailure> failure;
};

struct MeterReading {
    double value = 0; ///< Volts, amperes or ohms (infinite when open), by the setting; not a number after a failure.
    bool fuseShouldBlow = false;
    std::optional<SolverFailure> failure;
};

/// Works out what flows on a board. It only ever answers: sounds, pictures, blowing and alerts are the caller's.
class Solver {
public:
    explicit Solver(Board& board) : board_(board) {}

    /// The batteries and capacitors whose state is `Connected`, by component number.
    std::vector<Component*> connectedPowerSupplies() const;

    /// Finds and solves every circuit afresh, and writes each wire's and component's current and voltage drop. What
    /// is only rounding noise is written as exactly 0. After a failure or an overload they are all 0.
    SolveResult solve();

    /// By the last solve, so nothing on the board may have changed since, save that its batteries have blown.
    MeterReading read(const Multimeter& meter) const;

    /// Lets time pass in the circuit of the last solve; time for which the application slept must not be counted.
    CapacitorUpdate updateCapacitor(Component& capacitor, double milliseconds);

    /// Forgets all that was found, and zeroes every current and voltage drop.
    void reset();

private:
    struct Charging {
        const Component* capacitor;
        ChargingCircuit circuit;
    };

    void populateParts(std::span<Component* const> capacitorsInParallelWithBattery);
    MeterReading calculateVoltageChangeAcrossProbes(const Multimeter& meter) const;
    MeterReading calculateResistanceAcrossProbes(const Multimeter& meter) const;

    Board& board_;
    LeftOut setAside_; ///< Connected supplies that take no part: batteries that blow, capacitors across a battery.
    Network network_;
    std::vector<Charging> charging_;
};

} // namespace voltara
