#include "platform/Compositor.h"

#include "platform/Sprite.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// Each damaged area costs a walk of the tree, so beyond this many they become one.
constexpr std::size_t mostDamagedAreas = 12;

/// A transform as a whole device pixel to copy a raster to, and the rest, which is baked into the raster.
struct Split {
    QPoint origin;
    QTransform rest;
};

/// With two steps to the pixel a stroke of odd width can be sharp, and a moving picture needs only four rasters.
Split split(const QTransform& t, int stepsPerPixel)
{
    const auto snapped = [=](double value) { return std::floor(value * stepsPerPixel + 0.5) / stepsPerPixel; };
    const double x = snapped(t.dx());
    const double y = snapped(t.dy());
    const QPoint origin(int(std::floor(x)), int(std::floor(y)));
    return {origin, QTransform(t.m11(), t.m12(), t.m21(), t.m22(), x - origin.x(), y - origin.y())};
}

QRect areaOf(const Raster* raster, QPoint origin)
{
    return raster ? raster->area.translated(origin) : QRect();
}

/// Several times as fast as `QRect::operator&`, which allows for negative sizes; it is done for every sprite.
QRect overlapOf(const QRect& a, const QRect& b)
{
    return {QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
            QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()))};
}

void copy(QPainter& painter, const Raster* raster, QPoint origin, QRect clip, double alpha)
{
    const QRect area = areaOf(raster, origin);
    const QRect shown = overlapOf(area, clip);
    if (shown.isEmpty())
        return;
    painter.setOpacity(alpha);
    if (shown == area)
        painter.drawImage(area.topLeft(), raster->image); // Much the shorter way through Qt.
    else
        painter.drawImage(shown.topLeft(), raster->image, shown.translated(-area.topLeft()));
}

} // namespace

void Compositor::setScale(double scale)
{
    if (std::exchange(scale_, scale) != scale)
        image_ = {};
}

void Compositor::damage(QRect area)
{
    area &= image_.rect();
    if (area.isEmpty())
        return;
    const bool crowded = damage_.size() >= mostDamagedAreas;
    const auto absorb = [&](const QRect& other) {
        const bool joins = crowded || other.intersects(area);
        if (joins)
            area |= other;
        return joins;
    };
    while (std::erase_if(damage_, absorb) > 0) {
    }
    damage_.push_back(area);
}

