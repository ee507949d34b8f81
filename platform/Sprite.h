#pragma once

#include "platform/Event.h"
#include "platform/Graphic.h"

#include <optional>
#include <string>

namespace voltara {

class Stage;

/// A node of the display tree: it shows a graphic, if it has one, and its children above that, first to last.
/// A parent owns its children. An event keeps the sprites on its way alive, so a handler may remove any of them.
class Sprite : public EventDispatcher, public std::enable_shared_from_this<Sprite> {
public:
    Sprite() = default;
    explicit Sprite(SharedGraphic graphic) : graphic_(std::move(graphic)) {}
    ~Sprite() override;

    // The tree

    /// Makes a new topmost child.
    template <class T = Sprite, class... Args>
    T& add(Args&&... args)
    {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Takes the child from wherever it was, and puts it on top.
    template <class T>
    T& addChild(std::shared_ptr<T> child)
    {
        addChildAt(child, children_.size());
        return *child;
    }
    void addChildAt(std::shared_ptr<Sprite> child, std::size_t index);
    /// Destroys the sprite unless somebody else holds it.
    void removeFromParent();
    void removeChildren();
    void bringToFront();

    Sprite* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Sprite>>& children() const { return children_; }
    /// Null while the sprite is not on a stage.
    virtual Stage* stage();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The child of that name, looking through unnamed artwork; null if there is none.
    Sprite* findChild(std::string_view name) const;

    // The look

    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void setPosition(QPointF position) { change(position_, position); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }

    /// Degrees clockwise, held between -180 and 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    void setScale(double x, double y) { change(scale_, {x, y}); }

    double alpha() const { return alpha_; }
    /// Held between 0 and 1. A sprite at alpha 0 still takes the mouse; a hidden one does not.
    void setAlpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    /// Whether the sprite and everything above it in the tree are visible, at an alpha above 0.
    bool isShowing() const;

    virtual const Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(SharedGraphic graphic);
    void setFilters(Filters filters);
    /// Paints the sprite with its children into one image, which is kept until one of them changes.
    void setCacheAsBitmap(bool cache) { change(cacheAsBitmap_, cache); }
    /// Only this rectangle, in the sprite's own coordinates, is shown, measured and hit.
    void setMask(std::optional<QRectF> mask) { change(mask_, mask); }

    // Measuring: hidden children count; filters, and the artwork of a picture's other frames, do not.

    /// From the sprite's own coordinates to its parent's.
    QTransform transform() const;
    QPointF toStage(QPointF local) const { return stageTransform().map(local); }
    QPointF fromStage(QPointF point) const { return stageTransform().inverted().map(point); }

    QRectF localBounds() const { return boundsUnder({}); }
    QRectF bounds() const { return boundsUnder(transform()); }
    QRectF stageBounds() const { return boundsUnder(stageTransform()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// Whether the two bounding boxes overlap on the stage.
    bool hitTestObject(const Sprite& other) const { return stageBounds().intersects(other.stageBounds()); }

    /// Whether the sprite lies in that area of the stage, as a test of where it was dropped asks: by its bounding box,
    /// unless it knows better where it is drawn.
    virtual bool liesIn(const QRectF& stageArea) const { return stageBounds().intersects(stageArea); }

    // The mouse

    /// Off: the mouse passes through the sprite's own shapes, but still finds its children.
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Off: the children count as the sprite's own shapes.
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Off: the mouse passes through the sprite and its children.
    void setInteractive(bool interactive) { mouseEnabled_ = mouseChildren_ = interactive; }
    /// The topmost sprite that takes the mouse at a point in the parent's coordinates.
    Sprite* targetAt(QPointF point);

    /// Sends the event down from the root to this sprite and, if it bubbles, back up.
    void dispatch(Event& event) override;
    using EventDispatcher::dispatch;

protected:
    /// Called, parents first, whenever the sprite comes onto a stage.
    virtual void addedToStage() {}
    /// Says that `graphic()` will answer differently.
    void graphicChanged();
    /// Artwork is a nameless piece of its parent's picture: a press on it is a press on the parent.
    void markAsArtwork() { artwork_ = true; }

private:
    friend class Compositor;

    /// What the compositor remembers of the sprite from one frame to the next.
    struct Painted {
        QRect area; ///< Device pixels, children included.
        bool changed = true;
        bool changedInside = false;
        QPoint origin;
        std::shared_ptr<const Raster> raster;
        QPoint layerOrigin;
        std::shared_ptr<const Raster> layer;
    };

    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        markChanged();
    }
    void markChanged();
    void markChangedInside();
    void announceStage();
    QTransform stageTransform() const;
    QRectF boundsUnder(const QTransform& outer) const;
    std::optional<QPointF> reach(QPointF point) const;
    bool covers(QPointF local) const;

    Painted painted_;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool artwork_ = false;
    double alpha_ = 1;
    std::vector<std::shared_ptr<Sprite>> children_;
    std::optional<QRectF> mask_;
    Sprite* parent_ = nullptr;
    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    SharedGraphic graphic_;
    Filters filters_;
    std::string name_;
};

} // namespace voltara
