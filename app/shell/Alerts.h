#pragma once

namespace voltara {

class MarzelUI;

/// A failure or a refusal that the user must acknowledge.
enum class Alert {
    CouldNotFindAllCircuits,
    CouldNotSimplifyAllCircuits,
    CouldNotFindCircuit,
    CouldNotSimplifyCircuit,
    BatteryLimit,
    CapacitorLimit,
    MultimeterLimit,
    DisabledMultimetersClicked,
    LoadError,
    SaveError,
    UnableToDelete,
};

/// Takes the place of the alert on screen, if there is one.
void showAlertBox(MarzelUI& root, Alert alert);

} // namespace voltara
