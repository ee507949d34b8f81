#pragma once

#include "Private/Classes/MarzelUI/MarzelUtils.h"
#include "platform/Sprite.h"

namespace voltara {

enum class Side { Left, Right, Top, Bottom };

/// The toolkit's panel: a diagonal gradient in a faint frame, with a shadow. It takes no mouse input.
class TileBackground : public Sprite {
public:
    /// What is left out stays as it was.
    struct Properties {
        QSizeF size;
        std::optional<QRgb> colour;
        std::optional<QRgb> selectedColour;
        std::optional<double> backgroundAlpha;
    };

    explicit TileBackground(const Properties& properties);

    void updateBackground(const Properties& properties);
    /// Shows at the next `select`.
    void setSelectedColour(QRgb colour) { selectedColour_ = colour; }
    void select() { fillWith(selectedColour_); }
    void deselect() { fillWith(baseColour_); }
    /// Leaves the frame open on that side.
    void drawAnchorBorder(Side side);

private:
    struct Look {
        QSizeF size;
        QRgb colour = 0;
        double alpha = 1;
        std::optional<Side> anchorSide;
        bool operator==(const Look&) const = default;
    };

    static SharedGraphic draw(const Look& look);
    void fillWith(QRgb colour);

    Look look_;
    QRgb baseColour_ = MarzelUtils::defaultBackgroundColour;
    QRgb selectedColour_ = MarzelUtils::defaultBackgroundColour;
};

} // namespace voltara
