#pragma once

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/Desktop.h"
#include "platform/Stage.h"

namespace voltara {

struct LanguageLoadResult {
    bool success = false;
    QString language;
    std::optional<LanguageProperties> langSpecificProperties;
};

/// Services for the whole application: it loads the user's language, and shows feedback toasts.
class AppSystem {
public:
    AppSystem() = delete;

    /// Comes before everything else. The stage must outlive every later call.
    static void setStage(Stage& stage, const Desktop& desktop);

    /// Loads the system table and then the content table, each in the user's language or else in "en-GB".
    /// The callback is called exactly once, in a later turn of the clock.
    static void loadLanguage(std::function<void(const LanguageLoadResult&)> callback);

    /// Shows a toast, in place of the one on screen.
    static void giveFeedback(const QString& text);
};

} // namespace voltara
