#pragma once

#include "platform/Picture.h"

#include <span>

namespace voltara {

/// The can of one drag. What its lid is doing is known from the frame shown, so no state outlives the can.
class TrashCan : public Picture {
public:
    explicit TrashCan(Clock& clock);

    /// Whether any of an item's areas lies over the can, by their bounding boxes.
    bool isUnder(std::span<const Sprite* const> areas) const;
    /// Opens the lid for an item that is over the can, and closes it for one that is not.
    void reactTo(std::span<const Sprite* const> areas);
    /// Closes the lid, vanishes and then calls back.
    void eatTrash(std::function<void()> finished);

private:
    Clock& clock_;
};

} // namespace voltara
