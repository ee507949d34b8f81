/*
 * Waits for a frame of the clock, then requests the application by a path built from the
 * launcher's folder.
 */
#include "launcher/SplashScreen.h"

#include "Private/Classes/System/PathUtilities.h"

namespace voltara {

SplashScreen::SplashScreen(Clock& clock, QString launcherUrl)
    : launcherUrl_(std::move(launcherUrl)), firstFrame_(clock.onFrame([this, &clock] { loadApplication(clock); }))
{
}

void SplashScreen::loadApplication(Clock& clock)
{
    // Ends the subscription, so that later frames do not load again.
    firstFrame_.reset();
    loader_ = std::make_shared<Loader>(clock);
    url_ = VOLTARA_MODULE;
    request_ = PathUtilities::getPath(launcherUrl_) + '/' + url_;
    loader_->load(request_);
    addChild(loader_);
}

} // namespace voltara
