/*
 * Fills in the texts of the settings panel, ties its options to the actions it is given and starts
 * out hidden. A click only calls an action: the tick and the dots change when the owner calls
 * showSettings with the new values, so the panel keeps no settings of its own.
 */
#include "app/shell/SettingsMenu.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/InputEvents.h"

namespace voltara {
namespace {

/// At the right, below the component menus and above the hold-switches control.
constexpr QPointF panelPosition(668, 400);

QString textOf(const QString& suffix)
{
    return DynamicLocale::loadString("IDS:SETTINGS_MENU:" + suffix);
}

} // namespace

SettingsMenu::SettingsMenu(const Actions& actions) : Picture("SettingsMenu")
{
    setPosition(panelPosition);
    field("titleTextField").setText(textOf("TITLE"));
    addOption("schematicLabelsHelpMenuOption", "SCHEMATIC_LABELS_CHECKBOX", actions.toggleSchematicLabels);
    // Binding the type here lets both radio buttons share one action, while addOption still gets a
    // callback without parameters.
    addOption("idealBatteriesHelpMenuOption", "IDEAL_BATTERIES_RADIO_BUTTON",
              std::bind_front(actions.selectBatteryType, BatteryType::Ideal));
    addOption("realBatteriesHelpMenuOption", "REAL_BATTERIES_RADIO_BUTTON",
              std::bind_front(actions.selectBatteryType, BatteryType::Normal));
    addOption("deleteCircuitsHelpMenuOption", "DELETE_CIRCUITS_BUTTON", actions.deleteCircuits);
    part("closeIcon").listen(MouseEvent::CLICK, [this] { closeSettingsMenu(); });
    closeSettingsMenu();
}

void SettingsMenu::addOption(std::string_view name, const QString& textSuffix, std::function<void()> clicked)
{
    Picture& option = part(name);
    option.field("label").setText(textOf(textSuffix));
    // The option takes the click as a whole, wherever in it the pointer is.
    option.setMouseChildren(false);
    option.listen(MouseEvent::CLICK, std::move(clicked));
}

void SettingsMenu::showSettings(bool schematicLabelsOn, BatteryType batteryType)
{
    // Any type other than Ideal lights the dot of the real batteries, so exactly one of the two
    // dots shows.
    const bool ideal = batteryType == BatteryType::Ideal;
    part("schematicLabelsHelpMenuOption").part("schematicLabelsHelpCB").part("tick").setVisible(schematicLabelsOn);
    part("idealBatteriesHelpMenuOption").part("idealBatteriesRadio").part("dot").setVisible(ideal);
    part("realBatteriesHelpMenuOption").part("realBatteriesRadio").part("dot").setVisible(!ideal);
}

} // namespace voltara
