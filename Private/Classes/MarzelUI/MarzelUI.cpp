/*
 * Stacks tiles and menus in a column and lays alert boxes, the manual, the about dialogue and the
 * file dialogues over them, each on a dark sheet. A click on a plain tile or a press that reaches
 * the stage closes the menus, while a click on a menu's own tile spares that menu. The first three
 * overlays go through show(), which replaces the last of the same kind. File dialogues belong to
 * the file system UI, which is given a new sheet and raised each time one opens.
 */
#include "Private/Classes/MarzelUI/MarzelUI.h"

#include "Private/Classes/FileSystem/FileSystemUI.h"
#include "platform/Drawing.h"
#include "platform/Stage.h"

#include <algorithm>

namespace voltara {
namespace {

using namespace MarzelUtils;

constexpr QRectF wholeStage{{0, 0}, Stage::size};
constexpr QPointF manualPosition{206, 26};
constexpr double blackBGAlpha = 0.5;

std::shared_ptr<Sprite> makeSheet()
{
    return std::make_shared<Sprite>(Drawing::rectangle(wholeStage, colourOf(0x000000, blackBGAlpha)));
}

} // namespace

MarzelUI::MarzelUI(Clock& clock)
    : fileSystemUI_(add<FileSystemUI>(clock)), dragToTrash_(*this, clock, [this] { updateBlurredBackground(); })
{
    // The sender has toggled by now, so it is left out; closing it too would undo its opening.
    listen(TileMenuEvent::PARENT_TILE_CLICKED, [this](TileMenuEvent& event) {
        event.stopPropagation();
        closeMenus(event.item);
    });
}

void MarzelUI::addedToStage()
{
    // Tiles and overlay sheets swallow their presses, so those do not get as far as this.
    stagePress_ = stage()->on(MouseEvent::DOWN, [this] { closeMenus(); });
}

void MarzelUI::addItem(const std::shared_ptr<Tile>& tile)
{
    // The radio check comes first, so a refused tile uses up no place. A tile that finds the
    // column full gets no listener either.
    if (dynamic_cast<RadioTile*>(tile.get()) || !addToColumn(tile))
        return;
    listeners_.push_back(tile->on(TileEvent::CLICK, [this](Event& event) {
        event.stopPropagation();
        closeMenus();
    }));
}

void MarzelUI::addItem(const std::shared_ptr<TileMenu>& menu)
{
    if (!addToColumn(menu))
        return;
    menu->drawAnchorBorder(Side::Left);
    tileMenus_.push_back(menu.get());
}

bool MarzelUI::addToColumn(const std::shared_ptr<Sprite>& item)
{
    if (numberOfTilesAdded_ == layoutGridMaxVerticalTiles)
        return false;
    // With a pitch of 97 + 6 = 103, the first item lies at y = 26, the third at 26 + 2 * 103 = 232
    // and the seventh at 644.
    addChild(item).setPosition(0, layoutGridStartY + double(numberOfTilesAdded_++) * layoutGridPitch);
    return true;
}

void MarzelUI::closeMenus(const TileMenu* except)
{
    // Menus that are closed already are told as well, and send CLOSED again.
    for (TileMenu* menu : tileMenus_)
        if (menu != except)
            menu->close();
}

void MarzelUI::updateBlurredBackground()
{
    // Only the first open menu in column order is refreshed; with none open, nothing happens.
    if (const auto menu = std::ranges::find_if(tileMenus_, &TileMenu::open); menu != tileMenus_.end())
        (*menu)->updateBlurredBackground();
}

std::vector<QRectF> MarzelUI::openMenuAreas() const
{
    std::vector<QRectF> areas;
    for (const TileMenu* menu : tileMenus_)
        std::ranges::copy(menu->openAreas(), std::back_inserter(areas));
    return areas;
}

void MarzelUI::addAlertbox(std::shared_ptr<Alertbox> alertbox)
{
    centreOn(*alertbox, wholeStage.center());
    alertbox->setBg(show(alertbox_, alertbox));
    // The box itself reports clicks on its sheet. The overlay keeps the box alive for the plain
    // reference held here, so kill() has to run before remove() lets go of it.
    alertboxClick_ = alertbox->on(AlertboxEvent::CLICK, [this, &box = *alertbox] {
        box.kill();
        alertbox_.remove();
    });
}

void MarzelUI::addUserManual(std::shared_ptr<Sprite> manual)
{
    manual->setPosition(manualPosition);
    show(manual_, std::move(manual)).listen(MouseEvent::CLICK, [this] { killManual(); });
}

void MarzelUI::killManual()
{
    // The member is emptied before the event goes out, so a listener may add another manual at
    // once without the last line removing it. The sheet goes before the event, the window only
    // after it.
    Overlay closing = std::exchange(manual_, {});
    closing.sheet->removeFromParent();
    dispatch(ManualEvent());
    closing.remove();
}

void MarzelUI::addAboutDialogue(std::shared_ptr<Sprite> dialogue)
{
    centreOn(*dialogue, wholeStage.center());
    show(aboutDialogue_, std::move(dialogue)).listen(MouseEvent::CLICK, [this] { aboutDialogue_.remove(); });
}

/// Returns the window's sheet, which keeps presses and clicks to itself.
Sprite& MarzelUI::show(Overlay& overlay, std::shared_ptr<Sprite> window)
{
    overlay.remove();
    overlay = {makeSheet(), std::move(window)};
    // A press let through to the stage would close the menus.
    overlay.sheet->swallow(MouseEvent::DOWN);
    overlay.sheet->swallow(MouseEvent::CLICK);
    // The sheet is added first, so that the window lies above it.
    addChild(overlay.sheet);
    addChild(overlay.window);
    return *overlay.sheet;
}

void MarzelUI::Overlay::remove()
{
    // Moving the pointers into the list empties both members, so removing an overlay twice, or one
    // never shown, does nothing.
    for (const auto& part : {std::move(sheet), std::move(window)})
        if (part)
            part->removeFromParent();
}

void MarzelUI::openSaveOrSaveAsDialogue(const QString& name)
{
    fileSystemUI_.openSaveOrSaveAsDialogue(name);
    raiseFileDialogue();
}

void MarzelUI::openSaveAsDialogue()
{
    fileSystemUI_.openSaveAsDialogue();
    raiseFileDialogue();
}

void MarzelUI::openLoadDialogue(const QStringList& names)
{
    fileSystemUI_.openLoadDialogue(names);
    raiseFileDialogue();
}

void MarzelUI::openDeleteDialogue(const QStringList& names)
{
    fileSystemUI_.openDeleteDialogue(names);
    raiseFileDialogue();
}

void MarzelUI::raiseFileDialogue()
{
    fileSystemUI_.killBG();
    fileSystemUI_.setBg(makeSheet());
    // The file system UI was added in the constructor, before everything in the column, and would
    // otherwise lie beneath it.
    fileSystemUI_.bringToFront();
}

void MarzelUI::closeSaveAsDialogue()
{
    fileSystemUI_.closeSaveAsDialogue();
    fileSystemUI_.killBG();
}

void MarzelUI::closeLoadDialogue()
{
    fileSystemUI_.closeLoadDialogue();
    fileSystemUI_.killBG();
}

void MarzelUI::updateDirectoryList(const QStringList& names)
{
    fileSystemUI_.updateDirectoryList(names);
}

void MarzelUI::setOverwriteMode(bool overwrite)
{
    fileSystemUI_.setOverwriteMode(overwrite);
}

} // namespace voltara
