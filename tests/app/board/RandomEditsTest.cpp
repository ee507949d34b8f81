/*
 * Plays 500 random mouse edits for each of four seeds, each seed with a fresh user, and checks
 * after every edit that the board is still sound. Tool, start and path of an edit are drawn from
 * one generator seeded by the test parameter, so an added or removed draw changes everything that
 * a seed does afterwards.
 */
#include "tests/app/support/BoardInvariants.h"

#include <gmock/gmock.h>

#include <random>

namespace voltara {
namespace {

/// Edits with the mouse in one corner of the board, where things get in each other's way.
class Doodler {
public:
    Doodler(User& user, unsigned seed) : user_(user), random_(seed) {}

    void edit()
    {
        const int choice = upTo(20);
        if (choice < 4)
            placeSomething();
        else if (choice < 9)
            dragWith("wireTool", anywhere());
        else if (choice < 16)
            dragWith("moveTool", upTo(2) == 0 ? anywhere() : somethingToHold());
        else if (choice < 18)
            turnTheSelection();
        else if (upTo(3) == 0)
            dragWith("eraserTool", anywhere());
        else
            user_.choose(std::array{"undoTool", "redoTool", "componentView", "schematicView"}[upTo(4)]);
        user_.closeMenus();
    }

private:
    // Gives 0 to count - 1. A count of 0 would divide by zero, which is why somethingToHold()
    // leaves before it indexes an empty layer.
    int upTo(std::size_t count) { return int(random_() % count); }
    QPointF anywhere() { return hole(1 + upTo(11), 1 + upTo(12)) + QPointF(upTo(21) - 10, upTo(21) - 10); }

    QPointF somethingToHold()
    {
        const Sprite* layer = upTo(4) > 0 ? &user_.view().componentHolder : &user_.view().multimeterHolder;
        if (layer->children().empty())
            return anywhere();
        const Sprite& item = *layer->children()[upTo(layer->children().size())];
        const Sprite* handle = item.findChild(std::array{"redProbeBtn", "blackProbeBtn", "body"}[upTo(3)]);
        return Scene::centreOf(handle ? *handle : *item.findChild("btn"));
    }

    void placeSomething()
    {
        const std::string_view key = upTo(6) == 0 ? "multimeter" : catalogue()[upTo(catalogue().size())].key;
        if (!user_.place(key, anywhere()))
            user_.click({1015, 760}); // Dismisses the alert of a limit.
    }

    void dragWith(std::string_view tool, QPointF from)
    {
        user_.choose(tool);
        // anywhere() never gives an x below 134, so only a held thing whose centre hangs over the
        // board's left edge is shifted.
        user_.press({std::max(from.x(), 125.0), from.y()});
        // Zero to two moves: with none, press and release make a plain click.
        for (int moves = upTo(3); moves > 0; --moves)
            user_.moveTo(upTo(12) == 0 ? QPointF(upTo(1400) - 200, upTo(300) - 100) : anywhere());
        user_.release();
    }

    void turnTheSelection()
    {
        if (const Sprite* button = user_.find(upTo(2) == 0 ? "clockwiseBtn" : "antiClockwiseBtn"))
            user_.click(*button);
    }

    User& user_;
    std::mt19937 random_;
};

class RandomEdits : public testing::TestWithParam<unsigned> {};

TEST_P(RandomEdits, KeepTheBoardSound)
{
    User user;
    Doodler doodler(user, GetParam());
    std::size_t mostWires = 0;
    for (int step = 0; step < 500; ++step) {
        doodler.edit();
        // Stops at the first unsound board, as later edits would build on it.
        ASSERT_TRUE(boardIsSound(user)) << "after edit " << step;
        mostWires = std::max(mostWires, user.board().wires().size());
    }
    // Without this, edits that all miss would pass on an empty board.
    EXPECT_GT(mostWires, 15U) << "the edits miss the board";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1U, 5U));

} // namespace
} // namespace voltara
