#pragma once

#include "app/board/ComponentView.h"
#include "app/board/HoleLayer.h"
#include "app/board/MultimeterView.h"
#include "app/board/PointView.h"
#include "app/board/WireView.h"

#include <unordered_map>

namespace voltara {

/// The board on the screen: a view for each item of the model, in layers. Views are made and destroyed with their
/// items, and show them once they are refreshed. The tools listen to the layers for presses.
class BoardView : public Sprite, private BoardObserver {
public:
    BoardView(Board& board, const Workspace& workspace);
    ~BoardView() override;

    Board& board() const { return board_; }
    const Workspace& workspace() const { return workspace_; }

    // From the bottom to the top.
    Picture& circuitBoard;
    HoleLayer& holeHolder;
    Sprite& wireHolder;
    Sprite& pointHolder;
    Sprite& componentHolder;
    Sprite& multimeterHolder;
    Sprite& currentArrowHolder;

    /// The workbench that the board lies on, as drawn round it, for a window to go on with beside the stage.
    static QBrush bench();

    /// Sent with an item that is about to be destroyed.
    Signal<BoardItem&> removing;

    /// For a multimeter, only `spriteOf` and the overload for multimeters will do.
    ComponentView& viewOf(const Component& component) const { return static_cast<ComponentView&>(spriteOf(component)); }
    MultimeterView& viewOf(const Multimeter& meter) const { return static_cast<MultimeterView&>(spriteOf(meter)); }
    WireView& viewOf(const Wire& wire) const { return static_cast<WireView&>(spriteOf(wire)); }
    Sprite& spriteOf(const BoardItem& item) const { return *views_.at(&item).sprite; }

    /// Makes everything, or one item with its points, follow from the model and the workspace.
    void refresh();
    void refresh(const BoardItem& item);

    /// Puts an item and its points on top of their own layers, wherever a drag has taken them.
    void bringToFront(const BoardItem& item);
    /// In schematic view, shows or hides the room that each real component takes.
    void showComponentOutlines(bool shown);

private:
    struct Views {
        std::shared_ptr<Sprite> sprite;
        ItemView* view;
        Sprite* layer;
        std::vector<PointView*> points;
    };

    void itemAdded(BoardItem& item) override;
    void itemRemoved(BoardItem& item) override;
    std::vector<QRectF> printedAreas() const;
    template <class T, class Item>
    Views show(Item& item, Sprite& layer);

    Board& board_;
    const Workspace& workspace_;
    std::unordered_map<const BoardItem*, Views> views_;
};

} // namespace voltara
