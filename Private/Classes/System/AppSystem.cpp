/*
 * Loads the language tables in two stages and keeps a single toast on the stage. `setStage` fills
 * the shared state that both services read, so it has to run first. Each stage tries the system
 * language and then the default, and the content table is loaded only once the system table has
 * succeeded.
 */
#include "Private/Classes/System/AppSystem.h"

#include "Private/Classes/System/Feedback.h"
#include "Private/Classes/System/Lang/LanguageCodeFormatter.h"
#include "Private/Classes/System/PathUtilities.h"

#include <cmath>

namespace voltara {
namespace {

constexpr auto defaultLanguage = "en-GB";
constexpr int toastBottomGap = 50;

struct State {
    Stage* stage = nullptr;
    QString baseFolder;
    QString systemLanguage;
    // Weak, because a toast removes itself once it has faded out.
    std::weak_ptr<Sprite> toast;
};

State& state()
{
    static State instance;
    return instance;
}

using Outcome = std::function<void(bool)>;

void loadFile(const QString& folder, const QString& language, Outcome next)
{
    // The default language follows each attempt, so after a success it names the language that was
    // loaded, which `resultOf` relies on.
    DynamicLocale::setDefaultLang(language);
    DynamicLocale::addXMLPath(language, state().baseFolder + folder + language + ".xml");
    DynamicLocale::loadLanguageXML(language, state().stage->clock(), std::move(next));
}

// Each stage starts from the system language again, even if the stage before it fell back.
void loadWithFallback(const QString& folder, const Outcome& next)
{
    loadFile(folder, state().systemLanguage,
             [folder, next](bool loaded) { loaded ? next(true) : loadFile(folder, defaultLanguage, next); });
}

LanguageLoadResult resultOf(bool loaded)
{
    if (!loaded)
        return {};
    const QString language = DynamicLocale::getDefaultLang();
    return {true, language, DynamicLocale::getAdditionalLanguageProperties(language)};
}

} // namespace

void AppSystem::setStage(Stage& stage, const Desktop& desktop)
{
    // Old tables and any pending load go before the new state is set.
    DynamicLocale::reset();
    state() = {.stage = &stage,
               .baseFolder = PathUtilities::getPath(desktop.applicationUrl),
               .systemLanguage =
                   LanguageCodeFormatter::formatLanguageCode(desktop.preferredLanguages.value(0, defaultLanguage))};
}

void AppSystem::loadLanguage(std::function<void(const LanguageLoadResult&)> callback)
{
    const Outcome report = [callback = std::move(callback)](bool loaded) { callback(resultOf(loaded)); };
    loadWithFallback("/Languages/System/",
                     [report](bool loaded) { loaded ? loadWithFallback("/Languages/", report) : report(false); });
}

void AppSystem::giveFeedback(const QString& text)
{
    // `lock` gives null once the last toast is gone.
    if (const auto shown = state().toast.lock())
        shown->removeFromParent();
    Stage& stage = *state().stage;
    auto& toast = stage.add<Feedback>(text, stage.clock());
    const QSize plate = toast.plateSize();
    // Rounds to a whole pixel, halves upwards: 101 pixels to spare give 50.5 and so 51.
    toast.setPosition(std::floor((Stage::size.width() - plate.width()) / 2.0 + 0.5),
                      Stage::size.height() - plate.height() - toastBottomGap);
    state().toast = toast.weak_from_this();
}

} // namespace voltara
