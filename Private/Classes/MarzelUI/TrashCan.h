#pragma once

#include "platform/Picture.h"

#include <QRegion>

namespace voltara {

/// The can of one drag. What its lid is doing is known from the frame shown, so no state outlives the can.
class TrashCan : public Picture {
public:
    explicit TrashCan(Clock& clock);

    /// Whether the item lies over the can, but for the part of the can that reaches over `spared`.
    bool isUnder(const Sprite& item, const QRectF& spared) const;
    /// Opens the lid for an item that is over the can, and closes it for one that is not.
    void reactTo(const Sprite& item, const QRectF& spared);
    /// Closes the lid, vanishes and then calls back.
    void eatTrash(std::function<void()> finished);

private:
    Clock& clock_;
};

} // namespace voltara
