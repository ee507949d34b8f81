#pragma once

#include "platform/InputEvents.h"
#include "platform/TextField.h"

namespace voltara {

/// One line of text that the user can edit. It takes the focus when it comes onto the stage and when it is pressed.
/// Keys that it has no use for travel on.
class InputField : public Sprite {
public:
    /// Sent, without bubbling, after the user has changed the text.
    static constexpr EventType<Event> CHANGE{"change"};

    struct Rules {
        bool editable = true;       ///< A field that is not only shows its text, shortened to fit.
        QString refused;            ///< Control characters and line breaks are refused as well.
        qsizetype maxLength = 1000; ///< In UTF-16 code units.
    };

    InputField(QSizeF size, const TextFormat& format, Rules rules);

    const QString& text() const { return text_; }
    void setText(QString text);

protected:
    void addedToStage() override;

private:
    class Line;

    struct Drag {
        Subscription move, release;
    };

    void pressed(const MouseEvent& press);
    int positionAt(const MouseEvent& event) const;
    bool command(const KeyEvent& key);
    bool navigate(const KeyEvent& key);
    bool edit(const KeyEvent& key);
    int neighbour(bool forwards, const KeyEvent& key) const;
    QString accepted(const QString& typed) const;
    void insert(const QString& typed);
    void replaceSelection(const QString& replacement);
    void moveCaret(int position, bool selecting);
    void refresh();
    void restartBlinking();

    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionLength() const { return std::abs(caret_ - anchor_); }

    QSizeF size_;
    TextFormat format_;
    Rules rules_;
    QString text_;
    int caret_ = 0;
    int anchor_ = 0; ///< The other end of the selection.
    std::shared_ptr<const Line> line_;
    Sprite& lineSprite_;
    Sprite& caretSprite_;
    Subscription blinking_;
    std::optional<Drag> drag_;
};

} // namespace voltara
