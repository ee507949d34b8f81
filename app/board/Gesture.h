#pragma once

#include "platform/Stage.h"

namespace voltara {

class MarzelUI;

/// What follows the mouse from a press to its release. It lets go of its listeners just before it reports the
/// release, or when it is given another gesture to follow.
class Gesture {
public:
    void followMouse(Stage& stage, std::function<void(QPointF mouse)> moved, std::function<void()> released);

    /// Has the tile root carry a sprite, held at `dragPoint` within it, over the trash can. At the release the sprite
    /// is still a child of the stage.
    void carry(MarzelUI& root, Sprite& item, QPointF dragPoint, std::function<void()> moved,
               std::function<void(bool trashed)> released);

    /// Stops following, and reports nothing.
    void abandon();

private:
    Subscription move_;
    Subscription release_;
};

} // namespace voltara
