/*
 * Builds the common panel of the file dialogues and handles its keys. Subclasses add buttons in
 * order, and that order decides both what Enter presses by default and how Tab moves the mark. At
 * least one button must be there before a key arrives.
 */
#include "Private/Classes/FileSystem/FileDialogue.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"

namespace voltara {

FileDialogue::FileDialogue(std::string_view className, const QString& titleId) : Picture(className)
{
    setPosition(309, 129);
    setText("titleTF", titleId);
    setText("subTitleTF", "IDS:SYSTEM:APP:TITLE");
    setMouseEnabled(false); // The panel's shadow counts as beside it; `mouseBlocker` catches the rest.
    swallow(MouseEvent::DOWN);
    swallow(MouseEvent::CLICK);
}

void FileDialogue::keyPressed(const KeyEvent& key)
{
    const bool isEnter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    // A held Enter repeats, and only its first event may press.
    if (isEnter && !key.repeated)
        buttons_[std::size_t(marked_.value_or(0))].press();
    else if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab)
        moveMark(key.key == Qt::Key_Tab ? 1 : -1);
}

DialogueButton& FileDialogue::addButton(std::string_view partName, const QString& textId, Action action)
{
    // A deque does not move its elements when it grows at the end, so the returned reference and
    // the `this` in each button's click handler stay valid.
    return buttons_.emplace_back(part(partName), textId, std::move(action));
}

void FileDialogue::addCancelButton(Action cancel)
{
    addButton("cancelBtn", "IDS:SYSTEM:FILE_DIALOGUE:BUTTON:CANCEL", std::move(cancel));
}

InputField& FileDialogue::addNameField(InputField::Rules rules)
{
    setText("filenameTF", "IDS:SYSTEM:FILE_DIALOGUE:FILENAME");
    Picture& place = part("filenameTextField");
    return place.add<InputField>(place.localBounds().size(), nameFormat(), std::move(rules));
}

void FileDialogue::setText(std::string_view fieldName, const QString& textId)
{
    field(fieldName).setText(DynamicLocale::loadString(textId));
}

void FileDialogue::moveMark(int steps)
{
    const int count = int(buttons_.size());
    // No mark counts as the first button. With three buttons, Tab then marks index 1, and
    // Shift+Tab gives (0 - 1 + 3) % 3 = 2, the last.
    mark((marked_.value_or(0) + steps + count) % count);
}

TextFormat FileDialogue::nameFormat()
{
    return {.size = 16, .colour = colourOf(0x26343a)};
}

void FileDialogue::mark(std::optional<int> button)
{
    marked_ = button;
    // An empty `marked_` equals no index, so every ring is hidden.
    for (int index = 0; DialogueButton & each : buttons_)
        each.setMarked(index++ == marked_);
}

} // namespace voltara
