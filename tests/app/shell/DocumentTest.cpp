/*
 * Checks saving, opening, deleting and undoing boards by driving the whole application through a
 * simulated user. The fixture's helpers go through the same tiles, dialogues and keys as a person
 * would, and the tests then compare the circuit's text, the caption and the undo history. The
 * files lie in a real folder, which lets a test alter, remove or block them between two actions.
 * Each test has its own fixture, and so starts with a new user.
 */
#include "app/shell/Document.h"

#include "Private/Classes/MarzelUI/Tile.h"
#include "tests/app/support/User.h"

#include <QDir>
#include <gmock/gmock.h>

namespace voltara {
namespace {

class Documents : public testing::Test {
protected:
    Document& document() { return user.workbench().document(); }

    // The button must already be there, as the result of find is dereferenced at once. The wait
    // gives the application time to act on the answer.
    void answer(std::string_view button)
    {
        user.click(*user.find(button));
        user.wait(1000);
    }

    void saveAs(const QString& name)
    {
        user.choose("saveFileAs");
        user.type(name);
        answer("saveBtn");
    }

    void deleteTheFirst()
    {
        user.choose("settings");
        answer("deleteCircuitsHelpMenuOption");
        // Down moves on to the first entry of the list, so a test has to know which name that is.
        user.pressKey(Qt::Key_Down);
        answer("deleteBtn");
    }

    void openTheFirst()
    {
        user.choose("openFile");
        user.pressKey(Qt::Key_Down);
        answer("loadBtn");
    }

