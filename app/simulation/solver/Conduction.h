#pragma once

#include "app/board/model/Component.h"

namespace voltara {

/// The point that an item, in its present state, joins this one to; null if there is none.
AnchorPoint* getAssociatedPoint(const AnchorPoint& point);

/// Whether an item's own current counts as positive when it flows in at this point.
bool isForwardEntry(const AnchorPoint& point);

/// Lamps and heaters have less resistance when cold, as an ohmmeter finds them; a buzzer has far more.
enum class Temperature { Working, Cold };

double getComponentResistanceStartingAtPoint(const AnchorPoint& point, Temperature temperature);

/// The fields of an item that describe one way through it. Most items have one such way, split parts two.
struct Branch {
    double& current;
    double& voltageChange;
};

Branch branchAt(const AnchorPoint& point);

} // namespace voltara
