#pragma once

#include "platform/Sprite.h"

namespace voltara {

/// What a menu can hold: a tile, a group or another menu.
class MenuItem : public Sprite {
public:
    void setColour(QRgb colour)
    {
        givenColour_ = colour;
        applyColour(colour);
    }
    /// A menu passes its colour only to the items that were given none.
    bool colourSet() const { return givenColour_.has_value(); }

    /// The room that the item takes in a menu.
    virtual QSizeF extent() const = 0;

protected:
    std::optional<QRgb> givenColour() const { return givenColour_; }

private:
    virtual void applyColour(QRgb colour) = 0;

    std::optional<QRgb> givenColour_;
};

} // namespace voltara
