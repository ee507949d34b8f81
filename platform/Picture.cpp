/*
 * Builds a tree of sprites from a `PicturePlan` and moves it through its frames. While `build`
 * descends, `bind` registers each piece that depends on frames with a picture round it. From then
 * on `show` is the one place where a frame takes effect, whether it comes from a jump or from the
 * clock.
 */
#include "platform/Picture.h"

#include "platform/PictureLibrary.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace voltara {
namespace {

[[noreturn]] void missing(const std::string& what, std::string_view name)
{
    throw std::invalid_argument("the picture has no " + what + " " + std::string(name));
}

void arrange(Sprite& sprite, const PicturePlan& plan)
{
    sprite.setName(plan.name);
    sprite.setPosition(plan.position);
    sprite.setRotation(plan.rotation);
    sprite.setScale(plan.scale.x(), plan.scale.y());
    sprite.setAlpha(plan.alpha);
    sprite.setVisible(plan.visible);
}

void paintTree(QPainter& painter, const Sprite& sprite)
{
    if (!sprite.isShowing())
        return;
    // Saved and restored round each sprite, so that its transform and opacity reach its children
    // but not its siblings. Opacities multiply: a half within a half paints at a quarter.
    painter.save();
    painter.setTransform(sprite.transform(), true);
    painter.setOpacity(painter.opacity() * sprite.alpha());
    if (const Graphic* graphic = sprite.graphic())
        graphic->paint(painter);
    for (const auto& child : sprite.children())
        paintTree(painter, *child);
    painter.restore();
}

// Builds the whole picture for each painting and drops it afterwards. An unknown class name
// therefore throws at the first painting, not in `still`. The box also serves as `inkBounds`, so a
// raster has no room set aside for what lies outside it.
class Still : public Graphic {
public:
    Still(std::string_view className, const QRectF& box) : className_(className), box_(box) {}

    QRectF bounds() const override { return box_; }
    void paint(QPainter& painter) const override { paintTree(painter, Picture(className_)); }

private:
    std::string className_;
    QRectF box_;
};

} // namespace

Picture::Picture(std::string_view className) : Picture(PictureLibrary::embedded().plan(className)) {}

// Keeps a reference to the plan, and followers point into its children, so the plan must outlive
// the picture.
Picture::Picture(const PicturePlan& plan) : plan_(plan)
{
    std::vector<Picture*> enclosing;
    build(enclosing);
}

Picture::Picture(const PicturePlan& plan, std::vector<Picture*>& enclosing) : plan_(plan)
{
    if (plan.name.empty())
        markAsArtwork();
    build(enclosing);
}

SharedGraphic Picture::still(std::string_view className, const QRectF& box)
{
    return std::make_shared<Still>(className, box);
}

/// `enclosing` holds the pictures round this one that have frames, outermost first.
void Picture::build(std::vector<Picture*>& enclosing)
{
    arrange(*this, plan_);
    setGraphic(plan_.graphic);
    if (!timeline().empty())
        enclosing.push_back(this);
    for (const PicturePlan& piece : plan_.children) {
        if (piece.field) {
            auto& text = add<TextField>(piece.field->format);
            text.setBox(piece.field->box);
            arrange(text, piece);
        } else {
            // The child has built its own pieces and taken itself off `enclosing` by the time it
            // is bound, so its frames always refer to a picture round it and not to itself.
            bind({addChild(std::shared_ptr<Picture>(new Picture(piece, enclosing))).shared_from_this(), &piece},
                 enclosing);
        }
    }
    if (!timeline().empty()) {
        enclosing.pop_back();
        // Waits until all pieces are bound, so that each of them starts out as the first frame
        // wants it.
        show(0);
    }
}

void Picture::bind(const Follower& follower, const std::vector<Picture*>& enclosing)
{
    const auto& frames = follower.plan->frames;
    if (!frames.empty()) {
        // Searches from the innermost picture outwards for one that has every frame named. A piece
        // for "on" skips a picture that knows only "idle" and follows the next one out that has
        // "on".
        const auto owner = std::find_if(enclosing.rbegin(), enclosing.rend(), [&](const Picture* picture) {
            return std::ranges::all_of(frames,
                                       [&](const auto& name) { return picture->timeline().frameOf(name).has_value(); });
        });
        if (owner == enclosing.rend())
            missing("frame", frames.front());
        (*owner)->framed_.push_back(follower);
    }
    if (follower.plan->tween) {
        if (enclosing.empty())
            missing("frames for its", "keys");
        // Keys carry no labels to search by, so they follow the nearest picture with frames.
        enclosing.back()->tweened_.push_back(follower);
    }
}

Picture& Picture::part(std::string_view name) const
{
    Picture* found = findPart(name);
    if (!found)
        missing("part", name);
    return *found;
}

TextField& Picture::field(std::string_view name) const
{
    auto* found = dynamic_cast<TextField*>(findChild(name));
    if (!found)
        missing("field", name);
    return *found;
}

double Picture::frameOf(std::string_view label) const
{
    const auto frame = timeline().frameOf(label);
    if (!frame)
        missing("frame", label);
    return *frame;
}

void Picture::gotoAndStop(double frame)
{
    // Comes before the comparison, so that playing ends even if the frame is already the right
    // one.
    playing_.reset();
    if (frame != frame_)
        show(frame);
}

void Picture::gotoAndPlay(std::string_view label, Clock& clock)
{
    gotoAndStop(label);
    play(clock);
}

void Picture::play(Clock& clock)
{
    playing_ = clock.onFrame([this, &clock, from = frame_, since = clock.now()] {
        // Measured from the start and not added up turn by turn, so late or missing turns cause no
        // drift.
        const double reached = from + double(clock.now() - since) * Timeline::framesPerSecond / 1000;
        // Asks from where playing began, so a long gap between two turns cannot jump over a stop.
        const auto stop = timeline().stopAfter(from);
        if (stop && reached >= *stop)
            gotoAndStop(*stop);
        else
            show(stop ? reached : std::fmod(reached, timeline().loopLength()));
        // Also sent on the turn that reaches the stop, when `playing_` has already been reset.
        dispatch(Event(FRAME_ENTERED, Bubbles::No));
    });
}

void Picture::show(double frame)
{
    // Set first, because `currentLabel` reads it.
    frame_ = frame;
    const std::string_view label = currentLabel();
    for (const auto& [sprite, plan] : framed_)
        sprite->setVisible(std::ranges::count(plan->frames, label) > 0);
    for (const auto& [sprite, plan] : tweened_)
        plan->tween->apply(*sprite, frame);
}

} // namespace voltara
