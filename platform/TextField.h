#pragma once

#include "platform/Fonts.h"
#include "platform/Sprite.h"

#include <QFont>
#include <QMarginsF>

namespace voltara {

struct TextFormat {
    Font font = Font::Arial;
    int size = 12; ///< Pixels.
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    Qt::Alignment align = Qt::AlignLeft; ///< May add `Qt::AlignVCenter`.
    double lineHeight = 0;               ///< 0 for the font's own.
    QMarginsF margins;
    bool wordWrap = false;

    QFont toQFont() const;
    /// The text, with an ellipsis in place of what does not fit that width.
    QString elided(const QString& text, Qt::TextElideMode where, double width) const;
    bool operator==(const TextFormat&) const = default;
};

/// Text, plain or rich, in a box whose top left is the origin. It takes no mouse input.
/// It is laid out only when it is first shown or measured.
class TextField : public Sprite {
public:
    explicit TextField(TextFormat format = {}, QString text = {});

    /// The text or the markup, as it was given.
    const QString& text() const { return content_.text; }
    /// A line feed starts a new line.
    void setText(QString text);
    /// Qt's subset of HTML, with `<font size='12'>` counting in pixels and white space kept as written.
    void setHtml(QString markup);

    const TextFormat& format() const { return content_.format; }
    void setFontSize(int size);
    void setAlign(Qt::Alignment align);

    /// A side that is 0, as both are at first, follows the text. Text that is too long runs over; it is not cut.
    QSizeF box() const { return content_.box; }
    void setBox(QSizeF box);

    int lineCount() const;
    /// The room that the laid-out text needs, margins included.
    QSizeF textSize() const;
    /// Where the lines of a paragraph, counted from 0, lie in the box.
    QRectF paragraphBounds(int index) const;

    const Graphic* graphic() const override;

private:
    struct Content {
        QString text;
        bool isHtml = false;
        TextFormat format;
        QSizeF box{0, 0};
        bool operator==(const Content&) const = default;
    };
    class Layout;

    template <class T>
    void edit(T& field, T value);
    const Layout& layout() const;

    Content content_;
    mutable std::shared_ptr<const Layout> layout_;
};

} // namespace voltara
