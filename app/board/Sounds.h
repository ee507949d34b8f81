/*
 * Gives each sound name a compile-time constant and gathers them in one array, so that code can
 * name a single sound or walk through them all. Being inline, each constant is one object shared
 * by all the files that include it.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the embedded sounds, for `Audio`.
namespace voltara::sound {

// A misspelt constant does not compile, whereas a misspelt string literal would.
inline constexpr std::string_view PopSound = "PopSound";
inline constexpr std::string_view InvalidPositionWarningSound = "InvalidPositionWarningSound";
inline constexpr std::string_view ToggleSwitchSound = "ToggleSwitchSound";
inline constexpr std::string_view ToggleSwitch2Sound = "ToggleSwitch2Sound";
inline constexpr std::string_view MultimeterFusePopSound = "MultimeterFusePopSound";
inline constexpr std::string_view BulbPopSound = "BulbPopSound";
inline constexpr std::string_view SmokeyPopSound = "SmokeyPopSound";
inline constexpr std::string_view BatterySparkSound = "BatterySparkSound";
inline constexpr std::string_view ElectricSparksShortSound = "ElectricSparksShortSound";
inline constexpr std::string_view ElectricSparksMediumSound = "ElectricSparksMediumSound";
inline constexpr std::string_view WeldSound = "WeldSound";
inline constexpr std::string_view BuzzerSound = "BuzzerSound";
inline constexpr std::string_view MotorWindSound = "MotorWindSound";

// The element type and the length, 13 here, follow from the list. Nothing ties the list to the
// constants above, so a new name must be added in both places to be met in a walk over `all`.
inline constexpr std::array all{PopSound,
                                InvalidPositionWarningSound,
                                ToggleSwitchSound,
                                ToggleSwitch2Sound,
                                MultimeterFusePopSound,
                                BulbPopSound,
                                SmokeyPopSound,
                                BatterySparkSound,
                                ElectricSparksShortSound,
                                ElectricSparksMediumSound,
                                WeldSound,
                                BuzzerSound,
                                MotorWindSound};

} // namespace voltara::sound
