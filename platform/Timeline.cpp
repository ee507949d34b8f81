/*
 * Reads frames and key frames from short texts and works out what holds at a given frame. Timeline
 * looks up labels and says where playing stops; Tween finds the value of each property between its
 * keys and sets it on a sprite. Neither sorts what it reads, so both texts must give their frames
 * in ascending order.
 */
#include "platform/Timeline.h"

#include "platform/Sprite.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace voltara {

Timeline::Timeline(const QString& labels, int loopLength) : loopLength_(loopLength)
{
    for (QString word : labels.simplified().split(' ', Qt::SkipEmptyParts)) {
        // A bare word stops, and its place in the list is its frame: "up over down" gives 0, 1 and
        // 2. With a number, "open=10" plays on and "open=10!" stops.
        const bool numbered = word.contains('=');
        const bool stops = !numbered || word.endsWith('!');
        word.remove('!');
        const int frame = numbered ? word.section('=', 1).toInt() : int(labels_.size());
        labels_.push_back({word.section('=', 0, 0).toStdString(), frame, stops});
    }
}

std::optional<int> Timeline::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(labels_, label, &Label::name);
    return found == labels_.end() ? std::nullopt : std::optional(found->frame);
}

std::string_view Timeline::labelAt(double frame) const
{
    std::string_view name;
    for (const Label& label : labels_)
        if (label.frame <= frame)
            name = label.name;
    return name;
}

std::optional<double> Timeline::stopAfter(double frame) const
{
    for (const Label& label : labels_)
        if (label.stops && label.frame >= frame)
            return label.frame;
    if (loopLength_ > 0)
        return std::nullopt;
    // With no stop ahead, this may be a frame before the given one.
    return labels_.empty() ? 0 : labels_.back().frame;
}

Tween::Tween(const QString& keys, const QString& ease)
    : easesIn_(ease == "in" || ease == "both"), easesOut_(ease == "out" || ease == "both")
{
    static const std::map<QString, std::vector<Property>> properties{
        {"x", {X}},           {"y", {Y}},           {"rotation", {Rotation}}, {"scale", {ScaleX, ScaleY}},
        {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"alpha", {Alpha}}};
    for (const QString& key : keys.split(';')) {
        const QStringList words = key.simplified().split(' ', Qt::SkipEmptyParts);
        // The first word is the frame: "10 x=50 scale=2" adds a key at 10 to X, ScaleX and ScaleY.
        // An empty part, as after a closing semicolon, adds nothing.
        for (const QString& word : words.mid(1)) {
            const auto named = properties.find(word.section('=', 0, 0));
            if (named == properties.end())
                throw std::invalid_argument("cannot animate " + word.toStdString());
            for (const Property property : named->second)
                keys_[property].push_back({words.front().toDouble(), word.section('=', 1).toDouble()});
        }
    }
}

void Tween::apply(Sprite& sprite, double frame) const
{
    // A property without keys is set too, to 0 or 1, and so overwrites what the sprite had.
    sprite.setPosition(valueAt(X, frame, 0), valueAt(Y, frame, 0));
    sprite.setRotation(valueAt(Rotation, frame, 0));
    sprite.setScale(valueAt(ScaleX, frame, 1), valueAt(ScaleY, frame, 1));
    sprite.setAlpha(valueAt(Alpha, frame, 1));
}

double Tween::valueAt(Property property, double frame, double otherwise) const
{
    const auto& keys = keys_[property];
    if (keys.empty())
        return otherwise;
    const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;

    const Key& previous = *(next - 1);
    // The search ensures previous.frame <= frame < next->frame, so the divisor is above 0. Frame
    // 12.5 between 10 and 20 gives t = 0.25, eased to 0.0625 in, 0.4375 out or 0.15625 both ways.
    const double t = (frame - previous.frame) / (next->frame - previous.frame);
    const double eased = easesIn_ && easesOut_ ? t * t * (3 - 2 * t) : easesIn_ ? t * t : easesOut_ ? t * (2 - t) : t;
    return std::lerp(previous.value, next->value, eased);
}

} // namespace voltara
