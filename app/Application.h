#pragma once

#include "platform/Sprite.h"
#include "platform/Storage.h"
#include "platform/audio/OpenAlAudio.h"

namespace voltara {

/// The workbench with the real loudspeaker, the user's documents and the real desktop.
class Application : public Sprite {
public:
    explicit Application(Clock& clock);
    ~Application() override;

private:
    OpenAlAudio audio_;
    FolderStorage storage_{FolderStorage::defaultFolder()};
};

} // namespace voltara
