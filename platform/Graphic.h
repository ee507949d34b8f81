#pragma once

#include "platform/Filters.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace voltara {

/// A picture in device pixels, with its scale, rotation and filters baked in, so that painting it is a plain copy.
struct Raster {
    /// Paints into a fresh image that covers `area` (in device pixels from the origin), filters it and trims it.
    static std::shared_ptr<const Raster> make(QRect area, const QTransform& transform, const Filters& filters,
                                              double stageScale, const std::function<void(QPainter&)>& paint);

    bool fits(const QTransform& t, const Filters& f) const { return transform == t && filters == f; }

    QImage image;
    QRect area; ///< Of the image, from the origin of what it shows.
    QTransform transform;
    Filters filters;
};

/// What a sprite shows. It never changes once it is shown, so sprites that look alike share one, and its rasters too.
class Graphic {
public:
    virtual ~Graphic() = default;

    /// What counts for measuring and for the mouse, invisible shapes included.
    virtual QRectF bounds() const = 0;
    virtual bool contains(QPointF point) const { return bounds().contains(point); }
    /// Encloses everything that `paint` touches.
    virtual QRectF inkBounds() const { return bounds(); }
    virtual void paint(QPainter& painter) const = 0;

    /// `transform` leads to device pixels and moves by less than one of them.
    std::shared_ptr<const Raster> raster(const QTransform& transform, const Filters& filters, double stageScale) const;

private:
    mutable std::vector<std::weak_ptr<const Raster>> rasters_;
    mutable double rasterScale_ = 0;
};

using SharedGraphic = std::shared_ptr<const Graphic>;

} // namespace voltara
