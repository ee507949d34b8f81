#pragma once

#include "platform/Event.h"

#include <QStringList>

namespace voltara {

/// Where the document store shows its dialogues. Each opens over a fresh dimming sheet, and closing one removes that.
class FileDialogueHost {
public:
    virtual ~FileDialogueHost() = default;

    /// Asks what to do with unsaved changes. The name is empty for a document that has none.
    virtual void openSaveOrSaveAsDialogue(const QString& name) = 0;
    virtual void openSaveAsDialogue() = 0;
    virtual void openLoadDialogue(const QStringList& names) = 0;
    virtual void openDeleteDialogue(const QStringList& names) = 0;
    virtual void closeSaveAsDialogue() = 0;
    virtual void closeLoadDialogue() = 0;
    /// Refills the Delete dialogue.
    virtual void updateDirectoryList(const QStringList& names) = 0;
    /// Makes the Save dialogue ask whether to overwrite.
    virtual void setOverwriteMode(bool overwrite) = 0;

    /// Where the user's answers arrive, as `UIFileEvent`s.
    virtual EventDispatcher& dialogueEvents() = 0;
};

} // namespace voltara
