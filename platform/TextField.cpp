/*
 * Lays out plain or HTML text in a QTextDocument and serves as the graphic of a text field.
 * Setters go through edit(), which drops the field's layout when a value really changes; layout()
 * gets the next one when the field is measured or painted. A layout is not altered once built, so
 * fields with equal content can share one from a small cache.
 */
#include "platform/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace voltara {

QFont TextFormat::toQFont() const
{
    registerFonts();
    QFont result(familyOf(font));
    result.setPixelSize(size);
    result.setBold(bold);
    result.setItalic(italic);
    // Hinted text would change its width from machine to machine and from scale to scale.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

// Measures with the font that the layout uses. The width is for the text alone: margins are not
// taken off.
QString TextFormat::elided(const QString& text, Qt::TextElideMode where, double width) const
{
    return QFontMetricsF(toQFont()).elidedText(text, where, width);
}

// One Content laid out. A box width or height of 0 leaves that dimension to the text.
class TextField::Layout : public Graphic {
public:
    explicit Layout(Content given) : content(std::move(given))
    {
        const TextFormat& format = content.format;
        // The document handles only the horizontal part; vertical centring is done below by moving
        // the origin.
        QTextOption option(format.align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(format.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        document_.setUndoRedoEnabled(false);
        document_.setDefaultTextOption(option);
        document_.setDefaultFont(format.toQFont());
        document_.setDocumentMargin(0);
        // Follows the settings above and comes before the measuring below, which needs the text.
        fill();

        const QSizeF box = content.box.shrunkBy(format.margins);
        // Alignment needs a definite width even without a box. Rounding up leaves the longest line
        // its room: an ideal width of 57.3 becomes 58.
        document_.setTextWidth(content.box.width() > 0 ? box.width() : std::ceil(document_.idealWidth()));
        textSize = QSizeF(document_.idealWidth(), document_.size().height()).grownBy(format.margins);
        origin_ = {format.margins.left(), format.margins.top()};
        // With a box 40 high, margins of 2 and text 21 high, (36 - 21) / 2 = 7.5 rounds to 8, and
        // the text starts at 10. Text taller than the box gets a negative shift and sticks out at
        // both ends.
        if (content.box.height() > 0 && format.align.testFlag(Qt::AlignVCenter))
            origin_.ry() += std::round((box.height() - document_.size().height()) / 2);
    }

    /// The same labels come back again and again, as when a board is rebuilt, so the latest are kept.
    static std::shared_ptr<const Layout> of(const Content& content)
    {
        constexpr std::size_t kept = 128;
        constexpr qsizetype longestKept = 512; // A whole page would keep megabytes of pixels with it.
        if (content.text.size() > longestKept)
            return std::make_shared<Layout>(content);
        static std::vector<std::shared_ptr<const Layout>> latest;
        if (latest.empty())
            qAddPostRoutine([] { latest.clear(); }); // Fonts must not outlive the application object.
        // The whole content is compared, so the same text in another box or format has its own
        // entry.
        auto found = std::ranges::find_if(latest, [&](const auto& layout) { return layout->content == content; });
        if (found == latest.end()) {
            // Until the cache is full this adds an empty slot at the end. After that the size
            // stays at 128, and the last slot, the least recently used, is overwritten.
            latest.resize(std::min(latest.size() + 1, kept));
            found = latest.end() - 1;
            *found = std::make_shared<Layout>(content);
        }
        // Moves the entry to the front and those before it one place back: using c in a, b, c, d
        // gives c, a, b, d. This order is what makes the last entry the one to give up.
        std::rotate(latest.begin(), found, found + 1);
        return latest.front();
    }

    QRectF bounds() const override
    {
        return {0, 0, content.box.width() > 0 ? content.box.width() : textSize.width(),
                content.box.height() > 0 ? content.box.height() : textSize.height()};
    }

    QRectF inkBounds() const override
    {
        const double overhang = content.format.size / 2.0; // Italics, accents and tight lines.
        return QRectF(origin_, document_.size()).adjusted(-overhang, -overhang, overhang, overhang);
    }

    void paint(QPainter& painter) const override
    {
        QAbstractTextDocumentLayout::PaintContext context;
        // This is the colour of text that has none of its own; colours set in the markup win.
        context.palette.setColor(QPalette::Text, content.format.colour);
        painter.save();
        painter.translate(origin_);
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    int lineCount() const
    {
        int lines = 0;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines;
    }

    // Paragraphs count from 0, and an index beyond the last gives an empty rectangle.
    QRectF paragraphBounds(int index) const
    {
        return document_.documentLayout()->blockBoundingRect(document_.findBlockByNumber(index)).translated(origin_);
    }

    // Also the key that of() searches by, so it must stay as it was when laid out.
    const Content content;
    QSizeF textSize;

private:
    void fill()
    {
        if (content.isHtml) {
            // HTML font sizes are steps from 1 to 7, but here the number means pixels: <font
            // size='14'> becomes <font style='font-size:14px'>. Only this exact spelling matches,
            // with single quotes and no other attribute.
            static const QRegularExpression fontSize("<font size='(\\d+)'>");
            // Must be set before setHtml(), as it affects only markup read later. It keeps line
            // breaks and runs of spaces, which HTML would fold.
            document_.setDefaultStyleSheet("body, p { white-space: pre-wrap; }");
            document_.setHtml("<body>" + QString(content.text).replace(fontSize, "<font style='font-size:\\1px'>"));
        } else {
            document_.setPlainText(content.text);
        }
        if (content.format.lineHeight > 0) {
            QTextBlockFormat spacing;
            spacing.setLineHeight(content.format.lineHeight, QTextBlockFormat::FixedHeight);
            QTextCursor everything(&document_);
            everything.select(QTextCursor::Document);
            // Merging changes the line height alone and keeps the rest of each paragraph's format,
            // such as an alignment from the markup.
            everything.mergeBlockFormat(spacing);
        }
    }

    QTextDocument document_;
    QPointF origin_;
};

TextField::TextField(TextFormat format, QString text) : content_{.text = std::move(text), .format = format}
{
    setInteractive(false);
}

// Setting an equal value costs nothing and keeps the layout. Otherwise the layout goes before
// graphicChanged() is called, so that anything measured from there on sees the new value.
template <class T>
void TextField::edit(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    layout_ = nullptr;
    graphicChanged();
}

void TextField::setText(QString text)
{
    edit(content_.text, std::move(text));
    // The flag is edited separately because the same string may have been markup until now, and
    // must then be laid out afresh.
    edit(content_.isHtml, false);
}

void TextField::setHtml(QString markup)
{
    edit(content_.text, std::move(markup));
    edit(content_.isHtml, true);
}

void TextField::setFontSize(int size)
{
    edit(content_.format.size, size);
}

void TextField::setAlign(Qt::Alignment align)
{
    edit(content_.format.align, align);
}

void TextField::setBox(QSizeF box)
{
    edit(content_.box, box);
}

int TextField::lineCount() const
{
    return layout().lineCount();
}

// Includes the margins but not the unused part of a wider box.
QSizeF TextField::textSize() const
{
    return layout().textSize;
}

QRectF TextField::paragraphBounds(int index) const
{
    return layout().paragraphBounds(index);
}

// Rely on the pointer only until the next edit that changes something.
const Graphic* TextField::graphic() const
{
    return &layout();
}

const TextField::Layout& TextField::layout() const
{
    // Built on demand, so several setters in a row need just one new layout if nothing measures
    // the field in between.
    if (!layout_)
        layout_ = Layout::of(content_);
    return *layout_;
}

} // namespace voltara
