#pragma once

#include "Private/Classes/FileSystem/DocumentData.h"
#include "platform/Event.h"

namespace voltara {

/// An outcome that the document store reports to the application.
struct FileSystemEvent : Event {
    static constexpr EventType<FileSystemEvent> NEW_FILE{"fileSystemEventNewFile"};
    static constexpr EventType<FileSystemEvent> LOADED{"fileSystemEventLoaded"};
    static constexpr EventType<FileSystemEvent> SAVED{"fileSystemEventSaved"};
    /// For an exit after saving; no flow sends it.
    static constexpr EventType<FileSystemEvent> EXIT{"fileSystemEventExit"};
    static constexpr EventType<FileSystemEvent> IO_LOAD_ERROR{"fileSystemEventLoadError"};
    static constexpr EventType<FileSystemEvent> IO_SAVE_ERROR{"fileSystemEventSaveError"};
    static constexpr EventType<FileSystemEvent> UNABLE_TO_DELETE{"fileSystemEventUnableToDelete"};

    using Event::Event;

    DocumentData data;    ///< `LOADED`: a copy of what was read.
    bool upToDate = true; ///< `SAVED`: false when the document was edited while it was being saved.
};

} // namespace voltara
