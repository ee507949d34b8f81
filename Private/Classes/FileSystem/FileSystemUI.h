#pragma once

#include "Private/Classes/FileSystem/Events/UIFileEvent.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Sprite.h"

#include <QStringList>

namespace voltara {

class FileDialogue;

/// Shows the four file dialogues, one at a time, over a dimming sheet, and sends the user's answers up the tree as
/// `UIFileEvent`s. It takes keys only while it is its parent's topmost child.
class FileSystemUI : public Sprite {
public:
    explicit FileSystemUI(Clock& clock);

    /// The name is empty for a document that has none.
    void openSaveOrSaveAsDialogue(const QString& name);
    void openSaveAsDialogue();
    void openLoadDialogue(const QStringList& names);
    void openDeleteDialogue(const QStringList& names);
    void closeSaveAsDialogue();
    void closeLoadDialogue();
    void updateDirectoryList(const QStringList& names);
    void setOverwriteMode(bool overwrite);

    /// Lays the sheet beneath the dialogues. A click on it cancels.
    void setBg(std::shared_ptr<Sprite> sheet);
    void killBG();

private:
    struct Sheet {
        std::shared_ptr<Sprite> sprite;
        Subscription press, click;
    };

    template <class Dialogue>
    Dialogue* opened() const;
    template <class Dialogue>
    void openList(EventType<UIFileEvent> request, const QStringList& names);
    void open(std::shared_ptr<FileDialogue> dialogue);
    void closeDialogue();
    void saveChanges(const QString& name);
    void leaveWith(EventType<UIFileEvent> answer);
    void cancel() { leaveWith(UIFileEvent::CANCEL); }
    bool isCovered() const;
    void keyPressed(const KeyEvent& key);

    Clock& clock_;
    std::shared_ptr<FileDialogue> dialogue_;
    std::optional<Sheet> sheet_;
};

} // namespace voltara
