#pragma once

namespace voltara {

/// Five values, one for each segment of a bridge. Its current divides into `in1` and `in2` and leaves by `out1` and
/// `out2`; the middle leads from side 1 to side 2.
struct Bridge {
    double middle, in1, in2, out1, out2;
};

double getResistanceOfBridge(const Bridge& resistances);

/// The part of the bridge's current that each segment carries.
Bridge getSharesOfBridge(const Bridge& resistances);

} // namespace voltara
