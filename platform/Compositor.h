#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <span>
#include <vector>

namespace voltara {

class Sprite;

/// Paints a display tree into an image, and afterwards only what has changed.
class Compositor {
public:
    Compositor(Sprite& root, QSize size) : root_(root), size_(size) {}

    /// Device pixels for each pixel of the stage.
    void setScale(double scale);
    /// Brings the image up to date, and returns the part of it that was painted.
    QRegion render();
    const QImage& image() const { return image_; }

    /// Has an area, in device pixels, painted again.
    void damage(QRect area);

    /// Paints a sprite alone, as the stage shows it but for the parts left out, into a transparent image of an
    /// area of the stage: for measuring where it is drawn, not for the screen, so it leaves the compositor's own
    /// state alone.
    static QImage paintedAlone(const Sprite& sprite, QRect area, std::span<const Sprite* const> leftOut = {});
    /// Paints a sprite alone, pixel for pixel as the stage shows it, into a transparent image of an area of its
    /// parent's coordinates. It is taken from its parent for this: it is for a sprite made to be measured, not for
    /// one on the stage.
    static QImage paintedAsShown(const std::shared_ptr<Sprite>& sprite, QRect area);

private:
    static bool isLayer(const Sprite& sprite);
    void update(Sprite& sprite, const QTransform& outer);
    void place(Sprite& sprite, const QTransform& outer);
    void placeLayer(Sprite& sprite, const QTransform& transform);
    static void dropRasters(Sprite& sprite);
    void placeContents(Sprite& sprite, const QTransform& transform);
    static void gatherArea(Sprite& sprite, const QTransform& transform);
    static void paint(QPainter& painter, const Sprite& sprite, QRect clip, double alpha);
    static void paintContents(QPainter& painter, const Sprite& sprite, QRect clip, double alpha);
    static bool hidesAllBeneath(const Sprite& sprite, QRect area);
    static void paintVectors(QPainter& painter, const Sprite& sprite, const QTransform& outer, double alpha,
                             std::span<const Sprite* const> leftOut);

    Sprite& root_;
    QSize size_;
    bool transparent_ = false; ///< Over nothing, for measuring, and painted only once.
    double scale_ = 1;
    QImage image_;
    std::vector<QRect> damage_;
};

} // namespace voltara
