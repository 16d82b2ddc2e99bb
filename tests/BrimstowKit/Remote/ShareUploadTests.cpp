#include "BrimstowKit/Remote/ShareFixture.h"

#include "support/ScratchMount.h"

#include <QRandomGenerator>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

using namespace remotetest;

namespace {

QString randomFile(const TempFolder& temp, const QString& name, qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return temp.make(name, bytes);
}

} // namespace

// Uploads that fail on the share: each a clear error, nothing under the vault name, the cached
// file as it was.
struct ShareUpload : ShareTest {
    void expectNothingUploaded(const QString& folder) const
    {
        for (const QString& name : names(folder))
            ADD_FAILURE() << "left on the share: " << name.toStdString();
    }
};

TEST_F(ShareUpload, ToAStoppedShareFails)
{
    const QString local = randomFile(temp, "a.ARW", 100000);
    samba.stop();
    const QString error = failure(
        [&] { runTask([&] { return store->upload(local, 100000, "DCIM/a.ARW"); }, std::chrono::seconds(120)); });
    EXPECT_TRUE(error.startsWith("rclone brimstow/upload failed (")) << error.toStdString();
    EXPECT_TRUE(error.contains("connection refused")) << error.toStdString();
    EXPECT_FALSE(error.contains("pass=\"")) << error.toStdString();
    EXPECT_EQ(QFileInfo(local).size(), 100000);
}

TEST_F(ShareUpload, IntoAFolderTheUserMayNotWriteFails)
{
    QDir().mkpath(disk("DCIM"));
    ::chown(QFile::encodeName(disk("DCIM")).constData(), 0, 0);
    ::chmod(QFile::encodeName(disk("DCIM")).constData(), 0555);
    const QString local = randomFile(temp, "a.ARW", 1000);
    const QString error =
        failure([&] { runTask([&] { return store->upload(local, 1000, "DCIM/a.ARW"); }, std::chrono::seconds(120)); });
    EXPECT_TRUE(error.startsWith("rclone brimstow/upload failed (")) << error.toStdString();
    expectNothingUploaded("DCIM");
}

// The folders below the vault folder are made as an upload needs them; the vault folder itself
// never is: one moved away on the server is not made again under its old name.
TEST_F(ShareUpload, MakesTheFoldersBelowTheVaultFolderButNeverTheVaultFolder)
{
    const QString local = randomFile(temp, "a.ARW", 1000);
    EXPECT_EQ(runTask([&] { return store->upload(local, 1000, "DCIM/100MSDCF/a.ARW"); }),
              RemoteStore::Upload::stored());
    EXPECT_EQ(QFileInfo(disk("DCIM/100MSDCF/a.ARW")).size(), 1000);
    ASSERT_TRUE(QDir(disk()).removeRecursively());
    const QString error = failure([&] { runTask([&] { return store->upload(local, 1000, "DCIM/b.ARW"); }); });
    EXPECT_TRUE(error.startsWith("rclone brimstow/upload failed (")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(disk()));
    EXPECT_EQ(QFileInfo(local).size(), 1000);
}

// The share stops once the temporary has grown on its disk, in the middle of the transfer.
TEST_F(ShareUpload, WhenTheShareCutsOffMidwayNothingStandsUnderTheVaultName)
{
    const QString local = randomFile(temp, "big.MP4", 400 << 20);
    // The library as it is, with a stall limit short enough for a test.
    Rclone::ScopedStandIn shortStall(Rclone::ScopedStandIn::passOn, std::chrono::seconds(3), std::chrono::seconds(5));
    std::atomic<qint64> grown = 0;
    // A thread of its own watches the temporary, as the main thread waits in the upload, and
    // stops the share within milliseconds of its growth, while the transfer is still under way.
    std::thread cut([&] {
        QElapsedTimer waited;
        waited.start();
        while (grown < (8 << 20) && waited.elapsed() < 60000) {
            for (const QFileInfo& file : QDir(disk("DCIM")).entryInfoList({"*.tmp"}, QDir::Files | QDir::Hidden))
                grown = std::max(grown.load(), file.size());
            QThread::msleep(5);
        }
        samba.stop();
    });
    const QString error = failure(
        [&] { runTask([&] { return store->upload(local, 400 << 20, "DCIM/big.MP4"); }, std::chrono::seconds(120)); });
    cut.join();
    EXPECT_GE(grown, 8 << 20) << "the share stopped before the transfer was under way";
    EXPECT_TRUE(error.startsWith("rclone brimstow/upload failed (")) << error.toStdString();
    // A write that meets the closed connection fails at once (a call on a share is not retried);
    // one left hanging is stopped by the stall bound.
    EXPECT_TRUE(error.contains("the transfer stopped moving for 3 s") || error.contains("connection error"))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(disk("DCIM/big.MP4"))) << "a partial file under the vault name";
}

// The share's files on a small loop-mounted file system of their own, which fills up.
struct ShareFull : ::testing::Test {
    TempFolder temp;
    testsupport::LoopMount mount {temp.path("small"), 4};
    std::optional<testsupport::SambaShare> samba;
    std::optional<RemoteStore> store;

    void SetUp() override
    {
        REQUIRE_SCRATCH_MOUNT(mount);
        // The share user must pass through the folder that holds the share.
        ::chmod(QFile::encodeName(temp.path()).constData(), 0755);
        samba.emplace(temp.path("small"));
        REQUIRE_SAMBA(*samba);
        // The vault folder is there, as a vault session finds it: an upload never makes it.
        QDir().mkpath(temp.path("small/Vault"));
        ShareTest::chownToShareUser(temp.path("small"));
        const RemoteConfig config {"smb", "127.0.0.1", testsupport::SambaShare::shareName, "Vault",
                                   testsupport::SambaShare::user};
        store = runTask([&] { return RemoteStore::open(config, testsupport::SambaShare::password); });
    }
};

TEST_F(ShareFull, AnUploadThatDoesNotFitFailsAndLeavesNothing)
{
    const QString local = randomFile(temp, "a.ARW", 6 << 20);
    const QString error = ShareTest::failure(
        [&] { runTask([&] { return store->upload(local, 6 << 20, "DCIM/a.ARW"); }, std::chrono::seconds(120)); });
    EXPECT_TRUE(error.startsWith("rclone brimstow/upload failed (")) << error.toStdString();
    EXPECT_TRUE(error.contains("the disk was full")) << error.toStdString();
    EXPECT_TRUE(QDir(temp.path("small/Vault/DCIM")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // What fits still goes.
    const QString small = randomFile(temp, "b.JPG", 1000);
    EXPECT_EQ(runTask([&] { return store->upload(small, 1000, "DCIM/b.JPG"); }), RemoteStore::Upload::stored());
}

TEST_F(ShareUpload, AFileRenamedUnderTheStoreIsAClearError)
{
    make("DCIM/a.ARW", "raw");
    QFile::rename(disk("DCIM/a.ARW"), disk("DCIM/b.ARW"));
    const QString error = failure([&] { runTask([&] { return store->download("DCIM/a.ARW", {}); }); });
    EXPECT_TRUE(error.startsWith("rclone operations/copyfile failed (")) << error.toStdString();
    EXPECT_TRUE(error.contains("object not found")) << error.toStdString();
    const QString read = failure([&] { runTask([&] { return store->readRange("DCIM/a.ARW", 0, 10); }); });
    EXPECT_TRUE(read.startsWith("rclone brimstow/read failed (404): ")) << read.toStdString();
}
