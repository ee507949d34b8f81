/*
 * Turns a `Graphic` into a `Raster` for one transform and one set of filters, and reuses it where
 * it can. The graphic itself holds only weak pointers, so a raster lasts as long as a sprite or
 * the shared queue of recent ones holds it. Only steady transforms are remembered.
 */
#include "platform/Graphic.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>

namespace voltara {
namespace {

/// Upright or quarter-turned at the stage's own scale. Anything else is passing through an animation, or is one of
/// a kind, and is not worth keeping for others.
bool isSteady(const QTransform& t, double stageScale)
{
    // Half turns pass too, with both factors negative, but mirror images do not. The comparison is
    // exact: at a stage scale of 2, a factor of 2.01 is not steady.
    const bool straight = t.m12() == 0 && t.m21() == 0 && t.m11() == t.m22() && std::abs(t.m11()) == stageScale;
    const bool turned = t.m11() == 0 && t.m22() == 0 && t.m12() == -t.m21() && std::abs(t.m12()) == stageScale;
    return straight || turned;
}

QRect inkedArea(const QImage& image)
{
    const auto inked = [](QRgb pixel) { return pixel != 0; };
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* begin = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = begin + image.width();
        if (const auto* first = std::find_if(begin, end, inked); first != end) {
            // The reverse search ends one past the last inked pixel: ink in columns 2 to 5 gives 2
            // and 6, a width of 4.
            const auto* last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), inked).base();
            area |= QRect(int(first - begin), y, int(last - first), 1);
        }
    }
    return area;
}

bool isOpaque(const QImage& image)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / sizeof(QRgb), [](QRgb p) { return qAlpha(p) == 255; });
}

/// A raster lives while a sprite shows it. The latest are kept beyond that, so that a picture that goes and comes
/// back, as all do in an undo, need not be painted again.
void keepForAWhile(std::shared_ptr<const Raster> raster, double stageScale)
{
    static std::deque<std::shared_ptr<const Raster>> kept;
    static qsizetype keptBytes = 0;
    // The size of the struct counts as well, so that empty rasters also use up the budget and
    // cannot pile up.
    const auto bytesOf = [](const Raster& held) { return held.image.sizeInBytes() + qsizetype(sizeof(Raster)); };
    // Grows with the number of device pixels: 5 MiB at scale 1, 20 MiB at scale 2. One raster may
    // take a quarter at most, so that it does not push out all the others.
    const auto budget = qsizetype((5 << 20) * stageScale * stageScale);
    if (bytesOf(*raster) > budget / 4)
        return;
    keptBytes += bytesOf(*kept.emplace_back(std::move(raster)));
    for (; keptBytes > budget; kept.pop_front())
        keptBytes -= bytesOf(*kept.front());
}

} // namespace

std::shared_ptr<const Raster> Raster::make(QRect area, const QTransform& transform, const Filters& filters,
                                           double stageScale, const std::function<void(QPainter&)>& paint)
{
    auto raster = std::make_shared<Raster>(Raster{{}, {}, transform, filters});
    const int reach = reachOf(filters, stageScale);
    const QRect padded = area.adjusted(-reach, -reach, reach, reach);
    QImage image(area.isEmpty() ? QSize() : padded.size(), QImage::Format_ARGB32_Premultiplied);
    // With nothing to paint the size is invalid and the image null. The caller then gets a raster
    // without image or area, not a null pointer.
    if (image.isNull())
        return raster;

    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-padded.topLeft());
    paint(painter);
    // The painter must be done with the image before the filters write to its pixels.
    painter.end();
    applyFilters(image, filters, stageScale);

    const QRect inked = inkedArea(image);
    if (inked.isEmpty())
        return raster;
    raster->image = inked == image.rect() ? std::move(image) : image.copy(inked);
    // Back to coordinates from the origin: with a padded corner at (6, 16), ink that starts at (2,
    // 3) lies at (8, 19).
    raster->area = inked.translated(padded.topLeft());
    if (isOpaque(raster->image))
        raster->image.reinterpretAsFormat(QImage::Format_RGB32);
    return raster;
}

std::shared_ptr<const Raster> Graphic::raster(const QTransform& transform, const Filters& filters,
                                              double stageScale) const
{
    if (std::exchange(rasterScale_, stageScale) != stageScale)
        rasters_.clear();
    // Must come before the search, which uses the result of `lock` without checking it.
    std::erase_if(rasters_, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : rasters_)
        if (auto raster = entry.lock(); raster->fits(transform, filters))
            return raster;

    const QRectF ink = inkBounds();
    const QRect area = ink.isEmpty() ? QRect() : transform.mapRect(ink).toAlignedRect();
    auto raster = Raster::make(area, transform, filters, stageScale, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Combined with the translation that `Raster::make` has set; replacing it would shift the
        // picture out of its image.
        painter.setTransform(transform, true);
        paint(painter);
    });
    if (isSteady(transform, stageScale)) {
        rasters_.push_back(raster);
        keepForAWhile(raster, stageScale);
    }
    return raster;
}

} // namespace voltara
