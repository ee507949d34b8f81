#pragma once

#include "platform/Sprite.h"

namespace voltara {

/// A viewport onto something taller than itself.
class Scrollable : public Sprite {
public:
    /// How many pixels of the content lie above the viewport.
    virtual int verticalScrollPosition() const = 0;
    virtual int maxVerticalScrollPosition() const = 0;
};

} // namespace voltara
