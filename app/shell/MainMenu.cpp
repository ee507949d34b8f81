/*
 * Builds the main menu's tiles from the tables in MenuTiles and connects them to the functions in
 * MenuActions. Requests leave through those functions, and the application's state comes back
 * through the show and enable methods, which adjust tiles kept from construction. Those methods
 * therefore depend on the create methods having filled the members first. Menus join the root in
 * the order in which the constructor creates them.
 */
#include "app/shell/MainMenu.h"

namespace voltara {
namespace {

using namespace MenuTiles;
using Action = std::function<void()>;

// The face of newFile, for example, gives IDS:MARZEL:TILES:NEW.
QString textIDOf(const Face& face)
{
    return QString("IDS:MARZEL:TILES:") + face.textSuffix;
}

// Kind picks the class of tile, and the caller gets that type back, so its special methods stay
// within reach. Without an action the tile gets no click listener, as for the parent tiles of the
// component submenus.
template <class Kind = Tile>
std::shared_ptr<Kind> createTile(const Face& face, Action clicked = {})
{
    auto tile = std::make_shared<Kind>();
    // The name need not be unique, since several faces can share a suffix.
    tile->setName(face.textSuffix);
    tile->setId(face.id);
    tile->setIcon(face.icon);
    tile->setTextID(textIDOf(face));
    if (clicked)
        tile->listen(TileEvent::CLICK, std::move(clicked));
    return tile;
}

std::shared_ptr<TileMenu> createMenu(const std::shared_ptr<Tile>& parentTile)
{
    auto menu = std::make_shared<TileMenu>();
    menu->addParentTile(parentTile);
    return menu;
}

std::shared_ptr<TileGroup> createRow(std::initializer_list<std::shared_ptr<Tile>> tiles)
{
    auto group = std::make_shared<TileGroup>();
    for (const auto& tile : tiles)
        group->addItem(tile);
    return group;
}

// Taking the array by reference lets the compiler deduce its length, so a longer table needs no
// change here.
template <class Value, std::size_t count>
std::shared_ptr<TileGroup> createRadioGroup(const Choice<Value> (&choices)[count], Value first,
                                            const std::function<void(Value)>& choose)
{
    auto group = std::make_shared<TileGroup>();
    group->setRadioGroup(true);
    for (const Choice<Value>& choice : choices) {
        // bind_front copies both the function and the value, so the tile does not depend on the
        // arguments of this call.
        const auto tile = createTile<RadioTile>(choice.face, std::bind_front(choose, choice.value));
        // One tile starts out selected, provided that the value of first occurs once in the table.
        tile->setSelected(choice.value == first);
        group->addItem(tile);
    }
    return group;
}

} // namespace

MainMenu::MainMenu(MarzelUI& root, MenuActions actions) : actions_(std::move(actions))
{
    root.addItem(createFileMenu());
    root.addItem(createComponentsMenu());
    root.addItem(createToolMenu());
    root.addItem(createUndoRedoMenu());
    root.addItem(createEditRunToggleTile());
    root.addItem(createViewMenu());
    root.addItem(createOptionsMenu());
    // Comes after the menus, since it colours the groups that createComponentsMenu collects. The
    // view matches the one that createViewMenu selects at the start.
    showView(View::Component);
}

std::shared_ptr<TileMenu> MainMenu::createFileMenu()
{
    auto menu = createMenu(createTile(fileMenu, actions_.editingMenuClicked));
    // Kept as a member because setCaption writes the document's name beneath this group.
    fileGroup_ = createRow({createTile(newFile, actions_.newFile), createTile(openFile, actions_.openFile),
                            createTile(saveFile, actions_.saveFile), createTile(saveFileAs, actions_.saveFileAs)});
    menu->addItem(fileGroup_);
    return menu;
}

std::shared_ptr<TileMenu> MainMenu::createComponentsMenu()
{
    auto menu = createMenu(createTile(componentsMenu, actions_.editingMenuClicked));
    for (const SubMenu& contents : subMenus)
        menu->addItem(createSubMenu(contents));
    return menu;
}

std::shared_ptr<TileMenu> MainMenu::createSubMenu(const SubMenu& contents)
{
    // The group is held by a shared pointer of its own, not a reference into the vector, which may
    // reallocate as later submenus are added.
    const auto group = componentGroups_.emplace_back(std::make_shared<TileGroup>());
    for (const auto& [row, face] : contents.tiles) {
        // For the batteries, with rows 1, 1, 2, 2, the third tile finds one row, and as 2 > 1 a
        // second is added; the fourth finds two and joins it.
        if (row > group->getRowsList().size())
            group->addRow();
        group->addItem(createComponentTile(face));
    }
    auto menu = createMenu(createTile({"", contents.textSuffix, contents.icon}));
    menu->addItem(group);
    return menu;
}

std::shared_ptr<Tile> MainMenu::createComponentTile(const Face& face)
{
    // The face's ID must be a key of the catalogue, as the result is dereferenced at once. The
    // listeners below refer to the catalogue's entry itself, which must outlive the tile.
    const ComponentType& type = *findComponentType(face.id);
    const auto tile = createTile<DraggableTile>(face);
    tile->preventDefault();
    // Reaches the actions through this, which stays valid because the menu can be neither copied
    // nor moved.
    tile->listen(DraggableTileEvent::START_MOVE, [this, &type] { actions_.libraryComponentPressed(type); });
    tile->listen(DraggableTileEvent::DISABLED_START_MOVE, [this, &type] { actions_.limitedTileDragged(type.family); });
    // The family is stored with the tile so that enableFamily can find it without the catalogue.
    componentTiles_.emplace_back(type.family, tile);
    return tile;
}

std::shared_ptr<TileMenu> MainMenu::createToolMenu()
{
    // Kept because showTool changes the icon on this tile.
    toolMenuParentTile_ = createTile(toolMenu, actions_.editingMenuClicked);
    auto menu = createMenu(toolMenuParentTile_);
    menu->setChooser(true);
    const auto group = std::make_shared<TileGroup>();
    for (const Choice<Tool>& choice : tools)
        group->addItem(createTile(choice.face, std::bind_front(actions_.selectTool, choice.value)));
    menu->addItem(group);
    return menu;
}

std::shared_ptr<TileMenu> MainMenu::createUndoRedoMenu()
{
    auto menu = createMenu(createTile(undoRedoMenu, actions_.editingMenuClicked));
    menu->setPersistent(true);
    undoTile_ = createTile(undo, actions_.undo);
    redoTile_ = createTile(redo, actions_.redo);
    menu->addItem(createRow({undoTile_, redoTile_}));
    return menu;
}

std::shared_ptr<Tile> MainMenu::createEditRunToggleTile()
{
    // The tile offers the mode that a click leads to: in its first state, for editing, it reads
    // OPERATE, and in its second, for running, CONSTRUCT.
    editRunToggleTile_ = createTile<ToggleTile>(operate);
    editRunToggleTile_->setTextID2(textIDOf(construct));
    editRunToggleTile_->setIcon2(construct.icon);
    editRunToggleTile_->listen(TileEvent::TOGGLE, [this](TileEvent& event) {
        actions_.selectMode(event.state == ToggleState::Two ? Mode::Run : Mode::Edit);
    });
    return editRunToggleTile_;
}

std::shared_ptr<TileMenu> MainMenu::createViewMenu()
{
    auto menu = createMenu(createTile(viewMenu, actions_.viewMenuClicked));
    menu->addItem(createRadioGroup(views, View::Component, actions_.selectConstructView));
    // Both groups take their callbacks with the value bound in, so each tile reports its own
    // choice without a lookup.
    menu->addItem(createRadioGroup(flowDisplays, FlowDisplay::None, actions_.setCurrentFlowDisplay));
    return menu;
}

std::shared_ptr<TileMenu> MainMenu::createOptionsMenu()
{
    auto menu = createMenu(createTile(optionsMenu, actions_.editingMenuClicked));
    menu->addItem(createTile(manual, actions_.openManual));
    menu->addItem(createTile(settings, actions_.openSettings));
    menu->addItem(createTile(about, actions_.openAbout));
    return menu;
}

void MainMenu::showTool(Tool tool)
{
    // The tool must have an entry in the table, as the result of the search is used unchecked.
    // Tool::Eraser, for example, brings up RemoveIcon.
    toolMenuParentTile_->addNewIcon(std::ranges::find(tools, tool, &Choice<Tool>::value)->face.icon);
}

void MainMenu::showMode(Mode mode)
{
    const ToggleState state = mode == Mode::Run ? ToggleState::Two : ToggleState::One;
    // Left alone if the state already fits, as when the user's own toggle led to the mode.
    if (editRunToggleTile_->state() != state)
        editRunToggleTile_->setState(state);
}

void MainMenu::showView(View view)
{
    // Schematic gets white; any other view gets green.
    for (const auto& group : componentGroups_)
        group->setBlurredBackgroundColour(view == View::Schematic ? boardWhite : boardGreen);
}

void MainMenu::enableFamily(Family family, bool enabled)
{
    // Runs through the whole list, since a family can have several tiles.
    for (const auto& [tileFamily, tile] : componentTiles_)
        if (tileFamily == family)
            tile->setEnabled(enabled);
}

} // namespace voltara
