#include "app/board/BoardView.h"

#include "platform/Stage.h"

namespace voltara {

QBrush BoardView::bench()
{
    // The gradient `bench` of the board's picture, from the top of the stage to its bottom.
    QLinearGradient bench(0, 0, 0, Stage::size.height());
    bench.setStops({{0, QColor(0x263238)}, {1, QColor(0x182125)}});
    return bench;
}

BoardView::BoardView(Board& board, const Workspace& workspace)
    : circuitBoard(add<Picture>("CircuitBoard")), holeHolder(add<HoleLayer>(board, workspace)), wireHolder(add()),
      pointHolder(add()), componentHolder(add()), multimeterHolder(add()), currentArrowHolder(add()), board_(board),
      workspace_(workspace)
{
    circuitBoard.setMouseChildren(false);
    currentArrowHolder.setInteractive(false);
    board_.setObserver(this);
    refresh();
}

BoardView::~BoardView()
{
    board_.setObserver(nullptr);
}

void BoardView::refresh()
{
    const bool moving = workspace_.isEditingWith(Tool::Move);
    circuitBoard.part("white").setVisible(workspace_.isSchematic());
    circuitBoard.setMouseEnabled(workspace_.isEditingWith(Tool::Eraser));
    holeHolder.setVisible(workspace_.mode == Mode::Edit);
    holeHolder.setInteractive(workspace_.tool != Tool::Eraser);
    holeHolder.refresh();
    wireHolder.setInteractive(moving);
    pointHolder.setInteractive(moving);

    // Schematic lines are an odd number of pixels wide, and sharp only when they run along the middle of pixels.
    const double shift = workspace_.isSchematic() ? 0.5 : 0;
    for (Sprite* layer : std::array<Sprite*, 4>{&holeHolder, &wireHolder, &pointHolder, &componentHolder})
        layer->setPosition(shift, shift);

    for (const auto& [item, views] : views_)
        refresh(*item);
    holeHolder.keepClear(printedAreas());
}

/// A hole that showed through a label would read as a decimal point.
std::vector<QRectF> BoardView::printedAreas() const
{
    std::vector<QRectF> areas;
    for (const auto& component : board_.components())
        if (workspace_.isSchematic() && component->point1().onBoard)
            for (const QRectF& area : viewOf(*component).printedAreas())
                areas.emplace_back(fromStage(area.topLeft()), fromStage(area.bottomRight()));
    return areas;
}

void BoardView::refresh(const BoardItem& item)
{
    const Views& views = views_.at(&item);
    views.view->refresh();
    // A wire's ends show while it is stretched, but not while it is carried; terminals only on the board.
    const bool showsPoints = item.isWire() ? views.sprite->parent() == views.layer : item.point1().onBoard;
    for (PointView* point : views.points) {
        point->setVisible(showsPoints);
        point->refresh();
    }
}

void BoardView::bringToFront(const BoardItem& item)
{
    const Views& views = views_.at(&item);
    views.layer->addChild(views.sprite);
    for (PointView* point : views.points)
        point->bringToFront();
}

void BoardView::showComponentOutlines(bool shown)
{
    for (const auto& component : board_.components())
        viewOf(*component).part("outline").setVisible(shown && workspace_.isSchematic());
}

template <class T, class Item>
BoardView::Views BoardView::show(Item& item, Sprite& layer)
{
    T& view = layer.add<T>(item, workspace_);
    Views views{view.shared_from_this(), &view, &layer, {}};
    for (AnchorPoint& point : item.points())
        if (!std::is_same_v<Item, Multimeter>) // A meter draws its own probes.
            views.points.push_back(&pointHolder.add<PointView>(point, workspace_));
    return views;
}

void BoardView::itemAdded(BoardItem& item)
{
    if (item.isWire())
        views_[&item] = show<WireView>(static_cast<Wire&>(item), wireHolder);
    else if (Multimeter* meter = item.asComponent()->asMultimeter())
        views_[&item] = show<MultimeterView>(*meter, multimeterHolder);
    else
        views_[&item] = show<ComponentView>(*item.asComponent(), componentHolder);
}

void BoardView::itemRemoved(BoardItem& item)
{
    removing(item);
    const auto entry = views_.extract(&item);
    entry.mapped().sprite->removeFromParent();
    for (PointView* point : entry.mapped().points)
        point->removeFromParent();
}

} // namespace voltara
