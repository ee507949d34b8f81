/*
 * Keeps the display tree and answers what is where in it. A change to a sprite marks it and tells
 * all its ancestors, whose cached layers are dropped, so the compositor can see what to paint
 * again. Measuring carries transforms down the tree, while hit testing carries the point down into
 * each child's coordinates. Events first collect their path to the root and then travel along it.
 */
#include "platform/Sprite.h"

#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace voltara {

Sprite::~Sprite()
{
    // A child that somebody else holds outlives its parent and must not keep a pointer to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChildAt(std::shared_ptr<Sprite> child, std::size_t index)
{
    // Asked before the child is detached, as a child moved about on a stage would otherwise seem
    // to be new there.
    const bool joinsStage = !child->stage() && stage();
    child->removeFromParent();
    child->parent_ = this;
    // The index is limited only now, because taking the child out of this same parent has
    // shortened the list.
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), child);
    child->markChanged();
    if (joinsStage)
        child->announceStage();
}

void Sprite::announceStage()
{
    addedToStage();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->announceStage();
}

// The damage is reported while the parent link still leads to the stage. `self` keeps the sprite
// alive until the end, even if the parent's list held the last reference.
void Sprite::removeFromParent()
{
    if (!parent_)
        return;
    if (Stage* shownOn = stage())
        shownOn->compositor().damage(painted_.area);
    painted_.area = {};
    parent_->markChangedInside();
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Sprite::removeChildren()
{
    while (!children_.empty())
        children_.back()->removeFromParent();
}

// Does nothing for the topmost child, which spares a repaint.
void Sprite::bringToFront()
{
    if (parent_ && parent_->children_.back().get() != this)
        parent_->addChild(shared_from_this());
}

Stage* Sprite::stage()
{
    return parent_ ? parent_->stage() : nullptr;
}

Sprite* Sprite::findChild(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
        // Only artwork is searched inside, so a name within another named part is not found from
        // here.
        if (Sprite* inner = child->artwork_ ? child->findChild(name) : nullptr)
            return inner;
    }
    return nullptr;
}

void Sprite::setRotation(double degrees)
{
    // Angles beyond half a turn are wrapped: 270 becomes -90.
    change(rotation_, std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360));
}

bool Sprite::isShowing() const
{
    return visible_ && alpha_ > 0 && (!parent_ || parent_->isShowing());
}

void Sprite::setGraphic(SharedGraphic graphic)
{
    if (graphic_ == graphic)
        return;
    graphic_ = std::move(graphic);
    graphicChanged();
}

void Sprite::graphicChanged()
{
    painted_.raster = painted_.layer = nullptr;
    markChanged();
}

void Sprite::setFilters(Filters filters)
{
    if (filters_ == filters)
        return;
    filters_ = std::move(filters);
    markChanged();
}

void Sprite::markChanged()
{
    painted_.changed = true;
    if (parent_)
        parent_->markChangedInside();
}

// Goes all the way to the root, since any ancestor may keep a layer with this sprite painted into
// it.
void Sprite::markChangedInside()
{
    for (Sprite* sprite = this; sprite; sprite = sprite->parent_) {
        sprite->painted_.changedInside = true;
        sprite->painted_.layer = nullptr;
    }
}

// A point is scaled first, then turned, then moved.
QTransform Sprite::transform() const
{
    return QTransform::fromTranslate(x(), y())
        .rotate(rotation_ == -180 ? 180 : rotation_)
        .scale(scale_.x(), scale_.y());
}

QTransform Sprite::stageTransform() const
{
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QRectF Sprite::boundsUnder(const QTransform& outer) const
{
    // A mask stands for the whole size, even if the content is smaller.
    if (mask_)
        return outer.mapRect(*mask_);
    const Graphic* own = graphic();
    QRectF box = own ? outer.mapRect(own->bounds()) : QRectF();
    // Each graphic is boxed under the full transform. Boxing the children's boxes again would give
    // too large a result once something is rotated.
    for (const auto& child : children_)
        if (child->visible_ || !child->artwork_)
            box |= child->boundsUnder(child->transform() * outer);
    return box;
}

/// The point in the sprite's own coordinates, unless the sprite cannot be seen there.
std::optional<QPointF> Sprite::reach(QPointF point) const
{
    if (!visible_)
        return std::nullopt;
    // A scale of 0 cannot be undone, so such a sprite is never hit.
    bool invertible = false;
    const QPointF local = transform().inverted(&invertible).map(point);
    return invertible && (!mask_ || mask_->contains(local)) ? std::optional(local) : std::nullopt;
}

// Ignores the children's own mouse switches, as they count here as mere shapes of the sprite.
bool Sprite::covers(QPointF local) const
{
    if (const Graphic* own = graphic(); own && own->contains(local))
        return true;
    return std::ranges::any_of(children_, [local](const auto& child) {
        const auto inChild = child->reach(local);
        return inChild && child->covers(*inChild);
    });
}

Sprite* Sprite::targetAt(QPointF point)
{
    const auto local = mouseEnabled_ || mouseChildren_ ? reach(point) : std::nullopt;
    if (!local)
        return nullptr;
    if (!mouseChildren_)
        return covers(*local) ? this : nullptr;
    // Goes from the topmost child down. A hit on artwork becomes a hit on this sprite, or falls
    // through to what lies below if this sprite does not take the mouse.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        Sprite* target = (*child)->targetAt(*local);
        if (target && !target->artwork_)
            return target;
        if (target && mouseEnabled_)
            return this;
    }
    return mouseEnabled_ && graphic() && graphic()->contains(*local) ? this : nullptr;
}

void Sprite::dispatch(Event& event)
{
    // From the target up to the root. A sprite that is not shared (a stage, say) outlives the event by itself.
    std::vector<std::shared_ptr<Sprite>> path;
    for (Sprite* sprite = this; sprite; sprite = sprite->parent_)
        path.emplace_back(sprite->weak_from_this().lock(), sprite);

    event.target_ = this;
    // The target is at index 0 and is left out here. With a root, a group and a target, capture
    // visits root and group, then bubbling visits target, group and root; an event that does not
    // bubble stops after the target.
    for (std::size_t i = path.size() - 1; i > 0 && !event.stopped_; --i)
        path[i]->notify(event, Phase::Capture);
    for (std::size_t i = 0; i < (event.bubbles() ? path.size() : 1) && !event.stopped_; ++i)
        path[i]->notify(event, Phase::Bubble);
}

} // namespace voltara
