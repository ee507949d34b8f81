#pragma once

#include "Private/Classes/FileSystem/FileDialogue.h"

namespace voltara {

/// Asks what to do with unsaved changes.
class SaveOrSaveAsDialogue : public FileDialogue {
public:
    struct Actions {
        Action save, saveAs, discard, cancel;
    };

    explicit SaveOrSaveAsDialogue(const Actions& actions);

    void keyPressed(const KeyEvent& key) override;

private:
    void makeRoomForGerman();
};

} // namespace voltara
