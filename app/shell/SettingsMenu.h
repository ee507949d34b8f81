#pragma once

#include "app/board/model/Board.h"
#include "platform/Picture.h"

namespace voltara {

/// The settings panel. It is not modal, and stays until its close icon is clicked.
class SettingsMenu : public Picture {
public:
    struct Actions {
        std::function<void()> toggleSchematicLabels;
        std::function<void(BatteryType)> selectBatteryType;
        std::function<void()> deleteCircuits;
    };

    explicit SettingsMenu(const Actions& actions);

    void openSettingsMenu() { setVisible(true); }
    void closeSettingsMenu() { setVisible(false); }
    void showSettings(bool schematicLabelsOn, BatteryType batteryType);

private:
    void addOption(std::string_view name, const QString& textSuffix, std::function<void()> clicked);
};

} // namespace voltara
