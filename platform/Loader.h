#pragma once

#include "platform/Clock.h"
#include "platform/Sprite.h"

#include <QString>

/// The one function that a module exports. It makes what the module shows, and the caller owns that.
extern "C" Q_DECL_EXPORT voltara::Sprite* createModuleContent(voltara::Clock& clock);

namespace voltara {

/// Loads a module and shows its content.
///
/// A module has its own copy of this layer and shares only objects with the program, so both must come from one build,
/// and nothing that both use may keep its state in a static. It is never unloaded: the stage and the clock hold on to
/// its code, in weak pointers, for longer than its content lives.
class Loader : public Sprite {
public:
    explicit Loader(Clock& clock) : clock_(clock) {}

    /// The path must be absolute, or the system would search for the file. After a failure the loader stays empty.
    void load(const QString& path);

private:
    Clock& clock_;
};

} // namespace voltara
