#pragma once

#include "app/board/MultimeterView.h"
#include "app/simulation/solver/Solver.h"

#include <QString>

namespace voltara {

/// What a multimeter's display shows.
struct MeterDisplay {
    /// Three digits, rounded half up, and the setting's unit with a prefix.
    static MeterDisplay of(double value, MeterSetting setting);

    QString value;
    QString unit;
    bool overRange = false;
};

void showReading(MultimeterView& view, const MeterReading& reading);

} // namespace voltara
