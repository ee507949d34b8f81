#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace voltara {

/// A flat folder of files, each read and written whole.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<QByteArray> read(const QString& name) = 0;
    /// All or nothing: after a failure or a power cut the file is the old one or the new one, whole.
    [[nodiscard]] virtual bool write(const QString& name, const QByteArray& bytes) = 0;
    /// False only when the file is known not to be there.
    virtual bool exists(const QString& name) = 0;
    /// Whether the file is gone, as one that never was is.
    [[nodiscard]] virtual bool remove(const QString& name) = 0;
    /// The names of all files, or nothing if the folder cannot be read.
    virtual std::optional<QStringList> list() = 0;
    /// Removes what its own writes left behind when they were cut short, and nothing that a write under way may still
    /// need, nor any file that it did not write. A storage whose writes leave nothing behind has nothing to do.
    virtual void removeLeftovers() {}
};

/// A folder on disk, made at the first write.
class FolderStorage : public Storage {
public:
    /// 255 bytes of UTF-8, the file systems' limit, less 7: earlier versions wrote through `<name>.XXXXXX`, and drop
    /// longer names from the list.
    static constexpr qsizetype maxNameBytes = 248;
    /// Anything larger is not ours, and is not read.
    static constexpr qint64 maxFileBytes = 8 << 20;
    /// A temporary file untouched for so long belongs to no write under way, in this window or another: a write of the
    /// largest file takes seconds.
    static constexpr std::chrono::minutes abandonedAfter{5};

    explicit FolderStorage(QString folder) : folder_(std::move(folder)) {}

    /// The application's own folder among the user's data.
    static QString defaultFolder();

    std::optional<QByteArray> read(const QString& name) override;
    bool write(const QString& name, const QByteArray& bytes) override;
    bool exists(const QString& name) override;
    bool remove(const QString& name) override;
    std::optional<QStringList> list() override;
    void removeLeftovers() override;

private:
    QString pathOf(const QString& name) const { return folder_ + '/' + name; }

    QString folder_;
};

} // namespace voltara
