#include "platform/Storage.h"

#include "platform/Desktop.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace voltara {
namespace {

bool isMissing(const QString& path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error);
    return status.type() == std::filesystem::file_type::not_found;
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void flushFolder(const QString& folder)
{
    if (const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// The file that a temporary file was to become: QSaveFile writes through the file's name, a full stop and six
/// letters, and renames it at the end.
std::optional<QString> targetOf(const QString& temporary)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(R"((.+)\.[A-Za-z]{6})"));
    const auto match = pattern.match(temporary);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

} // namespace

QString FolderStorage::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Voltara";
}

std::optional<QByteArray> FolderStorage::read(const QString& name)
{
    const QFileInfo file(pathOf(name));
    return file.isFile() && file.size() <= maxFileBytes ? readFile(file.filePath()) : std::nullopt;
}

bool FolderStorage::write(const QString& name, const QByteArray& bytes)
{
    QSaveFile file(pathOf(name));
    // `commit` flushes too, but would rename the file even when a full disk made that fail.
    const bool written = QDir().mkpath(folder_) && file.open(QIODevice::WriteOnly) &&
                         file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0 &&
                         file.commit();
    if (written)
        flushFolder(folder_);
    return written;
}

bool FolderStorage::exists(const QString& name)
{
    return !isMissing(pathOf(name));
}

bool FolderStorage::remove(const QString& name)
{
    return QFile::remove(pathOf(name)) || !exists(name);
}

std::optional<QStringList> FolderStorage::list()
{
    const QDir folder(folder_);
    if (!folder.isReadable() && !isMissing(folder_))
        return std::nullopt;
    return folder.entryList(QDir::Files, QDir::NoSort);
}

void FolderStorage::removeLeftovers(const std::function<bool(const QString&)>& isOurs)
{
    const QDateTime abandoned = QDateTime::currentDateTimeUtc() - abandonedAfter;
    for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::NoSort)) {
        const auto target = targetOf(file.fileName());
        if (target && isOurs(*target) && file.lastModified() < abandoned)
            QFile::remove(file.filePath());
    }
}

} // namespace voltara
