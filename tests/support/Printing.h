#pragma once

#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

// Lets a failed expectation show Qt's values and not their bytes.

inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QPointF& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QRectF& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}
