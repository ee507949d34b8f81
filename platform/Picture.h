#pragma once

#include "platform/Clock.h"
#include "platform/PicturePlan.h"

namespace voltara {

/// A picture from the library, or a part of one, with its named parts and labelled frames (docs/pictures.md).
/// Asking for a class, part or label that was never drawn throws `std::invalid_argument`.
class Picture : public Sprite {
public:
    /// Sent, without bubbling, each time that a playing picture has moved on.
    static constexpr EventType<Event> FRAME_ENTERED{"frameEntered"};

    explicit Picture(std::string_view className);
    explicit Picture(const PicturePlan& plan);

    /// A picture that never changes and lies within `box`. Its file is not read until it is first painted.
    static SharedGraphic still(std::string_view className, const QRectF& box);

    Picture& part(std::string_view name) const;
    Picture* findPart(std::string_view name) const { return dynamic_cast<Picture*>(findChild(name)); }
    TextField& field(std::string_view name) const;

    const Timeline& timeline() const { return plan_.timeline; }
    /// The label of the frame shown, or of the nearest labelled frame before it.
    std::string_view currentLabel() const { return timeline().labelAt(frame_); }
    bool isPlaying() const { return bool(playing_); }

    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndStop(double frame);
    void gotoAndPlay(std::string_view label, Clock& clock);
    /// Plays on from the frame shown, by the time that passes, to the next frame that stops.
    void play(Clock& clock);

private:
    /// A piece that shows, hides or moves with this picture's frames.
    struct Follower {
        std::shared_ptr<Sprite> sprite;
        const PicturePlan* plan;
    };

    Picture(const PicturePlan& plan, std::vector<Picture*>& enclosing);
    void build(std::vector<Picture*>& enclosing);
    static void bind(const Follower& follower, const std::vector<Picture*>& enclosing);
    double frameOf(std::string_view label) const;
    void show(double frame);

    const PicturePlan& plan_;
    std::vector<Follower> framed_;
    std::vector<Follower> tweened_;
    double frame_ = 0;
    Subscription playing_;
};

} // namespace voltara
