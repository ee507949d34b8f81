#pragma once

#include "Private/Classes/MarzelUI/Tile.h"

namespace voltara {

/// A tile that switches between two icons and two labels at every click.
class ToggleTile : public Tile {
public:
    ToggleState state() const { return selected() ? ToggleState::Two : ToggleState::One; }
    /// Sends no event.
    void setState(ToggleState state);

    // These show the next time that the second state does.
    void setTextID2(QString textID) { textID2_ = std::move(textID); }
    void setIcon2(std::string_view iconClass) { icon2_ = iconClass; }

private:
    void activate() override;

    QString textID2_;
    std::string icon2_{defaultIcon};
};

} // namespace voltara
