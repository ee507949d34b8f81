/*
 * Keeps one bitset per row of an area, in which bit 0 is the area's left column, and combines
 * masks by shifting rows to a common left edge and joining whole rows at once. `row` does the
 * shifting for the joining, growing and meeting of masks. Bits beyond the area's width stay clear,
 * and the comparison of masks and `meets` count on that.
 */
#include "platform/PixelMask.h"

#include <algorithm>
#include <cassert>

namespace voltara {

// A negative height gives no rows. Cutting the width keeps the left edge where it is.
PixelMask::PixelMask(QRect area) : area_(area), rows_(std::size_t(std::max(area.height(), 0)))
{
    assert(area.width() <= maxWidth);
    area_.setWidth(std::min(area.width(), maxWidth));
}

PixelMask PixelMask::opaqueIn(const QImage& image, QPoint topLeft)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    PixelMask mask(QRect(topLeft, argb.size()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < mask.area_.width(); ++x)
            mask.rows_[y][x] = qAlpha(line[x]) >= opaque;
    }
    return mask;
}

// Reads the image itself instead of building a mask, so `maxWidth` does not limit it, and stops at
// the first pixel found. The discs' centres are in the same coordinates as `topLeft`.
bool PixelMask::isOpaqueAnywhere(const QImage& image, QPoint topLeft, std::span<const Disc> besides)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto inADisc = [&](int x, int y) {
        return std::ranges::any_of(besides, [&](const Disc& disc) {
            const QPoint offset = topLeft + QPoint(x, y) - disc.centre;
            return QPoint::dotProduct(offset, offset) <= disc.radius * disc.radius;
        });
    };
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) >= opaque && !inADisc(x, y))
                return true;
    }
    return false;
}

void PixelMask::set(int x, int y, bool on)
{
    if (area_.contains(x, y))
        rows_[y - area_.top()][x - area_.left()] = on;
}

PixelMask& PixelMask::operator|=(const PixelMask& other)
{
    // `inside` drops what the other mask holds to the right of this area.
    for (int y = area_.top(); y <= area_.bottom(); ++y)
        rows_[y - area_.top()] |= other.row(y, area_.left()) & inside();
    return *this;
}

PixelMask PixelMask::translated(QPoint offset) const
{
    PixelMask moved = *this;
    moved.area_.translate(offset);
    return moved;
}

// The distance itself is excluded: at 2, a lone pixel becomes a block of 3 by 3, although the area
// widens by 2 on each side.
PixelMask PixelMask::grownBy(int distance) const
{
    PixelMask grown(area_.adjusted(-distance, -distance, distance, distance));
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        // Aligned to the wider area, so the pixels start `distance` bits in and the shifts to the
        // right below lose none of them.
        const Row line = row(y, grown.area_.left());
        for (int dy = 1 - distance; dy < distance; ++dy) {
            Row wide = line;
            for (int dx = 1; dx * dx + dy * dy < distance * distance; ++dx)
                wide |= line << dx | line >> dx;
            grown.rows_[y + dy - grown.area_.top()] |= wide;
        }
    }
    return grown;
}

// Unlike in `grownBy`, the rim belongs to the disc: radius 1 sets a pixel and its four neighbours.
// `set` ignores what falls outside the area.
void PixelMask::setWithin(QPoint centre, int radius, bool on)
{
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius)
                set(centre.x() + x, centre.y() + y, on);
}

int PixelMask::countWithin(QPoint centre, int radius) const
{
    int count = 0;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            count += x * x + y * y <= radius * radius && at(centre.x() + x, centre.y() + y);
    return count;
}

// Walks only the rows that both areas share. The offset is taken off again to look up the other
// mask in its own coordinates.
bool PixelMask::meets(const PixelMask& other, QPoint offset) const
{
    const QRect common = area_ & other.area_.translated(offset);
    for (int y = common.top(); y <= common.bottom(); ++y)
        if ((row(y, common.left()) & other.row(y - offset.y(), common.left() - offset.x())).any())
            return true;
    return false;
}

void PixelMask::addToRow(int y, const Row& pixels)
{
    if (y >= area_.top() && y <= area_.bottom())
        rows_[y - area_.top()] |= pixels & inside();
}

// Bit 0 of the result stands for `left`. With the area starting at 10, the pixel at 15 is bit 5;
// it comes out as bit 3 for a `left` of 12, and as bit 8 for 7.
PixelMask::Row PixelMask::row(int y, int left) const
{
    if (y < area_.top() || y > area_.bottom())
        return {};
    const Row& bits = rows_[y - area_.top()];
    return left >= area_.left() ? bits >> (left - area_.left()) : bits << (area_.left() - left);
}

} // namespace voltara
