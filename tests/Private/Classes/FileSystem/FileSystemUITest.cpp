/*
 * Drives the file dialogues with simulated keys, clicks and drags, then checks what they show,
 * what reaches the disk and which outcomes are reported. A test calls startWith with the names
 * already stored, opens a dialogue through store and works it with helpers such as type and
 * clickButton. The outcomes and disk.written add up over a whole test, so comparing the full list
 * also shows that nothing extra happened. The last test builds its own Desk for each language.
 */
#include "platform/controls/ListControl.h"
#include "tests/Private/Classes/FileSystem/Desk.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::Contains;
using testing::Not;

struct FileSystemUITest : testing::Test, Desk {};

TEST_F(FileSystemUITest, SaveNeedsANameWithoutRefusedCharacters)
{
    startWith({});
    store->saveFile();
    const Picture& save = dialogue()->part("saveBtn");
    type("x");
    EXPECT_EQ(save.alpha(), 1);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(save.alpha(), 0.4);
    // With no name typed, neither the button nor Enter may save or close the dialogue, since the
    // typing below goes on in it.
    clickButton("saveBtn");
    enter();
    EXPECT_EQ(outcomes, Outcomes());

    // The straight quote stays in the name, while the curly one, the dot and the caret are dropped
    // along with the path characters.
    type("a/?<>\\:*|”.^b\"");
    clickButton("saveBtn");
    EXPECT_EQ(store->filename(), "ab\"");
    EXPECT_TRUE(isClear());
}

TEST_F(FileSystemUITest, AHeldOrDoubledPressNeitherOverwritesUnseenNorWritesTwice)
{
    startWith({"a"});
    saveAs("a");
    EXPECT_THAT(texts(), Contains("Overwrite"));
    wait(200);
    enter();
    clickButton("saveBtn");
    wait(1000);
    // This Return comes more than a second after the warning, so it is the repeat flag, not haste,
    // that must stop it from overwriting.
    KeyEvent held(Qt::Key_Return);
    held.repeated = true;
    stage.pressKey(held);
    wait();
    EXPECT_TRUE(disk.written.isEmpty());

    type("b");
    EXPECT_THAT(texts(), Not(Contains("Overwrite")));
    EXPECT_EQ(dialogue()->field("userMessageTextField").text(), "");
    // Two presses in a row must make one save: the list file and "ab" are each written once, in
    // that order.
    pressKey(Qt::Key_Return);
    enter();
    EXPECT_EQ(disk.written, QStringList({listFile, "ab"}));
}

TEST_F(FileSystemUITest, KeysDoNothingUnderAnAlert)
{
    startWith({});
    store->saveFile();
    type("a");
    // Keys sent under the alert are lost, not queued: once it is gone, Enter saves "a", not "ab".
    Sprite& alert = root.add();
    type("b");
    enter();
    pressKey(Qt::Key_Escape);
    alert.removeFromParent();
    enter();
    EXPECT_EQ(store->filename(), "a");

    store->newFile(true);
    root.add();
    enter();
    EXPECT_TRUE(dialogue());
}

TEST_F(FileSystemUITest, EveryDialogueKeepsPressesToItselfAndCancelsInThreeWays)
{
    startWith({"a"});
    stage.listen(MouseEvent::DOWN, [] { ADD_FAILURE() << "a press reached the stage"; });
    const std::function<void()> doors[] = {[&] { store->newFile(true); }, [&] { store->saveFileAs(); },
                                           [&] { store->openFile(false); }, [&] { store->openDeleteBrowser(); }};
    const std::function<void()> ways[] = {[&] { clickButton("cancelBtn"); },
                                          [&] {
                                              // Ten pixels left of the panel point (315, 300) used
                                              // below, so the panel's edge runs between the two.
                                              click({305, 300});
                                          },
                                          [&] { pressKey(Qt::Key_Escape); }};
    for (const auto& door : doors) {
        for (const auto& cancel : ways) {
            door();
            for (const QPointF onPanel : {QPointF(667, 177), QPointF(315, 300), QPointF(500, 290)})
                click(onPanel);
            ASSERT_TRUE(dialogue());
            cancel();
            EXPECT_TRUE(isClear());
            EXPECT_TRUE(isIdle());
        }
    }
    EXPECT_EQ(outcomes, Outcomes());
}

TEST_F(FileSystemUITest, TheKeyboardReachesEveryAnswerToUnsavedChanges)
{
    startWith({});
    store->newFile(true);
    for (const int key : {Qt::Key_Left, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Enter})
        pressKey(key);
    EXPECT_EQ(outcomes, Outcomes{FileSystemEvent::NEW_FILE.name});
}

TEST_F(FileSystemUITest, AHundredDocumentsScrollByDragAndTheNameCannotBeTyped)
{
    QStringList names;
    for (int i = 100; i < 200; ++i)
        names << QString::number(i);
    startWith(names);
    store->openFile(false);
    const ListControl& list = *all<ListControl>().at(0);
    press({500, 480});
    moveTo({500, 450});
    wait();
    EXPECT_EQ(list.verticalScrollPosition(), 30);
    moveTo({100, 0});
    release();
    EXPECT_EQ(list.verticalScrollPosition(), 480);
    // The first drag scrolled 480 pixels, even with the mouse far to the side; 96 more make 576.
    // Dragging must not choose a row, so the name stays empty.
    drag({500, 480}, {500, 384});
    EXPECT_EQ(nameField(), "");
    EXPECT_TRUE(isIdle());

    click({500, 250});
    pressKey(Qt::Key_Up);
    click(*all<InputField>().at(0));
    type("x");
    clickButton("loadBtn");
    EXPECT_EQ(store->data().circuit, "old 111");
}

TEST(FileDialogueTextTest, EveryTextFitsItsBoxInEveryLanguage)
{
    for (const QString language : {"en-GB", "en-US", "de-DE"}) {
        Desk desk(language);
        const auto check = [&] {
            for (const TextField* field : Scene::allIn<TextField>(desk.ui)) {
                EXPECT_FALSE(field->text().isEmpty()) << field->name();
                EXPECT_LE(field->textSize().height(), field->box().height()) << field->text().toStdString();
            }
        };
        desk.ui.openSaveOrSaveAsDialogue({});
        check();
        desk.ui.openSaveAsDialogue();
        // Overwrite mode changes the texts shown, so it is set before they are measured.
        desk.ui.setOverwriteMode(true);
        check();
        desk.ui.openLoadDialogue({});
        check();
        desk.ui.openDeleteDialogue({});
        check();
    }
}

} // namespace
} // namespace voltara
