#include "app/simulation/solver/Bridge.h"

// The star-delta formulas, multiplied out. Only the middle's current is then a difference, so a 0.1 mΩ arm beside a
// 10 kΩ one costs no precision.

namespace voltara {
namespace {

double denominator(const Bridge& r)
{
    return (r.in1 + r.in2) * (r.out1 + r.out2) + r.middle * (r.in1 + r.in2 + r.out1 + r.out2);
}

} // namespace

double getResistanceOfBridge(const Bridge& resistances)
{
    const Bridge shares = getSharesOfBridge(resistances);
    return shares.in1 * resistances.in1 + shares.out1 * resistances.out1;
}

Bridge getSharesOfBridge(const Bridge& r)
{
    const double whole = denominator(r);
    const double side1 = r.middle * (r.in1 + r.out1);
    const double side2 = r.middle * (r.in2 + r.out2);
    return {.middle = (r.in2 * r.out1 - r.in1 * r.out2) / whole,
            .in1 = (r.in2 * (r.out1 + r.out2) + side2) / whole,
            .in2 = (r.in1 * (r.out1 + r.out2) + side1) / whole,
            .out1 = (r.out2 * (r.in1 + r.in2) + side2) / whole,
            .out2 = (r.out1 * (r.in1 + r.in2) + side1) / whole};
}

} // namespace voltara
