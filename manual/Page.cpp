/*
 * Turns a list of styled paragraphs into one block of HTML text and finds the empty stretches in
 * it that can hold illustrations. The constructor picks the wording, fills the text field and then
 * measures it. Rooms come from the laid-out lines, so they move along when the wording grows.
 */
#include "manual/Page.h"

#include "Private/Classes/CustomComponents/VerticalScrollBox.h"
#include "Private/Classes/System/Lang/DynamicLocale.h"

#include <cmath>

namespace voltara {
namespace {

constexpr double blockWidth = VerticalScrollBox::viewportSize.width();
constexpr QMarginsF blockMargins{30, 40, 30, 10};
/// Keeps an illustration off the text, and nearer to what it illustrates than to what follows.
constexpr QMarginsF roomMargins{0, 10, 0, 18};
/// A lone spacer only sets two sections apart.
constexpr double lowestRoom = 50;

struct Look {
    int size;
    int lineHeight;
    const char* colour;
    int spaceBefore;
};

/// By `ParagraphStyle`.
constexpr std::array<Look, 4> looks{
    {{26, 28, "#666666", 6}, {16, 18, "#000000", 6}, {16, 18, "#000000", 0}, {35, 35, "#666666", 0}}};

QString markupOf(const Paragraphs& paragraphs)
{
    const Look& look = looks[std::size_t(paragraphs.style)];
    const QString text = QString(paragraphs.text).toHtmlEscaped();
    // The wording goes in with the last call, so a percent sign and digit inside it are not taken
    // for a placeholder.
    return QString("<p style='font-size:%1px; line-height:%2px; -qt-line-height-type:fixed; color:%3; "
                   "margin:%4px 0 0 0; %5'>%6</p>")
        .arg(look.size)
        .arg(look.lineHeight)
        .arg(look.colour)
        .arg(look.spaceBefore)
        .arg(text.isEmpty() ? "-qt-paragraph-type:empty" : "", text.isEmpty() ? "<br/>" : text)
        .repeated(paragraphs.count);
}

std::vector<QRectF> findRooms(const TextField& block, std::span<const Paragraphs> contents)
{
    const QRectF inside = block.localBounds().marginsRemoved(blockMargins);
    std::vector<QRectF> rooms;
    double freeFrom = inside.top();
    // A gap of 50 just qualifies and leaves a room 22 high, as the margins take 10 and 18; a gap
    // of 49 adds nothing, and later rooms get lower indexes.
    const auto endRoomAt = [&](double y) {
        const QRectF gap(QPointF(inside.left(), std::round(freeFrom)), QPointF(inside.right(), std::round(y)));
        if (gap.height() >= lowestRoom)
            rooms.push_back(gap.marginsRemoved(roomMargins));
    };
    int index = 0;
    for (const Paragraphs& paragraphs : contents) {
        if (*paragraphs.text) {
            const QRectF lines = block.paragraphBounds(index);
            endRoomAt(lines.top());
            freeFrom = lines.bottom();
        }
        // The markup repeats a run as separate paragraphs, so three spacers move the index by
        // three.
        index += paragraphs.count;
    }
    endRoomAt(inside.bottom());
    return rooms;
}

} // namespace

Page::Page(const Wording& english, const Wording& german)
{
    const Wording& wording = DynamicLocale::isGerman() ? german : english;
    QString markup;
    for (const Paragraphs& paragraphs : wording.paragraphs)
        markup += markupOf(paragraphs);

    TextField& block = add<TextField>(TextFormat{.size = 16, .bold = true, .margins = blockMargins, .wordWrap = true});
    block.setBox({blockWidth, wording.blockHeight});
    block.setHtml(markup);
    // Needs both the box and the text: the last room ends at the bottom of the box.
    rooms_ = findRooms(block, wording.paragraphs);
}

} // namespace voltara
