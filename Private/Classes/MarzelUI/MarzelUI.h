#pragma once

#include "Private/Classes/FileSystem/FileDialogueHost.h"
#include "Private/Classes/MarzelUI/Alertbox.h"
#include "Private/Classes/MarzelUI/DragToTrash.h"
#include "Private/Classes/MarzelUI/TileMenu.h"

namespace voltara {

class FileSystemUI;

/// The root of the tile interface: a column of tiles and menus down the stage's left edge, and the overlays above it.
class MarzelUI : public Sprite, public FileDialogueHost {
public:
    /// The string tables must have loaded.
    explicit MarzelUI(Clock& clock);

    // The column takes seven items and ignores the rest, and any `RadioTile`.
    void addItem(const std::shared_ptr<Tile>& tile);
    void addItem(const std::shared_ptr<TileMenu>& menu);

    // Each of these lies on a dark sheet, until the sheet is clicked or another of its kind takes its place.
    void addAlertbox(std::shared_ptr<Alertbox> alertbox);
    void addUserManual(std::shared_ptr<Sprite> manual);
    void addAboutDialogue(std::shared_ptr<Sprite> dialogue);
    /// The panel places, shows and hides itself.
    void addSettingsMenu(std::shared_ptr<Sprite> panel) { addChild(std::move(panel)); }

    /// Where the mouse holds the next item, from its origin. Without one the item is centred on the mouse.
    void setTrashableItemDragPoint(QPointF point) { dragToTrash_.setDragPoint(point); }
    /// Nothing is trashed for lying over this area of the stage, such as the board beside the can.
    void spareFromTrash(QRectF area) { dragToTrash_.spare(area); }
    /// Moves the item onto the stage and drags it until the release, sending `TrashableItemEvent`s.
    void setTrashableItem(std::shared_ptr<Sprite> item) { dragToTrash_.start(std::move(item)); }
    /// The item of the present or last drag; null once that is gone.
    Sprite* trashableItem() const { return dragToTrash_.item(); }

    /// Where on the stage the open menus lie.
    std::vector<QRectF> openMenuAreas() const;

    void openSaveOrSaveAsDialogue(const QString& name) override;
    void openSaveAsDialogue() override;
    void openLoadDialogue(const QStringList& names) override;
    void openDeleteDialogue(const QStringList& names) override;
    void closeSaveAsDialogue() override;
    void closeLoadDialogue() override;
    void updateDirectoryList(const QStringList& names) override;
    void setOverwriteMode(bool overwrite) override;
    EventDispatcher& dialogueEvents() override { return *this; }

private:
    struct Overlay {
        std::shared_ptr<Sprite> sheet, window;
        void remove();
    };

    void addedToStage() override;
    bool addToColumn(const std::shared_ptr<Sprite>& item);
    void closeMenus(const TileMenu* except = nullptr);
    void updateBlurredBackground();
    Sprite& show(Overlay& overlay, std::shared_ptr<Sprite> window);
    void killManual();
    void raiseFileDialogue();

    FileSystemUI& fileSystemUI_;
    DragToTrash dragToTrash_;
    std::vector<TileMenu*> tileMenus_;
    std::size_t numberOfTilesAdded_ = 0;
    Overlay alertbox_;
    Overlay manual_;
    Overlay aboutDialogue_;
    Subscription stagePress_;
    Subscription alertboxClick_;
    std::vector<Subscription> listeners_;
};

} // namespace voltara
