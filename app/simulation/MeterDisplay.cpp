#include "app/simulation/MeterDisplay.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

struct Range {
    double below;
    std::u16string_view prefix;
    double lastDigit; ///< What a step of the last digit is worth.
    int decimals;
};
// clang-format off
constexpr Range ranges[]{
    {5e-7,        u"",       1e-2, 2},
    {0.000009995, u"\u00B5", 1e-8, 2},
    {0.009995,    u"m",      1e-5, 2},
    {9.995,       u"",       1e-2, 2},
    {99.95,       u"",       1e-1, 1},
    {999.5,       u"",       1,    0},
    {9995,        u"k",      1e1,  2},
    {99950,       u"k",      1e2,  1},
    {999500,      u"k",      1e3,  0},
    {9995000,     u"M",      1e4,  2},
    {99950000,    u"M",      1e5,  1},
    {999500000,   u"M",      1e6,  0},
};
// clang-format on

/// By `MeterSetting`.
constexpr std::array<char16_t, 3> units{u'V', u'A', u'\u2126'};

/// The double nearest to a half, such as 1.005, may lie just below it, and must still be rounded up.
constexpr double halfUpTolerance = 1 + 1e-12;

} // namespace

MeterDisplay MeterDisplay::of(double value, MeterSetting setting)
{
    const double size = std::abs(value);
    const Range* range = std::ranges::find_if(ranges, [size](const Range& row) { return size < row.below; });
    if (range == std::end(ranges))
        return {.value = "1", .overRange = true};

    const int steps = std::min(int(size / range->lastDigit * halfUpTolerance + 0.5), 999);
    QString digits = QString::number(steps).rightJustified(3, '0');
    if (range->decimals > 0)
        digits.insert(3 - range->decimals, '.');
    if (value < 0 && steps > 0)
        digits.prepend('-');
    return {digits, QStringView(range->prefix).toString() + QChar(units[std::size_t(setting)])};
}

void showReading(MultimeterView& view, const MeterReading& reading)
{
    const Multimeter& meter = view.meter();
    // An ohmmeter across a live part has no true resistance to show, even in the frame in which its fuse goes.
    const bool blank = meter.setting() == MeterSetting::Ohmmeter && (meter.hasBlown || reading.fuseShouldBlow);
    const MeterDisplay display = blank ? MeterDisplay{} : MeterDisplay::of(reading.value, meter.setting());
    view.showDisplay(display.value, display.unit, display.overRange);
}

} // namespace voltara
