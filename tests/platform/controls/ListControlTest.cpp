/*
 * Tests a ListControl of 1000 numbered labels: which rows it builds, how it limits scrolling, and
 * what selects a row. Each CHANGE event adds the selected label to chosen, so the tests compare
 * the whole history of selections and not just the last one.
 */
#include "platform/controls/ListControl.h"

#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

struct ListControlTest : testing::Test, Scene {
    ListControlTest()
    {
        QStringList labels;
        for (int i = 0; i < 1000; ++i)
            labels << QString::number(i);
        list.setLabels(labels);
        list.listen(ListControl::CHANGE, [this] { chosen << *list.selectedLabel(); });
    }

    // Rows 40 high in a view of 100 mean that three are at least partly seen at the top.
    ListControl& list = stage.add<ListControl>(QSize(200, 100), 40, TextFormat{.size = 16});
    QStringList chosen;
};

TEST_F(ListControlTest, BuildsOnlyTheRowsInViewWithinItsRange)
{
    EXPECT_EQ(texts(), QStringList({"0", "1", "2"}));
    list.setVerticalScrollPosition(1'000'000);
    // 1000 * 40 - 100 = 39,900, which begins in the middle of row 997.
    EXPECT_EQ(list.verticalScrollPosition(), 39'900);
    EXPECT_EQ(texts(), QStringList({"997", "998", "999"}));

    list.setLabels({QString(50, 'W')});
    EXPECT_EQ(list.verticalScrollPosition(), 0);
    EXPECT_TRUE(texts().join("").endsWith("W…"));
    // Lies below the only row, so it selects nothing.
    click({10, 90});
    click({10, 10});
    EXPECT_EQ(chosen, QStringList{QString(50, 'W')});
}

TEST_F(ListControlTest, AClickSelectsEvenIfUnsteadyButADragDoesNot)
{
    // Moving by 30 counts as a drag. The list then stays scrolled by 30, so the second press, at
    // 30 + 50 = 80, meets row 2.
    for (const int distance : {30, 3}) {
        press({10, 50});
        moveTo({10, 50.0 - distance});
        list.setVerticalScrollPosition(list.verticalScrollPosition() + distance);
        release();
    }
    drag({10, 10}, {10, 90});
    EXPECT_EQ(chosen, QStringList{"2"});
}

TEST_F(ListControlTest, MovingTheSelectionStartsInViewAndScrollsAlong)
{
    // Row 0 is now partly hidden, so the selection starts at row 1. Row 3 ends at 160, which needs
    // a scroll to 60.
    list.setVerticalScrollPosition(30);
    for (const int rows : {1, 1, 1})
        list.moveSelection(rows);
    EXPECT_EQ(list.verticalScrollPosition(), 60);
    for (const int rows : {-3, -1})
        list.moveSelection(rows);
    EXPECT_EQ(list.verticalScrollPosition(), 0);
    EXPECT_EQ(chosen, QStringList({"1", "2", "3", "0"}));
}

} // namespace
} // namespace voltara
