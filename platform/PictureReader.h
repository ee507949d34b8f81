#pragma once

#include "platform/PicturePlan.h"

#include <QByteArray>

namespace voltara {

/// Reads one picture class out of an SVG file (docs/pictures.md). `pattern` is the group's `data-class`.
/// Throws `std::invalid_argument` when the file is not well made.
PicturePlan readPicture(const QByteArray& svg, const QString& pattern, const QString& variant);

} // namespace voltara
