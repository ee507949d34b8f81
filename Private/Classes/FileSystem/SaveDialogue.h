#pragma once

#include "Private/Classes/FileSystem/FileDialogue.h"

namespace voltara {

/// Asks for a name and, once that turns out to be taken, whether to overwrite.
class SaveDialogue : public FileDialogue {
public:
    /// How long the overwrite question takes no answer, so that a double click cannot confirm it unseen.
    static constexpr Milliseconds readingTime = 500;

    SaveDialogue(const Clock& clock, std::function<void(const QString& name, bool overwrite)> save, Action cancel);

    /// The next change of the name turns the mode off.
    void setOverwriteMode(bool overwrite);

private:
    void nameChanged();
    void savePressed();

    const Clock& clock_;
    std::function<void(const QString&, bool)> save_;
    InputField& nameField_;
    DialogueButton& saveButton_;
    std::optional<Milliseconds> askingSince_;
};

} // namespace voltara
