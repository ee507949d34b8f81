/*
 * Collects a valid name and passes it on with the overwrite flag. The first press sends false. If
 * the receiver then calls `setOverwriteMode(true)`, the button and message change and a later
 * press sends true.
 */
#include "Private/Classes/FileSystem/SaveDialogue.h"

#include "Private/Classes/FileSystem/DocumentName.h"
#include "platform/Storage.h"

namespace voltara {
namespace {

constexpr auto saveText = "IDS:SYSTEM:FILE_MENU:SAVE";

constexpr qsizetype maxNameLength = 64;
// 64 units need at most 192 bytes. A surrogate pair takes four bytes for two units, so it stays
// within the bound.
static_assert(3 * maxNameLength <= FolderStorage::maxNameBytes, "a UTF-16 code unit takes up to three bytes");

} // namespace

SaveDialogue::SaveDialogue(const Clock& clock, std::function<void(const QString&, bool)> save, Action cancel)
    : FileDialogue("SaveDialogue", saveText), clock_(clock), save_(std::move(save)),
      nameField_(addNameField({.refused = refusedInNames.toString(), .maxLength = maxNameLength})),
      saveButton_(addButton("saveBtn", saveText, [this] { savePressed(); }))
{
    addCancelButton(std::move(cancel));
    nameField_.listen(InputField::CHANGE, [this] { nameChanged(); });
    // Sets the initial state: the button is disabled while the field is empty.
    nameChanged();
}

void SaveDialogue::setOverwriteMode(bool overwrite)
{
    // Serves both as the mode flag and as the start of the reading time.
    askingSince_ = overwrite ? std::optional(clock_.now()) : std::nullopt;
    saveButton_.setText(overwrite ? "IDS:SYSTEM:FILE_DIALOGUE:OVERWRITE" : saveText);
    if (overwrite)
        setText("userMessageTextField", "IDS:SYSTEM:FILE_DIALOGUE:FILE_EXISTS");
    else
        field("userMessageTextField").setText({});
}

void SaveDialogue::nameChanged()
{
    // The question was about the previous name, so consent must not carry over to the new one.
    setOverwriteMode(false);
    saveButton_.setEnabled(!nameField_.text().isEmpty());
    clearMark();
}

void SaveDialogue::savePressed()
{
    // If the question appeared at 10000, a press at 10300 is dropped and one at 10500 confirms it.
    if (!askingSince_ || clock_.now() >= *askingSince_ + readingTime)
        save_(nameField_.text(), askingSince_.has_value());
}

} // namespace voltara
