#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace voltara {

constexpr int sampleRate = 44100;

/// Chance that falls the same way with every compiler, so that every build makes the same sounds.
class Random {
public:
    double between(double low, double high);

private:
    std::uint64_t state_ = 1;
};

/// A stretch of sound, and what can be made of it. Times are in seconds, frequencies in hertz, full scale is 1.
class Wave {
public:
    using Curve = std::function<double(double time)>;

    Wave() = default;
    Wave(double duration, const Curve& curve);

    const std::vector<double>& samples() const { return samples_; }
    double duration() const { return double(samples_.size()) / sampleRate; }
    double peak() const;
    /// The root mean square of the loudest tenth of a second, which is about what the ear takes in at once.
    double loudness() const;

    void add(const Wave& other, double start, double gain = 1);

    Wave scaled(double gain) const;
    Wave shaped(const Curve& envelope) const;
    /// Rises over the attack, and from the start falls to 1/e in each `decay`.
    Wave dying(double attack, double decay) const;
    /// Rises from silence at its start and sinks into silence at its end.
    Wave faded(double in, double out) const;
    /// Rounds off the peaks: hardly at a drive of 1, to a rasp at 5.
    Wave saturated(double drive) const;

    Wave lowPass(double frequency) const;
    Wave highPass(double frequency) const;
    /// The band is `frequency / q` wide.
    Wave bandPass(double frequency, double q) const;

    /// The end of a sound that repeats with this period, turned so that it starts where it is closest to rest.
    Wave lastPeriod(double period) const;

private:
    enum class Pass { Low, High, Band };

    Wave filtered(Pass pass, double frequency, double q) const;

    std::vector<double> samples_;
};

/// One ingredient of a sound, brought to a peak of `level`.
struct Layer {
    double level;
    Wave wave;
    double start = 0;
};

/// One of the ways in which a body vibrates.
struct Mode {
    double frequency;
    double decay;
    double level = 1;
};

Wave mix(std::initializer_list<Layer> layers);
Wave noise(Random& random, double duration);
/// A body that has been struck, until it has died away.
Wave ring(std::initializer_list<Mode> modes);
/// A resonance that slides from one frequency to another as it dies away.
Wave glide(double from, double to, double decay);
/// A steady tone whose nth harmonic has the level 1 / n^rollOff.
Wave harmonics(double duration, double frequency, double rollOff);
/// A sine of amplitude 1.
double oscillation(double frequency, double time);

} // namespace voltara
