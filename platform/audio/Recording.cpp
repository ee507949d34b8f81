#include "platform/audio/Recording.h"

#include <QResource>
#include <QtEndian>

namespace voltara {

std::optional<Recording> Recording::find(std::string_view name)
{
    // The files are our own, so their header is always the plain one.
    constexpr qsizetype sampleRateOffset = 24;
    constexpr qsizetype headerSize = 44;

    const QResource file(":/sounds/" + QString::fromUtf8(name.data(), qsizetype(name.size())) + ".wav");
    if (file.size() <= headerSize)
        return std::nullopt;
    return Recording{QByteArrayView(file.data(), file.size()).sliced(headerSize),
                     qFromLittleEndian<qint32>(file.data() + sampleRateOffset)};
}

} // namespace voltara
