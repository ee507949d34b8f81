#pragma once

#include "Private/Classes/MarzelUI/DraggableTile.h"
#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "Private/Classes/MarzelUI/ToggleTile.h"
#include "app/board/model/Catalogue.h"
#include "app/shell/MenuTiles.h"

namespace voltara {

/// What the tiles ask of the application. Each is called before the menu itself opens or closes.
struct MenuActions {
    std::function<void()> newFile;
    std::function<void()> openFile;
    std::function<void()> saveFile;
    std::function<void()> saveFileAs;
    /// The parent tile of any top-level menu but View.
    std::function<void()> editingMenuClicked;
    std::function<void()> viewMenuClicked;
    std::function<void(const ComponentType&)> libraryComponentPressed;
    /// A drag was tried on a tile that `enableFamily` has disabled.
    std::function<void(Family)> limitedTileDragged;
    std::function<void(Tool)> selectTool;
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void(Mode)> selectMode;
    std::function<void(View)> selectConstructView;
    std::function<void(FlowDisplay)> setCurrentFlowDisplay;
    std::function<void()> openManual;
    std::function<void()> openSettings;
    std::function<void()> openAbout;
};

/// Fills the root with the application's tiles, and keeps them in step with its state. The root must outlive it.
class MainMenu {
public:
    MainMenu(MarzelUI& root, MenuActions actions);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    void showTool(Tool tool);
    void showMode(Mode mode);
    /// Backs the component groups with the board's colour in that view.
    void showView(View view);
    void enableFamily(Family family, bool enabled);
    void enableUndo(bool enabled) { undoTile_->setEnabled(enabled); }
    void enableRedo(bool enabled) { redoTile_->setEnabled(enabled); }
    /// The line under the File group that names the document.
    void setCaption(const QString& html) { fileGroup_->setFilename(html); }

private:
    std::shared_ptr<TileMenu> createFileMenu();
    std::shared_ptr<TileMenu> createComponentsMenu();
    std::shared_ptr<TileMenu> createSubMenu(const MenuTiles::SubMenu& contents);
    std::shared_ptr<Tile> createComponentTile(const MenuTiles::Face& face);
    std::shared_ptr<TileMenu> createToolMenu();
    std::shared_ptr<TileMenu> createUndoRedoMenu();
    std::shared_ptr<Tile> createEditRunToggleTile();
    std::shared_ptr<TileMenu> createViewMenu();
    std::shared_ptr<TileMenu> createOptionsMenu();

    MenuActions actions_;
    std::shared_ptr<TileGroup> fileGroup_;
    std::vector<std::shared_ptr<TileGroup>> componentGroups_;
    std::vector<std::pair<Family, std::shared_ptr<Tile>>> componentTiles_;
    std::shared_ptr<Tile> toolMenuParentTile_;
    std::shared_ptr<Tile> undoTile_;
    std::shared_ptr<Tile> redoTile_;
    std::shared_ptr<ToggleTile> editRunToggleTile_;
};

} // namespace voltara
