/*
 * Drives an InputField on a stage through keys, mouse and time, and checks the text, the number of
 * CHANGE events and the caret. The fixture's addField() puts a new field on an emptied stage,
 * after which typed keys reach it without a click.
 */
#include "platform/controls/InputField.h"

#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

struct InputFieldTest : testing::Test, Scene {
    // Clears the stage first, so a field from an earlier call lives on only if the test holds a
    // pointer to it. The count of changes is not reset.
    InputField& addField(InputField::Rules rules = {})
    {
        stage.removeChildren();
        auto& field = stage.add<InputField>(QSizeF(200, 30), TextFormat{.size = 16}, rules);
        field.listen(InputField::CHANGE, [this] { ++changes; });
        return field;
    }

    // Relies on the caret being the first child of the field's first child, so a change in that
    // structure must be followed here.
    static const Sprite& caretOf(const InputField& field) { return *field.children()[0]->children()[0]; }

    int changes = 0;
};

TEST_F(InputFieldTest, EditsByKeyboard)
{
    const KeyEvent left(Qt::Key_Left), right(Qt::Key_Right), home(Qt::Key_Home), end(Qt::Key_End);
    const KeyEvent backspace(Qt::Key_Backspace, "\b"), forwardDelete(Qt::Key_Delete, "\x7f"), x(Qt::Key_X, "x");
    const KeyEvent selectLeft(Qt::Key_Left, {}, Qt::ShiftModifier);
    // Carries the letter as text too, so a field that ignored the modifier would type it.
    const auto control = [](int key) { return KeyEvent(key, QChar(key), Qt::ControlModifier); };
    const struct {
        QString typed;
        std::vector<KeyEvent> keys;
        QString expected;
    } cases[] = {
        {"abc", {left, left, right, x}, "abxc"},
        {"abc", {home, backspace, x, end, forwardDelete, x}, "xabcx"},
        {"aU\u0308", {backspace}, "a"},
        {"👩‍🔬a", {home, forwardDelete}, "a"},
        {"a🇩🇪", {left, x}, "ax🇩🇪"},
        {"abc", {selectLeft, selectLeft, x}, "ax"},
        {"abc", {selectLeft, selectLeft, left, x}, "axbc"},
        {"abc", {control(Qt::Key_A), backspace}, ""},
        {"abc", {selectLeft, control(Qt::Key_X), home, control(Qt::Key_V), control(Qt::Key_S)}, "cab"},
    };
    for (const auto& [typed, keys, expected] : cases) {
        const InputField& field = addField();
        type(typed);
        for (const KeyEvent& key : keys)
            stage.pressKey(key);
        EXPECT_EQ(field.text(), expected);
    }
}

TEST_F(InputFieldTest, RefusedInputChangesNothingAndLeavesTheSelection)
{
    const InputField& field = addField({.refused = ".", .maxLength = 3});
    type("a.\tb😀cd");
    EXPECT_EQ(field.text(), "abc");
    stage.pressKey(KeyEvent(Qt::Key_Home, {}, Qt::ShiftModifier));
    type(".");
    // One change each for a, b and c. The refused characters raised none, and neither did
    // selecting.
    EXPECT_EQ(changes, 3);
    // Several characters in one event are filtered one by one and then cut to the limit. They
    // replace the selected "abc", which shows that the refused "." left it selected.
    stage.pressKey(KeyEvent(Qt::Key_unknown, "w.xyz"));
    EXPECT_EQ(field.text(), "wxy");
}

TEST_F(InputFieldTest, TheMousePlacesTheCaretAndSelects)
{
    const InputField& field = addField();
    type("0123456789"); // A digit is 8.9 wide.
    // 27 / 8.9 is about 3, so the caret goes behind "012". Moving on with the button released must
    // not select.
    click({27, 15});
    moveTo({80, 15});
    type("-");
    EXPECT_EQ(field.text(), "012-3456789");
    // Starts behind the "0" and ends far outside the field, which selects all the rest.
    drag({9, 15}, {400, 90});
    type("!");
    EXPECT_EQ(field.text(), "0!");
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInView)
{
    const InputField& field = addField();
    type(QString(40, 'W') + "  ");
    // The two spaces at the end count as well: the caret stands behind them, exactly at the
    // field's right edge.
    EXPECT_EQ(caretOf(field).stageBounds().right(), 200);
    pressKey(Qt::Key_Home);
    EXPECT_EQ(caretOf(field).stageBounds().left(), 0);
}

TEST_F(InputFieldTest, TheCaretBlinksOnlyInAnEditableFieldOnStage)
{
    // Keeps the first field alive after addField() takes it off the stage, so the last check also
    // shows that its caret has stopped blinking.
    const auto field = addField().shared_from_this();
    const Sprite& caret = caretOf(static_cast<InputField&>(*field));
    EXPECT_TRUE(caret.visible());
    wait(600);
    EXPECT_FALSE(caret.visible());

    InputField& readOnly = addField({.editable = false});
    readOnly.setText("fixed");
    click(readOnly);
    type("x");
    wait(600);
    EXPECT_EQ(readOnly.text(), "fixed");
    EXPECT_FALSE(caretOf(readOnly).visible());
    EXPECT_TRUE(isIdle());
}

} // namespace
} // namespace voltara
