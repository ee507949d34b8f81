/*
 * Translates an alert into the ID of its text and hands a new alert box with it to the root.
 */
#include "app/shell/Alerts.h"

#include "Private/Classes/MarzelUI/MarzelUI.h"

#include <map>

namespace voltara {

void showAlertBox(MarzelUI& root, Alert alert)
{
    // Built once, on the first call. A new Alert needs an entry here, since at() throws for a
    // missing one. The four circuit failures share a text.
    static const std::map<Alert, QString> textSuffixes{
        {Alert::CouldNotFindAllCircuits, "TOO_COMPLICATED"},
        {Alert::CouldNotSimplifyAllCircuits, "TOO_COMPLICATED"},
        {Alert::CouldNotFindCircuit, "TOO_COMPLICATED"},
        {Alert::CouldNotSimplifyCircuit, "TOO_COMPLICATED"},
        {Alert::BatteryLimit, "BATTERY_LIMIT_REACHED"},
        {Alert::CapacitorLimit, "CAPACITOR_LIMIT_REACHED"},
        {Alert::MultimeterLimit, "MULTIMETER_LIMIT_REACHED"},
        {Alert::DisabledMultimetersClicked, "MULTIMETERS_ONLY_IN_COMPONENT_VIEW"},
        {Alert::LoadError, "LOAD_FILE_ERROR"},
        {Alert::SaveError, "SAVE_FILE_ERROR"},
        {Alert::UnableToDelete, "UNABLE_TO_DELETE_FILE_ERROR"},
    };
    const auto alertbox = std::make_shared<Alertbox>();
    // LoadError, for example, gives IDS:MARZEL:ALERTBOXES:LOAD_FILE_ERROR.
    alertbox->setTextID("IDS:MARZEL:ALERTBOXES:" + textSuffixes.at(alert));
    root.addAlertbox(alertbox);
}

} // namespace voltara
