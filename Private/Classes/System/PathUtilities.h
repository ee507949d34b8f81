#pragma once

#include <QString>

#include <algorithm>

namespace voltara::PathUtilities {

/// What stands before the last separator of either kind.
inline QString getPath(const QString& url)
{
    return url.first(std::max({url.lastIndexOf('/'), url.lastIndexOf('\\'), qsizetype(0)}));
}

} // namespace voltara::PathUtilities