QRegion Compositor::render()
{
    if (image_.isNull()) {
        image_ = QImage((size_ * scale_).expandedTo({1, 1}),
                        transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (transparent_)
            image_.fill(Qt::transparent);
        root_.painted_.changed = true;
        damage_ = {image_.rect()};
    }
    update(root_, QTransform::fromScale(scale_, scale_));
    if (damage_.empty())
        return {};

    QRegion painted;
    QPainter painter(&image_);
    for (const QRect& area : std::exchange(damage_, {})) {
        painter.setOpacity(1);
        if (!transparent_ && !hidesAllBeneath(root_, area))
            painter.fillRect(area, Qt::black);
        paint(painter, root_, area, 1);
        painted += area;
    }
    return painted;
}

bool Compositor::isLayer(const Sprite& sprite)
{
    return !sprite.children_.empty() && (sprite.cacheAsBitmap_ || !sprite.filters_.empty());
}

/// Follows the trail of changes down the tree, and damages where each changed sprite was and where it is.
void Compositor::update(Sprite& sprite, const QTransform& outer)
{
    auto& painted = sprite.painted_;
    if (!painted.changed && !painted.changedInside)
        return;
    // A sprite with filters may just have lost its last child, and with it its layer.
    if (painted.changed || sprite.cacheAsBitmap_ || !sprite.filters_.empty()) {
        damage(painted.area);
        place(sprite, outer);
        damage(painted.area);
    } else if (sprite.visible_ && sprite.alpha_ > 0) {
        const QTransform transform = sprite.transform() * outer;
        for (const auto& child : sprite.children_)
            update(*child, transform);
        gatherArea(sprite, transform);
        painted.changedInside = false;
    }
}

void Compositor::place(Sprite& sprite, const QTransform& outer)
{
    auto& painted = sprite.painted_;
    painted.changed = painted.changedInside = false;
    if (!sprite.visible_ || sprite.alpha_ <= 0) {
        // What is hidden gives up its pixels, unless it is so large that it would be slow to come back.
        if (const QRect was = std::exchange(painted.area, {}); !was.isEmpty() && was.height() < image_.height() * 3 / 4)
            dropRasters(sprite);
    } else if (isLayer(sprite)) {
        placeLayer(sprite, sprite.transform() * outer);
    } else {
        painted.layer = nullptr;
        placeContents(sprite, sprite.transform() * outer);
    }
}

void Compositor::placeLayer(Sprite& sprite, const QTransform& transform)
{
    auto& painted = sprite.painted_;
    const Split parts = split(transform, 1);
    if (!painted.layer || !painted.layer->fits(parts.rest, sprite.filters_)) {
        placeContents(sprite, parts.rest);
        painted.layer = Raster::make(painted.area, parts.rest, sprite.filters_, scale_,
                                     [&](QPainter& painter) { paintContents(painter, sprite, painted.area, 1); });
        dropRasters(sprite); // The layer holds the same pixels again.
    }
    painted.layerOrigin = parts.origin;
    painted.area = areaOf(painted.layer.get(), parts.origin);
}

void Compositor::dropRasters(Sprite& sprite)
{
    sprite.painted_.raster = nullptr;
    for (const auto& child : sprite.children_)
        dropRasters(*child);
}

void Compositor::placeContents(Sprite& sprite, const QTransform& transform)
{
    auto& painted = sprite.painted_;
    if (const Graphic* graphic = sprite.graphic()) {
        static const Filters none;
        const Filters& filters = isLayer(sprite) ? none : sprite.filters_;
        const Split parts = split(transform, 2);
        if (!painted.raster || !painted.raster->fits(parts.rest, filters))
            painted.raster = graphic->raster(parts.rest, filters, scale_);
        painted.origin = parts.origin;
    }
    for (const auto& child : sprite.children_)
        place(*child, transform);
    gatherArea(sprite, transform);
}

void Compositor::gatherArea(Sprite& sprite, const QTransform& transform)
{
    QRect area = areaOf(sprite.painted_.raster.get(), sprite.painted_.origin);
    for (const auto& child : sprite.children_)
        area |= child->painted_.area;
    sprite.painted_.area = sprite.mask_ ? area & transform.mapRect(*sprite.mask_).toRect() : area;
}

void Compositor::paint(QPainter& painter, const Sprite& sprite, QRect clip, double alpha)
{
    const auto& painted = sprite.painted_;
    clip = overlapOf(clip, painted.area);
    if (clip.isEmpty())
        return;
    if (painted.layer)
        copy(painter, painted.layer.get(), painted.layerOrigin, clip, alpha * sprite.alpha_);
    else
        paintContents(painter, sprite, clip, alpha * sprite.alpha_);
}

void Compositor::paintContents(QPainter& painter, const Sprite& sprite, QRect clip, double alpha)
{
    copy(painter, sprite.painted_.raster.get(), sprite.painted_.origin, clip, alpha);
    for (const auto& child : sprite.children_)
        paint(painter, *child, clip, alpha);
}

QImage Compositor::paintedAlone(const Sprite& sprite, QRect area, std::span<const Sprite* const> leftOut)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QTransform parent = sprite.parent_ ? sprite.parent_->stageTransform() : QTransform();
    paintVectors(painter, sprite, parent * QTransform::fromTranslate(-area.left(), -area.top()), 1, leftOut);
    return image;
}

QImage Compositor::paintedAsShown(const std::shared_ptr<Sprite>& sprite, QRect area)
{
    Sprite root;
    root.setPosition(-area.topLeft());
    root.addChild(sprite);
    Compositor compositor(root, area.size());
    compositor.transparent_ = true;
    compositor.render();
    return compositor.image_;
}

/// Filters aside, which the pictures that are measured so have none of.
void Compositor::paintVectors(QPainter& painter, const Sprite& sprite, const QTransform& outer, double alpha,
                              std::span<const Sprite* const> leftOut)
{
    alpha *= sprite.alpha_;
    if (!sprite.visible_ || alpha <= 0 || std::ranges::find(leftOut, &sprite) != leftOut.end())
        return;
    const QTransform transform = sprite.transform() * outer;
    painter.save();
    if (sprite.mask_) {
        painter.setTransform(transform);
        painter.setClipRect(*sprite.mask_, Qt::IntersectClip);
    }
    if (const Graphic* graphic = sprite.graphic()) {
        painter.setTransform(transform);
        painter.setOpacity(alpha);
        graphic->paint(painter);
    }
    for (const auto& child : sprite.children_)
        paintVectors(painter, *child, transform, alpha, leftOut);
    painter.restore();
}

/// Whether the lowest thing that the sprite paints is opaque all over the area, as a background is.
bool Compositor::hidesAllBeneath(const Sprite& sprite, QRect area)
{
    const auto& painted = sprite.painted_;
    if (sprite.alpha_ < 1 || painted.layer || !painted.area.contains(area))
        return false;
    if (painted.raster)
        return !painted.raster->image.hasAlphaChannel() && areaOf(painted.raster.get(), painted.origin).contains(area);
    return !sprite.children_.empty() && hidesAllBeneath(*sprite.children_.front(), area);
}

} // namespace voltara
