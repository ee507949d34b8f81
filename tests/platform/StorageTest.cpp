#include "platform/Storage.h"

#include "tests/support/Printing.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace voltara {
namespace {

struct StorageTest : testing::Test {
    QTemporaryDir home;
    QString folder = home.filePath("share/Voltara");
    FolderStorage storage{folder};
};

TEST_F(StorageTest, MakesItsFolderAtTheFirstWriteAndKeepsFilesWhole)
{
    EXPECT_EQ(storage.list(), QStringList());
    EXPECT_FALSE(storage.read("a"));
    EXPECT_FALSE(QDir(folder).exists());

    for (const QString& name : {QString("Übung 1"), QString("  "), QString(FolderStorage::maxNameBytes, 'x')}) {
        ASSERT_TRUE(storage.write(name, "a longer text"));
        ASSERT_TRUE(storage.write(name, "short"));
        EXPECT_EQ(storage.read(name), "short");
        EXPECT_EQ(storage.list(), QStringList{name});
        EXPECT_TRUE(storage.exists(name));
        EXPECT_TRUE(storage.remove(name));
        EXPECT_FALSE(storage.exists(name));
        EXPECT_TRUE(storage.remove(name));
    }
}

TEST_F(StorageTest, AFullDiskLeavesTheEarlierFile)
{
    ASSERT_TRUE(storage.write("a", "earlier"));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{4, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_FALSE(storage.write("a", "does not fit"));
    }
    EXPECT_EQ(storage.read("a"), "earlier");
    EXPECT_EQ(storage.list(), QStringList{"a"});
}

TEST_F(StorageTest, ReportsWhatItCannotReadWriteOrRemove)
{
    QDir().mkpath(folder + "/inner");
    EXPECT_FALSE(storage.read("inner"));
    EXPECT_FALSE(storage.write("inner", "text"));
    EXPECT_FALSE(storage.remove("inner"));

    ASSERT_TRUE(storage.write("huge", {}));
    QFile::resize(folder + "/huge", FolderStorage::maxFileBytes + 1);
    EXPECT_FALSE(storage.read("huge"));
}

TEST_F(StorageTest, TheDefaultFolderFollowsXdgDataHome)
{
    const QByteArray usual = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    EXPECT_EQ(FolderStorage::defaultFolder(), folder);
    qputenv("XDG_DATA_HOME", usual);
}

} // namespace
} // namespace voltara
