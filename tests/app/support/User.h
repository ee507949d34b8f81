#pragma once

#include "app/board/Conversions.h"
#include "app/shell/Workbench.h"
#include "platform/Storage.h"
#include "tests/support/HeardAudio.h"
#include "tests/support/Scene.h"

#include <QTemporaryDir>

namespace voltara {

class Tile;

/// Where a hole is on the stage; both count from 1.
constexpr QPointF hole(int row, int column)
{
    return toQt(firstHolePosition) + QPointF(column - 1, row - 1) * holeSpacing;
}

/// Somebody in front of the whole application, which has just started with no documents.
class User : public Scene {
public:
    explicit User(const QString& language = "en-GB") : User(desktopIn(language)) {}
    explicit User(Desktop desktop);
    ~User() { quit(); }

    QTemporaryDir folder;
    FolderStorage storage{folder.path()};
    HeardAudio audio;

    Workbench& workbench() const { return *workbench_; }
    Board& board() const { return workbench_->board(); }
    BoardView& view() const { return workbench_->view(); }
    /// Closes the application and starts it again, with the same documents.
    void restart();

    // The menus

    /// By its id, or by the last word of its label's ID.
    Tile& tile(std::string_view name) const;
    /// Opens the menus above a tile.
    Tile& reveal(std::string_view name);
    void choose(std::string_view name);
    void toggleMode() { choose("editRunToggleTile"); }
    /// Closes the menus with a click beside them.
    void closeMenus();
    /// Where on the stage tiles and groups of tiles show.
    std::vector<QRectF> tileAreas() const;

    // The board

    /// Drags a new component out of its menu, and drops its first terminal there. Null if it did not stay.
    Component* place(std::string_view key, QPointF at);
    /// The same, but leaves the menus open, as they stay after a drag.
    Component* dragOut(std::string_view key, QPointF at);
    void drawWire(QPointF from, QPointF to);
    /// A spot at which the mouse finds this sprite, or one within it.
    QPointF gripOn(const Sprite& sprite);
    /// The same for a component's `btn`, or a meter's `bodyBtn`.
    QPointF gripOn(const Component& component);
    /// Has this circuit on the board, as if it had been opened.
    void startWith(std::string_view circuit);
    std::string circuit() const;

    /// The topmost shown sprite of that name anywhere on the stage; null if there is none.
    Sprite* find(std::string_view name) const;
    bool sees(const QString& textID) const;

private:
    void start();
    void quit();

    Desktop desktop_;
    Workbench* workbench_ = nullptr;
    std::vector<Tile*> tiles_;
};

} // namespace voltara
