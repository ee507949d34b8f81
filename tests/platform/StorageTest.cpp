/*
 * Tests FolderStorage on a real folder inside a temporary directory. Much of it concerns writes
 * that fail or are killed: the earlier file has to survive, and the temporary file left behind may
 * go only once it is old. Resource limits and signals bring about such writes, and back-dated
 * files stand for the passing of time. The tests look past the storage's own list at everything in
 * the folder, because list() does not show leftovers.
 */
#include "platform/Storage.h"

#include "tests/support/Printing.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace voltara {
namespace {

struct StorageTest : testing::Test {
    /// Every name in the folder, hidden or not, of files, links and folders alike.
    QStringList everything() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Moves the time of last writing into the past, so that no test has to wait.
    void age(const QString& name, std::chrono::minutes by) const
    {
        std::filesystem::last_write_time(QFile::encodeName(folder + '/' + name).toStdString(),
                                         std::filesystem::file_time_type::clock::now() - by);
    }

    // The order of these three matters, as each is built from the one before. The folder itself
    // does not exist yet.
    QTemporaryDir home;
    QString folder = home.filePath("share/Voltara");
    FolderStorage storage{folder};
};

using StorageDeathTest = StorageTest;
using namespace std::chrono_literals;

TEST_F(StorageTest, MakesItsFolderAtTheFirstWriteAndKeepsFilesWhole)
{
    EXPECT_EQ(storage.list(), QStringList());
    EXPECT_FALSE(storage.read("a"));
    EXPECT_FALSE(QDir(folder).exists());

    for (const QString& name : {QString("Übung 1"), QString("  "), QString(FolderStorage::maxNameBytes, 'x')}) {
        // The second text is shorter, so any remainder of the first would show.
        ASSERT_TRUE(storage.write(name, "a longer text"));
        ASSERT_TRUE(storage.write(name, "short"));
        EXPECT_EQ(storage.read(name), "short");
        EXPECT_EQ(storage.list(), QStringList{name});
        EXPECT_TRUE(storage.exists(name));
        EXPECT_TRUE(storage.remove(name));
        EXPECT_FALSE(storage.exists(name));
        // Removing a file that is already gone counts as success.
        EXPECT_TRUE(storage.remove(name));
    }
}

TEST_F(StorageTest, AFullDiskLeavesTheEarlierFile)
{
    ASSERT_TRUE(storage.write("a", "earlier"));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 4 bytes. The hard one stays, since without it the guard
        // could not raise the limit again.
        const rlimit tight{4, usual.rlim_max};
        // With the signal ignored, a write past the limit returns an error instead of ending the
        // process. It is set before the limit and put back after it.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_FALSE(storage.write("a", "does not fit"));
    }
    EXPECT_EQ(storage.read("a"), "earlier");
    EXPECT_EQ(everything(), QStringList{"a"});
}

TEST_F(StorageDeathTest, AWriteKilledHalfWayLeavesTheEarlierFileAndAFileThatGoesOnceNoWriteCanOwnIt)
{
    ASSERT_TRUE(storage.write("a", "earlier"));
    // Runs in the child process of EXPECT_EXIT, so the limit, which is lowered here for good, and
    // the signal never reach the other tests. The default action kills the process in the middle
    // of its write.
    const auto writeUntilKilled = [&] {
        const rlimit tight{4, 4};
        setrlimit(RLIMIT_FSIZE, &tight);
        std::signal(SIGXFSZ, SIG_DFL);
        (void)storage.write("a", "does not fit");
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage.read("a"), "earlier");
    EXPECT_EQ(storage.list(), QStringList{"a"});
    auto leftovers = everything();
    leftovers.removeOne("a");
    ASSERT_EQ(leftovers.size(), 1);

    storage.removeLeftovers();
    EXPECT_EQ(everything().size(), 2) << "another window's write may still be under way";
    // One minute past the age at which a temporary file counts as abandoned.
    age(leftovers[0], FolderStorage::abandonedAfter + 1min);
    storage.removeLeftovers();
    EXPECT_EQ(everything(), QStringList{"a"});
}

