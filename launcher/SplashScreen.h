#pragma once

#include "platform/Loader.h"

namespace voltara {

/// All there is to the launcher: at its first frame it loads the application from the launcher's own folder and shows
/// it. If it cannot, it stays empty.
class SplashScreen : public Sprite {
public:
    /// `launcherUrl` is the absolute path of the launcher's program.
    SplashScreen(Clock& clock, QString launcherUrl);

private:
    void loadApplication(Clock& clock);

    QString launcherUrl_;
    Subscription firstFrame_;
    std::shared_ptr<Loader> loader_;
    QString url_;     ///< Relative to the launcher.
    QString request_; ///< Absolute.
};

} // namespace voltara
