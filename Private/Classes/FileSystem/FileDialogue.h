#pragma once

#include "Private/Classes/FileSystem/DialogueButton.h"
#include "platform/controls/InputField.h"

#include <deque>

namespace voltara {

/// What the four file dialogues share: a titled panel that keeps the mouse to itself, and a row of buttons.
/// Enter presses the first button, unless Tab has marked another.
class FileDialogue : public Picture {
public:
    using Action = std::function<void()>;

    /// Takes the keys that the name field has no use for.
    virtual void keyPressed(const KeyEvent& key);

protected:
    FileDialogue(std::string_view className, const QString& titleId);

    /// From left to right.
    DialogueButton& addButton(std::string_view partName, const QString& textId, Action action);
    void addCancelButton(Action cancel);
    InputField& addNameField(InputField::Rules rules);
    void setText(std::string_view fieldName, const QString& textId);

    /// Marks the button that many further right, going round.
    void moveMark(int steps);
    void clearMark() { mark(std::nullopt); }

    static TextFormat nameFormat();

private:
    void mark(std::optional<int> button);

    std::deque<DialogueButton> buttons_;
    std::optional<int> marked_;
};

} // namespace voltara
