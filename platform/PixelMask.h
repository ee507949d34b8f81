#pragma once

#include <QImage>
#include <QRect>

#include <bitset>
#include <span>
#include <vector>

namespace voltara {

/// A set of whole pixels within an area, such as those where a picture paints: bitwise, so that two can be laid on
/// each other fast.
class PixelMask {
public:
    static constexpr int maxWidth = 512;
    /// The pixels of a row, from the left of the area.
    using Row = std::bitset<maxWidth>;
    /// The least alpha of a pixel that counts as painted: half opaque, or a shade less, so that a pixel on the edge of
    /// a shape counts wherever it might.
    static constexpr int opaque = 127;

    PixelMask() = default;
    /// Empty, over an area no wider than `maxWidth`; a wider one is cut to that.
    explicit PixelMask(QRect area);
    /// Where the image, laid at `topLeft`, is at least half opaque.
    static PixelMask opaqueIn(const QImage& image, QPoint topLeft);
    /// Pixels whose offsets from its centre, squared, add up to no more than the radius squared.
    struct Disc {
        QPoint centre;
        int radius;
    };
    /// Whether the image is so anywhere, however wide; laid at `topLeft`, anywhere but in those discs.
    static bool isOpaqueAnywhere(const QImage& image, QPoint topLeft = {}, std::span<const Disc> besides = {});

    QRect area() const { return area_; }
    bool at(int x, int y) const { return area_.contains(x, y) && rows_[y - area_.top()][x - area_.left()]; }
    void set(int x, int y, bool on = true);
    bool operator==(const PixelMask&) const = default;

    /// Adds what the other holds within this one's area.
    PixelMask& operator|=(const PixelMask& other);
    /// The same pixels, `offset` away.
    PixelMask translated(QPoint offset) const;
    /// Adds every pixel nearer than `distance` to one that it holds, widening the area to take them.
    PixelMask grownBy(int distance) const;
    void setWithin(QPoint centre, int radius, bool on = true);
    int countWithin(QPoint centre, int radius) const;

    /// Whether both hold a pixel, the other moved by `offset`.
    bool meets(const PixelMask& other, QPoint offset = {}) const;

    /// The pixels of a row from `left` on; none outside the area.
    Row row(int y, int left) const;
    /// Adds pixels to a row, from the left of the area.
    void addToRow(int y, const Row& pixels);

private:
    /// The pixels of a row that lie within the area.
    Row inside() const { return ~Row() >> (maxWidth - area_.width()); }

    QRect area_;
    std::vector<Row> rows_;
};

} // namespace voltara
