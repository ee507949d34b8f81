/*
 * Runs the save, open, new and delete flows, one at a time. A public call takes the lock and opens
 * a dialogue or acts at once. The user's answers come back through the handlers set in `setUi`,
 * which must run first as the flows use `ui_` unchecked. Writing and reading wait for a later turn
 * of the clock, with `save_` or `load_` held meanwhile. `pending_` carries an open or new request
 * across the question about unsaved changes, and `report` announces an outcome and unlocks.
 */
#include "Private/Classes/FileSystem/FileSystem.h"

#include "Private/Classes/FileSystem/DocumentName.h"
#include "Private/Classes/FileSystem/Events/UIFileEvent.h"
#include "Private/Classes/System/AppSystem.h"

#include <tuple>

namespace voltara {

FileSystem::FileSystem(Storage& storage, Clock& clock, std::function<bool(const QString&)> accepts)
    : folder_(storage), clock_(clock), accepts_(std::move(accepts)), repair_(clock.soon([this] { folder_.repair(); }))
{
}

FileSystem::~FileSystem()
{
    // `save_` is still set only if `finishSave` has not run, so the snapshot is written here
    // directly and the result dropped.
    if (save_)
        std::ignore = folder_.save(filename_, save_->data);
}

void FileSystem::setUi(FileDialogueHost& ui)
{
    ui_ = &ui;
    // Drops the handlers on an earlier host, so that one answer is not handled twice.
    answers_.clear();
    // While a file is being written or read, another answer can only be the second half of a double click.
    const auto answer = [&](EventType<UIFileEvent> type, auto handler) {
        answers_.push_back(ui.dialogueEvents().on(type, [this, handler](const UIFileEvent& event) {
            if (!save_ && !load_)
                handler(event);
        }));
    };
    answer(UIFileEvent::SAVE_REQUEST, [this](auto& event) { saveRequested(event.requestedFilename, event.overwrite); });
    answer(UIFileEvent::LOAD_REQUEST, [this](auto& event) { loadRequested(event.requestedFilename); });
    answer(UIFileEvent::DELETE, [this](auto& event) { deleteRequested(event.requestedFilename); });
    // With `dirty` false the waiting action runs without asking again. If nothing waits, this only
    // unlocks.
    answer(UIFileEvent::DISCARD, [this](auto&) { proceed(std::exchange(pending_, Pending::Nothing), false); });
    // Skips the guard above, because cancelling must work during a read or write too.
    answers_.push_back(ui.dialogueEvents().on(UIFileEvent::CANCEL, [this] { cancel(); }));
}

void FileSystem::saveFile()
{
    // The name is tested before the lock is taken: `saveFileAs` takes it itself and would be
    // refused if it were already held.
    if (filename_.isEmpty())
        saveFileAs();
    else if (lock())
        startSave();
}

void FileSystem::saveFileAs()
{
    if (lock())
        ui_->openSaveAsDialogue();
}

void FileSystem::openFile(bool dirty)
{
    if (lock())
        proceed(Pending::Open, dirty);
}

void FileSystem::newFile(bool dirty)
{
    if (lock())
        proceed(Pending::New, dirty);
}

void FileSystem::openDeleteBrowser()
{
    if (lock())
        ui_->openDeleteDialogue(folder_.directoryList());
}

/// False if a flow is under way already.
bool FileSystem::lock()
{
    // `exchange` sets the lock and yields its old value, so only the first of two calls gets true.
    // `save_` is tested as well because `cancel` clears `locked_` while a write goes on.
    return !save_ && !load_ && !std::exchange(locked_, true);
}

/// Carries out the action, or first asks what to do with the changes that it would throw away.
void FileSystem::proceed(Pending action, bool dirty)
{
    locked_ = action != Pending::Nothing;
    // After `openFile(true)` the action Open waits here. Once the save succeeds, `finishSave`
    // calls `proceed(Open, false)`, which shows the list.
    pending_ = dirty ? action : Pending::Nothing;
    if (pending_ != Pending::Nothing)
        ui_->openSaveOrSaveAsDialogue(filename_);
    else if (action == Pending::Open)
        ui_->openLoadDialogue(folder_.directoryList());
    else if (action == Pending::New)
        startNewDocument();
}

void FileSystem::startNewDocument()
{
    filename_.clear();
    data_ = {};
    report(FileSystemEvent(FileSystemEvent::NEW_FILE));
}

void FileSystem::saveRequested(const QString& name, bool overwrite)
{
    // An empty result means that the folder could not tell, which counts as a failed save. A taken
    // name leads to the overwrite question, and the next request then comes with `overwrite` true.
    const auto taken = folder_.isTaken(name);
    if (!taken) {
        report(FileSystemEvent(FileSystemEvent::IO_SAVE_ERROR));
    } else if (*taken && !overwrite) {
        ui_->setOverwriteMode(true);
    } else {
        filename_ = name;
        startSave();
    }
}

void FileSystem::startSave()
{
    // Keeps a copy, so that edits made before the write cannot slip into it and `finishSave` can
    // detect them.
    save_ = Save{data_, clock_.soon([this] { finishSave(); })};
}

void FileSystem::finishSave()
{
    // Emptied first: while `save_` is set, answers and new flows are refused.
    const DocumentData written = std::exchange(save_, {})->data;
    if (!folder_.save(filename_, written)) {
        // Without a name, the next `saveFile` asks for one instead of trying the same file again.
        filename_.clear();
        report(FileSystemEvent(FileSystemEvent::IO_SAVE_ERROR));
        return;
    }
    ui_->closeSaveAsDialogue();
    FileSystemEvent saved(FileSystemEvent::SAVED);
    saved.upToDate = data_ == written;
    report(saved);
    AppSystem::giveFeedback(DynamicLocale::loadString("IDS:SYSTEM:FILE_DIALOGUE:SUCCESSFUL_SAVE"));
    // Resumes an open or new request that led to this save. If the document changed since the
    // snapshot, the question about unsaved changes comes up again.
    proceed(pending_, !saved.upToDate);
}

void FileSystem::loadRequested(const QString& name)
{
    load_ = clock_.soon([this, name] { finishLoad(name); });
}

void FileSystem::finishLoad(const QString& name)
{
    const auto read = folder_.load(name);
    // Nothing is assigned before this check, so a failed load leaves the current document as it
    // was. A document without a circuit skips `accepts_`.
    if (!read || (read->circuit && !accepts_(*read->circuit))) {
        report(FileSystemEvent(FileSystemEvent::IO_LOAD_ERROR));
        return;
    }
    filename_ = name;
    data_ = *read;
    pending_ = Pending::Nothing;
    ui_->closeLoadDialogue();
    FileSystemEvent loaded(FileSystemEvent::LOADED);
    loaded.data = *read;
    report(loaded);
}

void FileSystem::deleteRequested(const QString& name)
{
    // The current document's own name is refused before the folder is touched. A successful
    // deletion sends no `FileSystemEvent` and keeps the lock, as the dialogue stays open until it
    // is cancelled.
    if (isSameName(name, filename_) || !folder_.remove(name)) {
        report(FileSystemEvent(FileSystemEvent::UNABLE_TO_DELETE));
        return;
    }
    ui_->updateDirectoryList(folder_.directoryList());
    AppSystem::giveFeedback(DynamicLocale::loadString("IDS:SYSTEM:FILE_DIALOGUE:SUCCESSFUL_DELETE"));
}

/// A save that is under way still finishes. A load does not, as it would replace a board that is in use again.
void FileSystem::cancel()
{
    load_.reset();
    // With nothing pending, a save that finishes later opens no further dialogue.
    pending_ = Pending::Nothing;
    locked_ = false;
}

/// Every outcome ends its flow.
void FileSystem::report(FileSystemEvent outcome)
{
    dispatch(outcome);
    locked_ = false;
}

} // namespace voltara
