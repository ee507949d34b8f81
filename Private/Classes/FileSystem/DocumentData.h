#pragma once

#include <QString>

#include <optional>

namespace voltara {

/// What a document holds.
struct DocumentData {
    std::optional<QString> circuit; ///< The circuit data text; none, before the first edit, is the empty board.

    bool operator==(const DocumentData&) const = default;
};

} // namespace voltara
