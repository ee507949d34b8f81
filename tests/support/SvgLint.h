#pragma once

#include <QByteArray>
#include <QStringList>

namespace voltara {

/// What an SVG file uses that QtSvg cannot paint, a line for each.
QStringList unpaintableIn(const QByteArray& svg);

} // namespace voltara