    User user;
};

TEST_F(Documents, UndoAndRedoStepThroughTheLastHundredBoards)
{
    // boards[n] is the circuit after n wires, so 105 wires make 106 boards, from 0 to 105.
    std::vector<std::string> boards{user.circuit()};
    for (int wire = 0; wire < 105; ++wire) {
        // Seven short wires go into each row and share no hole: wire 8 runs from hole(2, 4) to
        // hole(2, 5).
        user.drawWire(hole(1 + wire / 7, 1 + wire % 7 * 3), hole(1 + wire / 7, 2 + wire % 7 * 3));
        boards.push_back(user.circuit());
    }
    int steps = 0;
    while (user.tile("undoTool").enabled()) {
        user.choose("undoTool");
        ASSERT_EQ(user.circuit(), boards[105 - ++steps]);
    }
    // The hundred boards kept include the current one, so 99 steps lead from boards[105] back to
    // boards[6], and one redo to boards[7].
    EXPECT_EQ(steps, 99);
    user.choose("redoTool");
    EXPECT_EQ(user.circuit(), boards[7]);

    user.choose("moveTool");
    // Holes are 40 pixels apart, so this hits the middle of the first wire, which boards[7] still
    // contains.
    user.click(hole(1, 1) + QPointF(20, 0));
    EXPECT_TRUE(user.tile("redoTool").enabled()) << "a mere click changes nothing";
    user.drawWire(hole(18, 1), hole(18, 5));
    EXPECT_FALSE(user.tile("redoTool").enabled());
}

TEST_F(Documents, ACircuitComesBackAfterARestartUnderAnyName)
{
    for (const QString name : {"Übung 1", "R&D", "Схема"}) {
        user.place("relay", hole(8, 8));
        user.drawWire(hole(8, 8), hole(8, 2));
        const std::string saved = user.circuit();
        saveAs(name);
        EXPECT_EQ(document().caption(), "<b>" + name.toHtmlEscaped() + "</b>");

        user.restart();
        openTheFirst();
        EXPECT_EQ(user.circuit(), saved);
        EXPECT_EQ(document().caption(), "<b>" + name.toHtmlEscaped() + "</b>");
        // The history begins anew with the opened board, so there is nothing to go back to.
        EXPECT_FALSE(user.tile("undoTool").enabled());

        // Emptying the folder makes the next name the only file again, which openTheFirst relies
        // on.
        QDir(user.folder.path()).removeRecursively();
        user.restart();
    }
}

TEST_F(Documents, TheCaptionOfALongNameStaysOnTheStage)
{
    saveAs(QString(64, 'W'));
    user.drawWire(hole(8, 8), hole(8, 2));
    user.choose("FILE");
    // Without this check the loop below could pass with no caption on the stage.
    ASSERT_THAT(user.texts(), testing::Contains(document().caption()));
    for (const TextField* field : user.all<TextField>())
        EXPECT_TRUE(!field->isShowing() || field->stageBounds().right() <= Stage::size.width());
}

TEST_F(Documents, WhatWasRedoneAfterASaveIsNotThrownAwayUnasked)
{
    user.place("lampClear5W", hole(8, 8));
    user.choose("undoTool");
    saveAs("Empty");
    // The file holds the empty board, so the lamp that redo brings back is not saved anywhere yet.
    user.choose("redoTool");
    EXPECT_TRUE(document().caption().contains("<font size='12'>"));

    user.choose("newFile");
    answer("saveBtn");
    EXPECT_EQ(user.circuit(), "*");
    openTheFirst();
    EXPECT_EQ(user.circuit(), "|lampClear5W,424,304,0*");
}

TEST_F(Documents, OneWithAFaultyCircuitLeavesBoardNameAndHistoryAlone)
{
    user.place("lampClear5W", hole(8, 8));
    saveAs("A");
    // The stored text now names a lamp type that cannot be loaded, while the file itself stays
    // readable.
    ASSERT_TRUE(user.storage.write("A", user.storage.read("A")->replace("lampClear5W", "lampClear6W")));
    user.place("resistor10Ohm", hole(12, 8));
    saveAs("B");
    const std::string before = user.circuit();

    openTheFirst();
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:LOAD_FILE_ERROR"));
    EXPECT_EQ(user.circuit(), before);
    EXPECT_EQ(document().caption(), "<b>B</b>");
    EXPECT_TRUE(user.tile("undoTool").enabled());
}

TEST_F(Documents, AFailedSaveSaysSoAndLeavesTheBoardUnsaved)
{
    user.place("lampClear5W", hole(8, 8));
    saveAs("A");
    ASSERT_TRUE(user.storage.remove("A"));
    // A folder that is not empty now has the file's name, so the save cannot put a file there.
    ASSERT_TRUE(QDir(user.folder.path()).mkpath("A/in the way"));
    user.choose("saveFile");
    user.wait(100);
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:SAVE_FILE_ERROR"));
    // Nothing was edited since saveAs, so only the failed save can have made the board count as
    // unsaved.
    EXPECT_TRUE(document().hasUnsavedChanges());
}

TEST_F(Documents, TheOpenOneCannotBeDeleted)
{
    saveAs("A");
    deleteTheFirst();
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:UNABLE_TO_DELETE_FILE_ERROR"));
    EXPECT_TRUE(user.storage.exists("A"));
}

TEST_F(Documents, ADeletionThatFailsLeavesTheBoardAsItWas)
{
    saveAs("A");
    user.place("lampClear5W", hole(8, 8));
    saveAs("B");
    const std::string board = user.circuit();
    const QString caption = document().caption();
    // A folder in the list's place can be replaced by no file, whoever runs the test.
    ASSERT_TRUE(user.storage.remove("applicationStorageDirectoryList"));
    ASSERT_TRUE(QDir(user.folder.path()).mkpath("applicationStorageDirectoryList/in the way"));
    deleteTheFirst();
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:UNABLE_TO_DELETE_FILE_ERROR"));
    // The file must survive too, or the list would still name a circuit that is gone.
    EXPECT_TRUE(user.storage.read("A"));
    EXPECT_EQ(user.circuit(), board);
    EXPECT_EQ(document().history().current(), board);
    EXPECT_TRUE(document().history().canUndo());
    EXPECT_FALSE(document().hasUnsavedChanges());
    EXPECT_EQ(document().caption(), caption);
}

} // namespace
} // namespace voltara
