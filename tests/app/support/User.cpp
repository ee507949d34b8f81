/*
 * Drives the application through its stage as a person would, with clicks and drags, and reads the
 * results from the board and the sprites. Starting builds a workbench and collects its tiles, and
 * quitting clears the stage while storage and audio stay, which is how documents outlast a
 * restart. Actions on tiles first open the menus above them, so a test need not know how the menus
 * are nested.
 */
#include "tests/app/support/User.h"

#include "Private/Classes/MarzelUI/TileMenu.h"
#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/model/CircuitText.h"
#include "app/shell/Document.h"

#include <stdexcept>

namespace voltara {
namespace {

bool isWithin(const Sprite* sprite, const Sprite& ancestor)
{
    return sprite && (sprite == &ancestor || isWithin(sprite->parent(), ancestor));
}

} // namespace

User::User(Desktop desktop) : desktop_(std::move(desktop))
{
    start();
}

void User::start()
{
    workbench_ = &stage.add<Workbench>(audio, storage, desktop_);
    wait();
    // Gathered again at each start, because the tiles of an earlier workbench went with it.
    tiles_ = all<Tile>();
}

void User::quit()
{
    stage.loseFocus();
    stage.removeChildren();
}

void User::restart()
{
    quit();
    start();
}

Tile& User::tile(std::string_view name) const
{
    for (Tile* candidate : tiles_)
        if (candidate->id() == name || candidate->name() == name)
            return *candidate;
    throw std::invalid_argument("there is no tile " + std::string(name));
}

Tile& User::reveal(std::string_view name)
{
    Tile& wanted = tile(name);
    std::vector<const Tile*> parentTiles;
    for (const Sprite* above = wanted.parent(); above; above = above->parent())
        if (const auto* menu = dynamic_cast<const TileMenu*>(above))
            parentTiles.insert(parentTiles.begin(), allIn<Tile>(*menu).front());
    for (const Tile* parentTile : parentTiles)
        if (parentTile != &wanted && !static_cast<const TileMenu*>(parentTile->parent())->open())
            click(*parentTile);
    return wanted;
}

void User::choose(std::string_view name)
{
    click(reveal(name));
}

void User::closeMenus()
{
    stage.dispatch(MouseEvent(MouseEvent::DOWN, {}));
}

std::vector<QRectF> User::tileAreas() const
{
    std::vector<QRectF> areas;
    for (const Sprite* shown : all<Sprite>())
        if ((dynamic_cast<const Tile*>(shown) || dynamic_cast<const TileGroup*>(shown)) && shown->isShowing())
            areas.push_back(shown->stageBounds());
    return areas;
}

Component* User::place(std::string_view key, QPointF at)
{
    Component* placed = dragOut(key, at);
    closeMenus();
    return placed;
}

Component* User::dragOut(std::string_view key, QPointF at)
{
    const ComponentType& type = *findComponentType(key);
    const int before = board().countOf(type.family);
    // The pickup offset makes the first terminal, not the spot under the mouse, land on the given
    // point.
    drag(centreOf(reveal(key)), at + toQt(type.layout.pickup));
    // A drop that did not stay leaves the count as it was, and then the last component would be an
    // older one.
    if (board().countOf(type.family) <= before)
        return nullptr;
    return type.family == Family::Multimeter ? board().multimeters().back().get() : board().components().back().get();
}

void User::drawWire(QPointF from, QPointF to)
{
    if (workbench().workspace().tool != Tool::Line)
        choose("wireTool");
    drag(from, to);
}

QPointF User::gripOn(const Sprite& sprite)
{
    const QRectF box = sprite.stageBounds();
    // Tries 25 spots, the centre first, because another sprite may cover part of the box. The spot
    // is rounded to whole pixels before the test, so the one returned is the one that was checked.
    for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9})
        for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9})
            if (const QPoint spot = (box.topLeft() + QPointF(box.width() * across, box.height() * down)).toPoint();
                isWithin(stage.targetAt(spot), sprite))
                return spot;
    throw std::runtime_error("the mouse cannot reach " + sprite.name());
}

QPointF User::gripOn(const Component& component)
{
    const Multimeter* meter = component.asMultimeter();
    return gripOn(meter ? view().viewOf(*meter).body().part("bodyBtn") : view().viewOf(component).part("btn"));
}

void User::startWith(std::string_view circuit)
{
    // Refuses a faulty text before the document is touched.
    if (const auto fault = findFaultInCircuitData(circuit))
        throw std::invalid_argument(*fault);
    workbench().document().startWith(circuit);
}

std::string User::circuit() const
{
    return createCircuitData(board());
}

Sprite* User::find(std::string_view name) const
{
    Sprite* found = nullptr;
    for (Sprite* sprite : all<Sprite>())
        if (sprite->name() == name && sprite->isShowing())
            found = sprite;
    return found;
}

bool User::sees(const QString& textID) const
{
    return texts().contains(DynamicLocale::loadString(textID));
}

} // namespace voltara
