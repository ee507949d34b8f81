/*
 * Shows a scrolling list of labels, with sprites only for the rows in view. Scrolling moves the
 * column that holds them, and showRowsInView then adds the rows that came into view and removes
 * those that left. Clicks and moveSelection both end in select, which sends CHANGE if the row is a
 * new one; setLabels and clearSelection drop the selection silently.
 */
#include "platform/controls/ListControl.h"

#include "platform/Drawing.h"

#include <algorithm>

namespace voltara {
namespace {

constexpr QRgb ruleColour = 0xdfe6e9;
constexpr QRgb selectionColour = 0xa6e3ea;
constexpr QMarginsF labelMargins{12, 0, 18, 0}; // The right one leaves room for a scroll indicator.
constexpr int clickSlack = 5;                   // Pixels that an unsteady hand may scroll the list during a click.

SharedGraphic rowGraphic(int width, int height, const QColor& colour)
{
    auto row = Drawing::rectangle(QRectF(0, 0, width, height - 1), colour);
    row->fill(QRectF(0, height - 1, width, 1), colourOf(ruleColour));
    return row;
}

} // namespace

ListControl::ListControl(QSize size, int rowHeight, const TextFormat& format)
    : size_(size), rowHeight_(rowHeight), format_(format),
      plainRow_(rowGraphic(size.width(), rowHeight, Qt::transparent)),
      selectedRow_(rowGraphic(size.width(), rowHeight, colourOf(selectionColour))), column_(add())
{
    format_.align = Qt::AlignLeft | Qt::AlignVCenter;
    format_.margins = labelMargins;
    setGraphic(Drawing::rectangle(QRectF({}, size), Qt::transparent));
    setMask(QRectF({}, size));
    setMouseChildren(false);
    listen(MouseEvent::DOWN, [this](const MouseEvent& press) { press_ = {rowAt(press), verticalScrollPosition()}; });
    listen(MouseEvent::CLICK, [this](const MouseEvent& click) { clicked(click); });
}

void ListControl::setLabels(QStringList labels)
{
    labels_ = std::move(labels);
    selected_.reset();
    // These point to children of the column, so both are emptied together.
    rows_.clear();
    column_.removeChildren();
    // Fits the old position to the new list and builds its rows.
    setVerticalScrollPosition(verticalScrollPosition());
}

std::optional<QString> ListControl::selectedLabel() const
{
    return selected_ ? std::optional(labels_[*selected_]) : std::nullopt;
}

void ListControl::clearSelection()
{
    selected_.reset();
    showRowsInView();
}

void ListControl::moveSelection(int rows)
{
    if (labels_.isEmpty())
        return;
    // Rounds up to skip a row cut off at the top: with rows of 40 and a position of 50, (50 + 39)
    // / 40 is row 2. It is chosen when nothing is selected, whatever the number of rows asked for.
    const int firstWhole = (verticalScrollPosition() + rowHeight_ - 1) / rowHeight_;
    const int row = std::clamp(selected_ ? *selected_ + rows : firstWhole, 0, rowCount() - 1);
    const int top = row * rowHeight_;
    // Scrolls just enough to show the whole row. With rows of 40 in a view of 200, row 6 moves
    // position 0 to 80, and row 1 moves 80 back to 40.
    setVerticalScrollPosition(std::min(std::max(verticalScrollPosition(), top + rowHeight_ - size_.height()), top));
    select(row);
}

int ListControl::maxVerticalScrollPosition() const
{
    return std::max(rowCount() * rowHeight_ - size_.height(), 0);
}

void ListControl::setVerticalScrollPosition(int position)
{
    column_.setY(-std::clamp(position, 0, maxVerticalScrollPosition()));
    // Compared with the position at the press, so that many small steps add up and turn the click
    // into a drag.
    if (press_ && std::abs(verticalScrollPosition() - press_->scrollPosition) > clickSlack)
        press_.reset();
    showRowsInView();
}

void ListControl::clicked(const MouseEvent& click)
{
    const auto press = std::exchange(press_, {});
    // The row count is checked because a press can land below the last row.
    if (press && press->row == rowAt(click) && press->row < rowCount())
        select(press->row);
}

void ListControl::select(int row)
{
    if (std::exchange(selected_, row) == row)
        return;
    showRowsInView();
    dispatch(Event(CHANGE, Bubbles::No));
}

void ListControl::showRowsInView()
{
    const int first = verticalScrollPosition() / rowHeight_;
    // The last pixel in view decides: at position 50 in a view of 200, rows of 40 run from 1 to
    // 249 / 40 = 6. An empty list gives -1, and the loop does not run.
    const int last = std::min((verticalScrollPosition() + size_.height() - 1) / rowHeight_, rowCount() - 1);
    std::map<int, Sprite*> inView;
    for (int row = first; row <= last; ++row) {
        // Taking the kept rows out leaves in rows_ just those that are no longer in view, which
        // are removed below.
        const auto kept = rows_.extract(row);
        inView[row] = kept ? kept.mapped() : &addRow(row);
        inView[row]->setGraphic(row == selected_ ? selectedRow_ : plainRow_);
    }
    for (const auto& [row, sprite] : std::exchange(rows_, std::move(inView)))
        sprite->removeFromParent();
}

Sprite& ListControl::addRow(int row)
{
    const QSizeF box(size_.width(), rowHeight_);
    // Shortened to the width between the margins, so 200 of a row of 230.
    const QString label = format_.elided(labels_[row], Qt::ElideRight, box.shrunkBy(labelMargins).width());
    Sprite& sprite = column_.add();
    sprite.setY(row * rowHeight_);
    sprite.add<TextField>(format_, label).setBox(box);
    return sprite;
}

} // namespace voltara
