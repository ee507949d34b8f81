#pragma once

#include "platform/Storage.h"

#include <QMap>

#include <algorithm>
#include <functional>

namespace voltara {

/// A folder in memory, whose operations fail when a test says so.
struct MemoryStorage : Storage {
    std::optional<QByteArray> read(const QString& name) override
    {
        return works() && files.contains(name) ? std::optional(files[name]) : std::nullopt;
    }

    bool write(const QString& name, const QByteArray& bytes) override
    {
        if (!works() || name == readOnlyFile)
            return false;
        files[name] = bytes;
        written << name;
        return true;
    }

    bool exists(const QString& name) override { return !works() || files.contains(name); }

    bool remove(const QString& name) override
    {
        if (!works() || name == readOnlyFile)
            return false;
        files.remove(name);
        return true;
    }

    std::optional<QStringList> list() override
    {
        if (!works())
            return std::nullopt;
        auto names = files.keys();
        if (listsBackwards)
            std::ranges::reverse(names);
        return names;
    }

    QMap<QString, QByteArray> files;
    QStringList written;
    QString readOnlyFile;
    /// A real folder lists its files in an order of its own, which need not be that of their character codes.
    bool listsBackwards = false;
    /// Asked once by every operation.
    std::function<bool()> works = [] { return true; };
};

} // namespace voltara
