/*
 * Carries an answer as an event whose type tells the choice and whose two fields add a file name
 * and the leave to overwrite.
 */
#pragma once

#include "platform/Event.h"

#include <QString>

namespace voltara {

/// The user's answer in a file dialogue.
struct UIFileEvent : Event {
    static constexpr EventType<UIFileEvent> SAVE_REQUEST{"uiFileEventSaveRequest"};
    static constexpr EventType<UIFileEvent> LOAD_REQUEST{"uiFileEventLoadRequest"};
    static constexpr EventType<UIFileEvent> DISCARD{"uiFileEventDiscard"};
    static constexpr EventType<UIFileEvent> CANCEL{"uiFileEventCancel"};
    static constexpr EventType<UIFileEvent> DELETE{"uiFileEventDelete"};

    // A type alone will do: the name is then empty, and overwriting is off unless asked for.
    explicit UIFileEvent(EventType<UIFileEvent> type, QString filename = {}, bool mayOverwrite = false)
        : Event(type), requestedFilename(std::move(filename)), overwrite(mayOverwrite)
    {
    }

    QString requestedFilename;
    bool overwrite;
};

} // namespace voltara
