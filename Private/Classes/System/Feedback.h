#pragma once

#include "platform/Clock.h"
#include "platform/TextField.h"

namespace voltara {

/// A toast: a line of text on a dark plate that fades in, stays for a while, fades out and leaves its parent.
class Feedback : public Sprite {
public:
    Feedback(const QString& text, Clock& clock);

    const QString& text() const { return field_.text(); }
    QSize plateSize() const;

private:
    void fadeIn();
    void fadeOut();

    Clock& clock_;
    TextField& field_;
    Subscription timer_;
};

} // namespace voltara
