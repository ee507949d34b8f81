/*
 * Lays sprites out as captioned cells, from left to right and from top to bottom, and paints them
 * page by page into PNG files. The cells gather as children of one sprite, which is rendered and
 * emptied when a page ends. A full row or page is ended by add itself, but the last page is
 * written only if the caller calls endPage.
 */
#include "tools/gallery/Sheet.h"

#include "platform/Compositor.h"
#include "platform/Drawing.h"
#include "platform/TextField.h"

#include <stdexcept>

namespace voltara {
namespace {

constexpr QSize pageSize(1800, 1200);
constexpr int captionHeight = 14;
constexpr int gap = 4;
constexpr QRgb paper = 0x26343A;

} // namespace

Sheet::Sheet(QDir folder, QString name, QColor background)
    : folder_(std::move(folder)), name_(std::move(name)), background_(background)
{
}

void Sheet::add(const QString& caption, std::shared_ptr<Sprite> sprite, const QRectF& area)
{
    const QRect shown = area.toAlignedRect();
    // An area of 100 by 50 takes up 104 by 68: the gap on both sides, and the caption above.
    const QSize size = shown.size() + QSize(gap, captionHeight + gap);
    if (next_.x() + size.width() > pageSize.width())
        endRow();
    if (next_.y() + size.height() > pageSize.height())
        endPage();

    Sprite& window = cells_.add(Drawing::rectangle(shown, background_));
    window.setMask(shown);
    // Moves the area's top left corner to just below the caption. An area from (-16, -16) in a
    // cell at (0, 0) gives the position (16, 30).
    window.setPosition(next_ + QPoint(0, captionHeight) - shown.topLeft());
    window.addChild(std::move(sprite));

    auto& title = cells_.add<TextField>(TextFormat{.size = 11, .colour = Qt::white}, caption);
    title.setMask(QRectF(0, 0, shown.width(), captionHeight));
    title.setPosition(next_);

    next_.rx() += size.width();
    rowHeight_ = std::max(rowHeight_, size.height());
}

void Sheet::endRow()
{
    // The next row starts below the tallest cell of this one. With an empty row the height is 0,
    // so a second call changes nothing.
    next_ = {0, next_.y() + std::exchange(rowHeight_, 0)};
}

void Sheet::endPage()
{
    endRow();
    // Ending the row first makes y the height in use, so a page is no taller than its rows.
    const QSize size(pageSize.width(), std::exchange(next_, {}).y());
    cells_.setGraphic(Drawing::rectangle(QRect({}, size), QColor(paper)));
    Compositor compositor(cells_, size);
    compositor.render();
    cells_.removeChildren();

    const QString file = folder_.filePath(QString("%1-%2.png").arg(name_).arg(++pageCount_));
    if (!compositor.image().save(file))
        throw std::runtime_error("cannot write " + file.toStdString());
}

} // namespace voltara
