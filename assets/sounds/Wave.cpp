/*
 * Makes sounds by arithmetic on lists of samples. Generators such as `noise`, `glide` and
 * `harmonics` fill a wave from a curve over time; envelopes, filters and `saturated` each return a
 * changed copy, and `add` alters its own wave. `mix` brings layers to their levels by dividing by
 * their peaks, so a layer needs at least one sample that is not 0.
 */
#include "assets/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace voltara {
namespace {

using std::numbers::pi;

constexpr double decaysToSilence = 7; // e^-7 is -61 dB
// At this Q a low or high pass has no hump at its corner, where the gain is 0.707.
constexpr double flattestQ = 1 / std::numbers::sqrt2;
constexpr double highestHarmonic = 9000;

// Rounds to the nearest sample, so that a product just below a whole number does not lose one.
std::size_t samplesIn(double duration)
{
    return std::size_t(std::lround(duration * sampleRate));
}

/// From 0 to 1 without a corner at either end.
double ease(double progress)
{
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

} // namespace

double Random::between(double low, double high)
{
    // A linear congruential generator, of which only the upper half is random enough.
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    // The upper 32 bits over 2^32 give a fraction from 0 to just below 1.
    return std::lerp(low, high, double(state_ >> 32) / 0x1p32);
}

Wave::Wave(double duration, const Curve& curve) : samples_(samplesIn(duration))
{
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = curve(double(i) / sampleRate);
}

double Wave::peak() const
{
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return std::max(-lowest, highest);
}

// The root mean square of the loudest tenth of a second, from a running sum that gains the newest
// square and drops the one leaving the window. A shorter wave is still divided by the whole
// window: a steady 1 for 0.025 s gives 0.5.
double Wave::loudness() const
{
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double leaving = i < window ? 0 : samples_[i - window];
        energy += samples_[i] * samples_[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

void Wave::add(const Wave& other, double start, double gain)
{
    std::size_t at = samplesIn(start);
    // Grows with silence where needed and never shortens. The start must not be negative.
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const double sample : other.samples_)
        samples_[at++] += gain * sample;
}

Wave Wave::scaled(double gain) const
{
    return shaped([=](double) { return gain; });
}

Wave Wave::shaped(const Curve& envelope) const
{
    Wave result(duration(), envelope);
    std::ranges::transform(samples_, result.samples_, result.samples_.begin(), std::multiplies());
    return result;
}

Wave Wave::dying(double attack, double decay) const
{
    // The exponential never reaches 0, so the last quarter is also faded out to end without a
    // click.
    return shaped([=](double time) { return std::exp(-time / decay); }).faded(attack, duration() / 4);
}

Wave Wave::faded(double in, double out) const
{
    // Overlapping fades multiply. `in` must be above 0, or the first sample would be 0 / 0.
    return shaped([=, end = duration()](double time) { return ease(time / in) * ease((end - time) / out); });
}

Wave Wave::saturated(double drive) const
{
    // The peak is first brought to `drive`, so the input's level does not matter. With a drive of
    // 2 the peak becomes 0.96, and a sample at a tenth of it 0.20, so quiet parts gain.
    Wave result = scaled(drive / peak());
    for (double& sample : result.samples_)
        sample = std::tanh(sample);
    return result;
}

Wave Wave::lowPass(double frequency) const
{
    return filtered(Pass::Low, frequency, flattestQ);
}

Wave Wave::highPass(double frequency) const
{
    return filtered(Pass::High, frequency, flattestQ);
}

Wave Wave::bandPass(double frequency, double q) const
{
    return filtered(Pass::Band, frequency, q);
}

/// A state-variable filter: two integrators in a loop, each stepped by the trapezium rule.
Wave Wave::filtered(Pass pass, double frequency, double q) const
{
    // The tangent makes up for the bending of frequencies by the trapezium rule, and puts the
    // corner exactly at `frequency`, which must be below half the sample rate.
    const double step = std::tan(pi * frequency / sampleRate);
    double first = 0;
    double second = 0;
    Wave result = *this;
    for (double& sample : result.samples_) {
        // Under this rule `band` and `low` depend on `high` within the same sample, so the loop is
        // solved for `high` first.
        const double high = (sample - (1 / q + step) * first - second) / (1 + step / q + step * step);
        const double band = first + step * high;
        const double low = second + step * band;
        first = band + step * high;
        second = low + step * band;
        sample = pass == Pass::Low ? low : pass == Pass::High ? high : band;
    }
    return result;
}

Wave Wave::lastPeriod(double period) const
{
    Wave result;
    auto& loop = result.samples_;
    // Needs at least one whole period of samples.
    loop.assign(samples_.end() - std::ptrdiff_t(samplesIn(period)), samples_.end());
    // Starting at the sample nearest 0 avoids a click. Turning a repeating loop changes only where
    // it begins.
    std::ranges::rotate(loop, std::ranges::min_element(loop, {}, [](double sample) { return std::abs(sample); }));
    return result;
}

Wave mix(std::initializer_list<Layer> layers)
{
    Wave result;
    for (const auto& [level, wave, start] : layers)
        result.add(wave, start, level / wave.peak());
    return result;
}

Wave noise(Random& random, double duration)
{
    return {duration, [&](double) { return random.between(-1, 1); }};
}

Wave ring(std::initializer_list<Mode> modes)
{
    // Each mode lasts seven of its decays, so the longest sets the length.
    Wave result;
    for (const Mode& mode : modes)
        result.add(glide(mode.frequency, mode.frequency, mode.decay), 0, mode.level);
    return result;
}

// Loudness and pitch share one decay. From 300 to 820 Hz with 0.018 s, the pitch after 0.018 s is
// about 629 Hz.
Wave glide(double from, double to, double decay)
{
    return {decaysToSilence * decay, [=](double time) {
                // The frequency is to + (from - to) * left, and the phase is its integral.
                const double left = std::exp(-time / decay);
                return left * std::sin(2 * pi * (to * time + (from - to) * decay * (1 - left)));
            }};
}

Wave harmonics(double duration, double frequency, double rollOff)
{
    Wave result;
    // 400 Hz gets 22 harmonics, up to 8800 Hz. The frequency must be above 0 for the loop to end.
    for (int n = 1; n * frequency < highestHarmonic; ++n)
        result.add({duration, [=](double time) { return oscillation(n * frequency, time); }}, 0, std::pow(n, -rollOff));
    return result;
}

double oscillation(double frequency, double time)
{
    return std::sin(2 * pi * frequency * time);
}

} // namespace voltara
