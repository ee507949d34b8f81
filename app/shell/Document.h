#pragma once

#include "Private/Classes/FileSystem/FileSystem.h"
#include "app/board/BoardView.h"
#include "app/board/UndoHistory.h"
#include "app/shell/Modes.h"

namespace voltara {

class MarzelUI;

/// The circuit on the board as a document: its undo history, whether it has unsaved changes, and its way to and
/// from the document store.
class Document {
public:
    Document(BoardView& view, Modes& modes, MarzelUI& tileRoot, Storage& storage);

    /// Records the board after an edit. Even one that changed nothing counts as unsaved.
    void saveUndoData();
    void undo();
    void redo();
    const UndoHistory& history() const { return history_; }

    void newFile() { fileSystem_.newFile(dirtyData_); }
    void openFile() { fileSystem_.openFile(dirtyData_); }
    void saveFile() { fileSystem_.saveFile(); }
    void saveFileAs() { fileSystem_.saveFileAs(); }
    void openDeleteBrowser() { fileSystem_.openDeleteBrowser(); }

    /// Puts a circuit on the board, with a history of its own and nothing unsaved. The text must be free of faults.
    void startWith(std::string_view circuit);

    bool hasUnsavedChanges() const { return dirtyData_; }
    /// The document's name and state, in rich text.
    QString caption() const;

    /// Sent when the board, the history or the caption may have changed.
    Signal<> changed;

private:
    void listenToStore(MarzelUI& tileRoot);
    void rebuildBoard(std::string_view circuit);
    void stepTaken(const QString& feedbackID);
    void publish();
    void setDirty(bool dirty);

    BoardView& view_;
    Modes& modes_;
    FileSystem fileSystem_;
    UndoHistory history_;
    bool dirtyData_ = false;
};

} // namespace voltara
