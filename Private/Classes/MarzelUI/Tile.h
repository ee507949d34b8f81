#pragma once

#include "Private/Classes/MarzelUI/Events/TileEvent.h"
#include "Private/Classes/MarzelUI/MenuItem.h"
#include "Private/Classes/MarzelUI/TileBackground.h"
#include "platform/TextField.h"

namespace voltara {

/// The toolkit's basic control: a square with an icon and a label, which reports a click as a `TileEvent`.
class Tile : public MenuItem {
public:
    Tile() : Tile(1) {}

    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    const QString& textID() const { return textID_; }
    void setTextID(const QString& textID);
    const std::string& iconClass() const { return iconClass_; }
    /// The picture must be drawn in the tile's own square.
    virtual void setIcon(std::string_view iconClass);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool selected() const { return selected_; }
    void setSelectedColour(QRgb colour);
    bool selectedColourSetByUser() const { return selectedColourSetByUser_; }

    const Sprite& tileIcon() const { return tileIcon_; }
    QSizeF extent() const override { return MarzelUtils::tileSquare.size(); }

    // For groups and menus. What concerns the background does nothing on a tile in a group.

    /// Gives up the tile's own background for good.
    void setInGroup();
    /// Nudges the icon away from those edges of the group on which the tile lies.
    void alignIcon(Qt::Edges place);
    /// Shows another icon, and leaves `iconClass` as it is.
    void addNewIcon(std::string_view iconClass);
    void addParentTileArrow();
    void drawAnchorBorder(Side side);
    void applySelectedColour();
    void applyPrimaryColour();

protected:
    static constexpr std::string_view defaultIcon = "DefaultTileIcon";

    explicit Tile(double backgroundAlpha);

    /// One graphic for each class, shared by all who show it.
    static SharedGraphic iconGraphic(std::string_view iconClass);

    virtual void tileMouseDown() {}
    virtual void tileClicked();
    /// What a click does on an enabled tile.
    virtual void activate() { send(TileEvent::CLICK); }
    void send(EventType<TileEvent> type, Bubbles bubbles = Bubbles::Yes);

    void storeSelected(bool selected) { selected_ = selected; }
    /// Changes the text of the label, if there is one, and not its place.
    void showText(const QString& textID);
    void restack();

private:
    void applyColour(QRgb colour) override;

    TileBackground* tileBackground_;
    Sprite& tileHitArea_;
    Sprite& tileIcon_;
    TextField* iconTextField_ = nullptr;
    std::string id_;
    QString textID_;
    std::string iconClass_{defaultIcon};
    bool enabled_ = true;
    bool selected_ = false;
    bool selectedColourSetByUser_ = false;
};

} // namespace voltara
