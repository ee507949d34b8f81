#pragma once

#include "app/board/model/Vec2.h"

#include <QPointF>
#include <QString>

#include <string_view>

// Between the model's types, which are the standard library's, and Qt's.

namespace voltara {

constexpr QPointF toQt(Vec2 vector)
{
    return {vector.x, vector.y};
}

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr Vec2 toVec2(QPointF point)
{
    return {point.x(), point.y()};
}

} // namespace voltara
