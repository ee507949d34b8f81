#pragma once

#include "app/simulation/Switchboard.h"
#include "app/simulation/solver/Solver.h"

#include <map>

namespace voltara {

/// The settings, fuses and displays of the multimeters during one run. Each shows 0 until it is first read.
class Meters {
public:
    Meters(const Switchboard& switchboard, std::function<void()> saveUndoData);

    /// Shows what each meter reads in the solver's last answer, up to the first that it has none for.
    std::optional<SolverFailure> updateMultimeters(const Solver& solver);

    double lastReading(const Multimeter& meter) const { return readings_.at(&meter).value; }
    /// An ohmmeter that last found a voltage between its probes; null if there is none.
    Multimeter* meterToBlow() const;

private:
    void controlClicked(Multimeter& meter, std::string_view control);
    void setMultimeterSetting(Multimeter& meter, MeterSetting setting);
    void insertMultimeterFuse(Multimeter& meter);
    void updateMultimeterDisplay(const Multimeter& meter, const MeterReading& reading);

    const Switchboard& switchboard_;
    std::function<void()> saveUndoData_;
    std::map<const Multimeter*, MeterReading> readings_;
    Subscription click_;
};

} // namespace voltara
