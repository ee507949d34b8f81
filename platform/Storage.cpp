#include "platform/Storage.h"

#include "platform/Desktop.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace voltara {
namespace {

/// A write goes through a hidden file, which file managers pass by, whose name begins with a full stop, which no
/// circuit's name can hold; the program's name and a random tail of fixed length set it apart from any file that a
/// person or another program makes, so that the clean-up at start removes such files and nothing else.
constexpr QLatin1StringView temporaryPrefix(".voltara-saving-");
constexpr QLatin1StringView tailLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr qsizetype tailLength = 12;
/// As many as the system follows before it gives up.
constexpr int maxLinkHops = 40;

bool isTemporary(const QString& name)
{
    return name.size() == temporaryPrefix.size() + tailLength && name.startsWith(temporaryPrefix) &&
           std::ranges::all_of(name.sliced(temporaryPrefix.size()),
                               [](QChar letter) { return tailLetters.contains(letter); });
}

QString temporaryName()
{
    QString name = temporaryPrefix;
    for (qsizetype i = 0; i < tailLength; ++i)
        name += tailLetters[QRandomGenerator::global()->bounded(tailLetters.size())];
    return name;
}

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

/// The file that a write to the path replaces. A link is followed to what it leads to, so that a document kept
/// elsewhere stays there and the link stays a link; one that leads round in a circle is itself replaced.
QFileInfo linkedFile(const QString& path)
{
    QFileInfo file(path);
    for (int hops = 0; hops < maxLinkHops && file.isSymLink(); ++hops)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(path) : file;
}

/// The permissions of the file, so that the new one keeps them; nothing for a file that is not there.
std::optional<mode_t> modeOf(const QFileInfo& file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file.filePath()).constData(), &status) == 0
               ? std::optional<mode_t>(status.st_mode & 07777)
               : std::nullopt;
}

bool writeAll(int handle, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, bytes.size() - done);
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// A new file of its own in a folder, which is removed unless it has replaced another.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& folder)
    {
        // A name that is taken, by another window's write say, is never opened.
        for (int attempt = 0; attempt < 8 && handle_ < 0; ++attempt) {
            const QByteArray path = QFile::encodeName(folder + '/' + temporaryName());
            handle_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle_ >= 0)
                path_ = path;
            else if (errno != EEXIST)
                break;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (handle_ >= 0)
            ::close(handle_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    /// Holds the bytes, on the disk and not just in its cache, before it takes the target's place.
    bool replace(const QFileInfo& target, const QByteArray& bytes)
    {
        const auto mode = modeOf(target);
        const bool replaced = handle_ >= 0 && writeAll(handle_, bytes) && (!mode || ::fchmod(handle_, *mode) == 0) &&
                              ::fsync(handle_) == 0 && ::close(std::exchange(handle_, -1)) == 0 &&
                              ::rename(path_.constData(), QFile::encodeName(target.filePath()).constData()) == 0;
        if (replaced)
            path_.clear();
        return replaced;
    }

private:
    int handle_ = -1;
    QByteArray path_; ///< Empty unless the file is there and ours.
};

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
    if (!QDir().mkpath(folder_))
        return false;
    const QFileInfo target = linkedFile(pathOf(name));
    // A read-only file is not replaced, though the folder would allow it.
    if (target.exists() && !target.isWritable())
        return false;
    // The rename is atomic only within one folder.
    if (!TemporaryFile(target.absolutePath()).replace(target, bytes))
        return false;
    flushFolder(target.absolutePath());
    return true;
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
    // Hidden files, the temporary ones among them, are not listed.
    return folder.entryList(QDir::Files, QDir::NoSort);
}

void FolderStorage::removeLeftovers()
{
    const QDateTime abandoned = QDateTime::currentDateTimeUtc() - abandonedAfter;
    const auto files = QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& file : files)
        if (isTemporary(file.fileName()) && file.lastModified() < abandoned)
            QFile::remove(file.filePath());
}

} // namespace voltara
