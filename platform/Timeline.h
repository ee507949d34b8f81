#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voltara {

class Sprite;

/// The labelled frames of a picture. docs/pictures.md describes how they are written.
class Timeline {
public:
    static constexpr double framesPerSecond = 30;

    struct Label {
        std::string name;
        int frame;
        bool stops;
    };

    Timeline() = default;
    Timeline(const QString& labels, int loopLength);

    bool empty() const { return labels_.empty() && loopLength_ == 0; }
    const std::vector<Label>& labels() const { return labels_; }
    int loopLength() const { return loopLength_; }

    std::optional<int> frameOf(std::string_view label) const;
    /// The label of that frame, or of the nearest labelled frame before it.
    std::string_view labelAt(double frame) const;
    /// Where playing from that frame comes to a stop; a loop never does.
    std::optional<double> stopAfter(double frame) const;

private:
    std::vector<Label> labels_;
    int loopLength_ = 0;
};

/// How a piece of a picture moves, turns, grows and fades from frame to frame.
class Tween {
public:
    Tween(const QString& keys, const QString& ease);

    void apply(Sprite& sprite, double frame) const;

private:
    enum Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, PropertyCount };
    struct Key {
        double frame;
        double value;
    };

    double valueAt(Property property, double frame, double otherwise) const;

    std::array<std::vector<Key>, PropertyCount> keys_;
    bool easesIn_;
    bool easesOut_;
};

} // namespace voltara