TEST_F(StorageTest, RemovesOnlyItsOwnTemporaryFilesOnceTheyAreOld)
{
    // The pattern is the prefix and exactly twelve ASCII letters or digits. The near misses below
    // have eleven or thirteen, a letter or sign outside that set, a capital in the prefix, or no
    // leading dot.
    const QStringList removed{".voltara-saving-AbCdEf012345", ".voltara-saving-zzzzzzzzzzzz"};
    const QStringList handMade{"Lamp",        "Lamp.backup", "Lamp.Friday",  "photo.backup",
                               "Lamp.AbCdEf", ".hidden",     "Torch.zipped", "applicationStorageDirectoryList.AYsubj"};
    const QStringList nearlyOurs{".voltara-saving-AbCdEf01234",  ".voltara-saving-AbCdEf0123456",
                                 ".voltara-saving-AbCdEf01234é", ".voltara-saving-AbCdEf01234.",
                                 ".Voltara-saving-AbCdEf012345", "voltara-saving-AbCdEf012345"};
    for (const QString& name : removed + handMade + nearlyOurs)
        ASSERT_TRUE(storage.write(name, "old"));
    QFile::setPermissions(folder + "/Lamp.backup", QFile::ReadOwner);
    QFile::setPermissions(folder + "/Lamp.Friday", {});
    // These three have a fitting name but must stay for other reasons: one is too new, one is a
    // link and one is a folder.
    const QString fresh = ".voltara-saving-0123456789ab", link = ".voltara-saving-LinkToLamp00",
                  inner = ".voltara-saving-InnerFolder0";
    ASSERT_TRUE(storage.write(fresh, "a write under way"));
    ASSERT_TRUE(QFile::link("Lamp.backup", folder + '/' + link));
    ASSERT_TRUE(QDir(folder).mkdir(inner));
    for (const QString& name : everything())
        if (name != fresh)
            age(name, FolderStorage::abandonedAfter + 1min);

    // Listed before the cleaning, so the comparison also notices any file lost by mistake.
    auto kept = everything();
    for (const QString& name : removed)
        kept.removeOne(name);
    storage.removeLeftovers();
    EXPECT_EQ(everything(), kept);
    EXPECT_EQ(storage.read(link), "old") << "a link is neither removed nor followed";
}

TEST_F(StorageTest, AWriteThroughALinkReplacesTheFileThatItLeadsToWithItsPermissionsAndKeepsTheLink)
{
    const QString elsewhere = home.filePath("elsewhere");
    QDir().mkpath(folder);
    QDir().mkpath(elsewhere);
    QFile kept(elsewhere + "/Lamp");
    // Readable and writable by the owner alone, which a newly made file would not usually be, so
    // lost permissions would show.
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("earlier") &&
                kept.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    kept.close();
    ASSERT_TRUE(QFile::link(elsewhere + "/Lamp", folder + "/Lamp"));

    ASSERT_TRUE(storage.write("Lamp", "later"));
    EXPECT_TRUE(QFileInfo(folder + "/Lamp").isSymLink());
    EXPECT_EQ(storage.read("Lamp"), "later");
    // Qt reports the rights of the current user beside those of the owner, and here they are the
    // same person.
    EXPECT_EQ(QFile::permissions(elsewhere + "/Lamp"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(everything(), QStringList{"Lamp"});
    // No temporary file may stay behind in the folder that the link leads to either.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Lamp"});
}

TEST_F(StorageTest, ReportsWhatItCannotReadWriteOrRemove)
{
    QDir().mkpath(folder + "/inner");
    EXPECT_FALSE(storage.read("inner"));
    EXPECT_FALSE(storage.write("inner", "text"));
    EXPECT_FALSE(storage.remove("inner"));

    ASSERT_TRUE(storage.write("huge", {}));
    // One byte over the limit, made by stretching an empty file, so no large text is needed.
    QFile::resize(folder + "/huge", FolderStorage::maxFileBytes + 1);
    EXPECT_FALSE(storage.read("huge"));
}

TEST_F(StorageTest, TheDefaultFolderFollowsXdgDataHome)
{
    const QByteArray usual = qgetenv("XDG_DATA_HOME");
    // The variable names the parent, and the storage adds its own folder name, which gives the
    // same path as the fixture's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    EXPECT_EQ(FolderStorage::defaultFolder(), folder);
    qputenv("XDG_DATA_HOME", usual);
}

} // namespace
} // namespace voltara
