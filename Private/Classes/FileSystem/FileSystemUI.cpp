/*
 * Keeps at most one dialogue and one sheet, and turns the dialogues' callbacks into
 * `UIFileEvent`s. Opening a dialogue replaces the last one but leaves the sheet alone. Discarding
 * and cancelling remove both, whereas a save or load request leaves the dialogue up until the
 * receiver closes it. Keys pass a capturing shield first and then go to the open dialogue.
 */
#include "Private/Classes/FileSystem/FileSystemUI.h"

#include "Private/Classes/FileSystem/ListDialogues.h"
#include "Private/Classes/FileSystem/SaveDialogue.h"
#include "Private/Classes/FileSystem/SaveOrSaveAsDialogue.h"
#include "platform/Stage.h"

namespace voltara {

FileSystemUI::FileSystemUI(Clock& clock) : clock_(clock)
{
    // Runs in the capture phase, so that a covered dialogue's name field gets no keys either.
    const auto shield = [this](KeyEvent& key) {
        if (isCovered())
            key.stopPropagation();
    };
    listen(KeyEvent::DOWN, shield, Phase::Capture);
    listen(KeyEvent::DOWN, [this](const KeyEvent& key) { keyPressed(key); });
}

template <class Dialogue>
Dialogue* FileSystemUI::opened() const
{
    // Null if no dialogue is open or it is of another kind. A late close or update therefore
    // leaves an unrelated dialogue alone.
    return dynamic_cast<Dialogue*>(dialogue_.get());
}

template <class Dialogue>
void FileSystemUI::openList(EventType<UIFileEvent> request, const QStringList& names)
{
    const auto choose = [this, request](const QString& name) { dispatch(UIFileEvent(request, name)); };
    const auto dialogue = std::make_shared<Dialogue>(choose, [this] { cancel(); });
    dialogue->setNames(names);
    open(dialogue);
}

void FileSystemUI::openSaveOrSaveAsDialogue(const QString& name)
{
    open(std::make_shared<SaveOrSaveAsDialogue>(SaveOrSaveAsDialogue::Actions{
        .save = [this, name] { saveChanges(name); },
        .saveAs = [this] { openSaveAsDialogue(); },
        .discard = [this] { leaveWith(UIFileEvent::DISCARD); },
        .cancel = [this] { cancel(); },
    }));
}

void FileSystemUI::openSaveAsDialogue()
{
    const auto save = [this](const QString& name, bool overwrite) {
        // The dialogue stays open, since the answer may be a call of `setOverwriteMode`.
        dispatch(UIFileEvent(UIFileEvent::SAVE_REQUEST, name, overwrite));
    };
    open(std::make_shared<SaveDialogue>(clock_, save, [this] { cancel(); }));
}

void FileSystemUI::openLoadDialogue(const QStringList& names)
{
    openList<LoadDialogue>(UIFileEvent::LOAD_REQUEST, names);
}

void FileSystemUI::openDeleteDialogue(const QStringList& names)
{
    openList<DeleteDialogue>(UIFileEvent::DELETE, names);
}

void FileSystemUI::closeSaveAsDialogue()
{
    if (opened<SaveDialogue>())
        closeDialogue();
}

void FileSystemUI::closeLoadDialogue()
{
    if (opened<LoadDialogue>())
        closeDialogue();
}

void FileSystemUI::updateDirectoryList(const QStringList& names)
{
    if (auto* dialogue = opened<DeleteDialogue>())
        dialogue->setNames(names);
}

void FileSystemUI::setOverwriteMode(bool overwrite)
{
    if (auto* dialogue = opened<SaveDialogue>())
        dialogue->setOverwriteMode(overwrite);
}

void FileSystemUI::setBg(std::shared_ptr<Sprite> sheet)
{
    killBG();
    // Index 0 puts the sheet beneath a dialogue that is already open.
    addChildAt(sheet, 0);
    sheet_ = Sheet{sheet, sheet->on(MouseEvent::DOWN, [](Event& press) { press.stopPropagation(); }),
                   sheet->on(MouseEvent::CLICK, [this] { cancel(); })};
}

void FileSystemUI::killBG()
{
    if (sheet_)
        sheet_->sprite->removeFromParent();
    sheet_.reset();
}

void FileSystemUI::open(std::shared_ptr<FileDialogue> dialogue)
{
    // The old dialogue goes before the focus moves, and the new one is added after that, so that
    // its name field can claim the focus last. Without a name field, the focus here brings the
    // keys to `keyPressed`.
    closeDialogue();
    if (stage())
        stage()->setFocus(*this); // A name field takes it from here.
    dialogue_ = std::move(dialogue);
    addChild(dialogue_);
}

void FileSystemUI::closeDialogue()
{
    // `dialogue_` is empty before the removal starts, so code that runs during it finds no
    // dialogue open.
    if (dialogue_)
        std::exchange(dialogue_, nullptr)->removeFromParent();
}

/// The sheet stays, for the Save dialogue or until the store has written the document.
void FileSystemUI::saveChanges(const QString& name)
{
    if (name.isEmpty()) {
        openSaveAsDialogue();
    } else {
        closeDialogue();
        // Overwriting is granted at once, as the document is being saved under its own name.
        dispatch(UIFileEvent(UIFileEvent::SAVE_REQUEST, name, true));
    }
}

void FileSystemUI::leaveWith(EventType<UIFileEvent> answer)
{
    // The dispatch comes last because the store may open the next dialogue during it: discarding
    // on the way to Open shows the Load dialogue at once. Closing afterwards would remove that one
    // and its sheet.
    closeDialogue();
    killBG();
    dispatch(UIFileEvent(answer));
}

bool FileSystemUI::isCovered() const
{
    // The last child is the topmost. Without a parent nothing can cover this sprite.
    return parent() && parent()->children().back().get() != this;
}

void FileSystemUI::keyPressed(const KeyEvent& key)
{
    // A sheet alone is enough to go on, so Escape still cancels while a save runs with its
    // dialogue closed.
    if (isCovered() || (!dialogue_ && !sheet_))
        return;
    // A repeat from a held Escape does not cancel but goes on to the dialogue.
    if (key.key == Qt::Key_Escape && !key.repeated)
        cancel();
    else if (const auto dialogue = dialogue_) // Held, because a key may close it.
        dialogue->keyPressed(key);
}

} // namespace voltara
