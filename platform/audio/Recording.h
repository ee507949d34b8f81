#pragma once

#include "platform/Clock.h"

#include <QByteArrayView>

#include <optional>
#include <string_view>

namespace voltara {

/// An embedded sound, read in place.
struct Recording {
    static std::optional<Recording> find(std::string_view name);

    Milliseconds duration() const { return samples.size() / 2 * 1000 / sampleRate; }

    QByteArrayView samples; ///< One channel, 16 bits, little-endian.
    int sampleRate;
};

} // namespace voltara
