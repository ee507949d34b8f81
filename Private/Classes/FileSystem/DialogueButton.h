#pragma once

#include "platform/Picture.h"

namespace voltara {

/// Makes a button of a part of a dialogue's panel, which must outlive it.
class DialogueButton {
public:
    DialogueButton(Picture& picture, const QString& textId, std::function<void()> action);

    void setText(const QString& textId);
    void setEnabled(bool enabled);
    /// Draws the ring that says which button Enter will press.
    void setMarked(bool marked) { ring_.setVisible(marked); }
    /// Does nothing while the button is disabled.
    void press() const;

private:
    Picture& picture_;
    TextField& label_;
    Sprite& ring_;
    std::function<void()> action_;
    bool enabled_ = true;
    Subscription click_;
};

} // namespace voltara
