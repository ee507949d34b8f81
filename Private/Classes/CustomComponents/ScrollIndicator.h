#pragma once

#include "platform/Scrollable.h"

namespace voltara {

/// Pixels to add to an indicator's measures.
struct ScrollThumbOffsets {
    int topOffset = 0;
    int bottomOffset = 0;
    int heightIncrease = 0;
};

/// The thin thumb on a pale track at the right edge of a component, shown while the user drags that component.
/// While it is attached to nothing, it does nothing.
class ScrollIndicator {
public:
    /// The component must outlive every later call.
    void setUiComponent(Scrollable& component);
    void setAdditionalOffsets(ScrollThumbOffsets offsets);
    /// Hides the indicator, with the thumb back at the top.
    void reset();
    void componentDown() { show(true); }
    void updatePosition();
    void componentUp() { show(false); }
    /// Takes the thumb and the track out of the component.
    void kill();

private:
    void drawThumb();
    void show(bool shown);

    Scrollable* component_ = nullptr;
    std::shared_ptr<Sprite> track_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> thumb_ = std::make_shared<Sprite>();
    int thumbHeight_ = 40;
    int topOffset_ = 2;
    int bottomOffset_ = 2;
    int travel_ = 0;
};

} // namespace voltara
