/*
 * Drags an item over the stage and checks the trash can that appears meanwhile: when its lid
 * moves, whether a drop counts as trashed, and when the interface comes back. pickUp presses the
 * mouse and hands the item to root, which hides itself while the item lies on top of the stage.
 * dropAt moves and releases, and root then reports the drop, which the fixture stores in drops. A
 * drop beside the can ends everything at once, whereas one on it runs an animation first, so those
 * tests wait.
 */
#include "platform/Drawing.h"
#include "tests/Private/Classes/MarzelUI/ToolkitTest.h"

namespace voltara {
namespace {

class DragToTrashTest : public ToolkitTest {
protected:
    static constexpr QPointF onCan{60, 80};

    DragToTrashTest()
    {
        root.listen(TrashableItemEvent::UP, [this](TrashableItemEvent& event) { drops.push_back(event.trashed); });
    }

    void pickUp()
    {
        // The button has to be down before the item is handed over, as its release is what ends
        // the drag.
        press(emptyBoard);
        root.setTrashableItem(item);
    }
    void dropAt(QPointF point)
    {
        moveTo(point);
        release();
    }
    std::string_view lid() const { return all<TrashCan>().at(0)->currentLabel(); }

    std::shared_ptr<Sprite> item = std::make_shared<Sprite>(Drawing::rectangle({0, 0, 21, 21}, Qt::red));
    std::vector<bool> drops;
};

TEST_F(DragToTrashTest, TheItemFollowsTheMouseAndADropBesideTheCanEndsTheDragAtOnce)
{
    hear(stage, TrashableItemEvent::MOVE);
    // The fractions are cut towards zero: a drop at (300, 300) puts the item at (300 - 5, 300 +
    // 3), where rounding down would give 304.
    root.setTrashableItemDragPoint({5.9, -3.9});
    pickUp();
    // Added once the drag is running; the record below shows that the release ending the drag does
    // not get through to this listener.
    hear(stage, MouseEvent::UP);
    EXPECT_FALSE(root.isShowing());
    EXPECT_EQ(stage.children().back(), item);
    dropAt({300, 300});
    moveTo(emptyBoard);
    EXPECT_EQ(item->position(), QPointF(295, 303));
    EXPECT_THAT(heard(), ElementsAre("trashableItemMove"));
    EXPECT_THAT(drops, ElementsAre(false));
    EXPECT_TRUE(root.isShowing() && item->stage() && isIdle());
    EXPECT_THAT(all<TrashCan>(), IsEmpty());
}

TEST_F(DragToTrashTest, TheLidFollowsTheItemAndTheInterfaceReturnsOnlyOnceTheCanIsGone)
{
    pickUp();
    moveTo(onCan);
    // Without a drag point the mouse holds the item near its middle, 10 pixels in from each edge
    // of its 21.
    EXPECT_EQ(item->position(), onCan - QPointF(10, 10));
    EXPECT_EQ(lid(), "openLid");
    moveTo(emptyBoard);
    EXPECT_EQ(lid(), "closeLid");
    moveTo(onCan);
    wait(500);
    EXPECT_EQ(lid(), "lidOpen");
    EXPECT_TRUE(isIdle());
    EXPECT_LT(all<TrashCan>().at(0)->stageBounds().right(), 116) << "it must keep clear of the first column's wires";

    release();
    EXPECT_THAT(drops, ElementsAre(true));
    // The can is still vanishing after 250 ms, and the interface must stay hidden until it has
    // gone.
    wait(250);
    EXPECT_EQ(lid(), "disappear");
    EXPECT_FALSE(root.isShowing());
    wait(500);
    EXPECT_TRUE(root.isShowing() && isIdle());
    EXPECT_THAT(all<TrashCan>(), IsEmpty());
}

/// Drawn only in a corner of its bounding box, and says so.
class Corner : public Sprite {
public:
    Corner() : Sprite(Drawing::rectangle({0, 0, 100, 100}, Qt::transparent)) {}
    bool liesIn(const QRectF& stageArea) const override
    {
        // Counts just the 10 by 10 corner, not the transparent rest of the box.
        return QRectF(toStage({90, 90}), QSizeF(10, 10)).intersects(stageArea);
    }
};

TEST_F(DragToTrashTest, AnItemThatKnowsWhereItIsDrawnIsTakenOnlyWhereThatLiesOverTheCan)
{
    item = std::make_shared<Corner>();
    root.setTrashableItemDragPoint({0, 0});
    pickUp();
    // The corner now starts at (109, 119) and the can ends at x = 111, so they share a strip two
    // pixels wide.
    moveTo({19, 29});
    EXPECT_EQ(lid(), "openLid") << "its corner lies over the can";
    // The box still covers part of the can, but the corner has moved to (150, 40), well to its
    // right.
    moveTo({60, -50});
    EXPECT_EQ(lid(), "closeLid") << "only what is not drawn lies over the can";
    release();
    root.setTrashableItemDragPoint({0, 0});
    pickUp();
    dropAt({19, 29});
    EXPECT_THAT(drops, ElementsAre(false, true));
}

TEST_F(DragToTrashTest, NothingIsTakenForLyingOverTheAreaThatTheCanSpares)
{
    const QRectF can = QRectF(19, 29, 92, 100);
    // The can ends at x = 111 and the spared area starts at 109. An item at 109 touches just the
    // spared strip, so the lid stays shut; at 108 one pixel counts and it opens.
    root.spareFromTrash(QRectF(can.right() - 2, 0, 1000, 1000));
    item = std::make_shared<Sprite>(Drawing::rectangle({0, 0, 30, 10}, Qt::red));
    root.setTrashableItemDragPoint({0, 0});
    for (const double left : {can.right() - 2, can.right() - 3}) {
        pickUp();
        moveTo({left, 50});
        EXPECT_EQ(lid(), left < can.right() - 2 ? "openLid" : "lidClosed") << left;
        release();
    }
    EXPECT_THAT(drops, ElementsAre(false, true));
}

TEST_F(DragToTrashTest, ADragBegunWhileTheCanEatsGetsAFreshCanWhoseLidOpens)
{
    pickUp();
    dropAt(onCan);
    wait(50);
    pickUp();
    // Long enough for the first can to finish; its end must neither remove the new can nor show
    // the interface during the second drag.
    wait(1000);
    ASSERT_EQ(all<TrashCan>().size(), 1u);
    EXPECT_EQ(lid(), "lidClosed");
    EXPECT_FALSE(root.isShowing());
    moveTo(onCan);
    EXPECT_EQ(lid(), "openLid");
}

TEST_F(DragToTrashTest, AnItemThatItsOwnerDeletesIsGone)
{
    root.listen(TrashableItemEvent::UP, [](TrashableItemEvent& event) { event.item->removeFromParent(); });
    pickUp();
    EXPECT_EQ(root.trashableItem(), item.get());
    // The test gives up its own reference, so the item dies as soon as the toolkit lets go of it
    // too.
    const std::weak_ptr<Sprite> watched = std::exchange(item, nullptr);
    dropAt(onCan);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(root.trashableItem(), nullptr);
}

TEST_F(DragToTrashTest, ATileDragsAGivenPictureOnceAndThenItsOwn)
{
    const auto source = tile<DraggableTile>("lamp");
    // Takes the top cell, which lies under the can, so that source comes one cell lower and its
    // drag starts clear of the can.
    root.addItem(tile());
    root.addItem(source);
    hear(*source, DraggableTileEvent::DOWN, DraggableTileEvent::ADD_TRASH_ICON, DraggableTileEvent::MOVE,
         DraggableTileEvent::UP);
    std::vector<bool> given;
    source->listen(DraggableTileEvent::UP, [&](DraggableTileEvent& event) {
        drops.push_back(event.trashed);
        given.push_back(event.instantiatedByUser);
    });

    source->setDraggableItem(item);
    drag(middleOf(*source), emptyBoard);
    EXPECT_THAT(heard(), ElementsAre("dragTileDown lamp", "addTrashIcon", "dragTileMove lamp", "dragTileUp lamp"));
    drag(middleOf(*source), onCan);
    wait(1000);
    EXPECT_THAT(drops, ElementsAre(false, true));
    EXPECT_THAT(given, ElementsAre(true, false));
    EXPECT_THAT(stage.children(), ElementsAre(root.shared_from_this(), item));
    EXPECT_EQ(item->position(), emptyBoard - QPointF(10, 10));
}

} // namespace
} // namespace voltara
