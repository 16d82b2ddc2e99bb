// The upload engine against a real Samba share on loopback, its password in a real keyring: the
// main road, and rounds cut off by the share going away, by its disk filling up and by the
// uploading process being killed, after which nothing is lost and no file under a vault name on
// the share is short.
#include "CloudWorld.h"

#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/SambaShare.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include "support/RunTask.h"
#include "support/ScratchMount.h"
#include "support/SessionKeyring.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <thread>

using namespace cloudtest;
using kit::Version;

namespace {

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

struct Shot {
    QString path;
    QString key;
    QByteArray bytes;
};

class ShareCloud : public CloudWorld {
public:
    void SetUp() override
    {
        REQUIRE_SAMBA(samba);
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring");
        user = testsupport::SambaShare::user;
        CloudWorld::SetUp();
        vault = samba.folder() + "/" + config.path;
        QDir().mkpath(vault);
        if (mountMegabytes > 0) {
            disk.emplace(vault, mountMegabytes);
            if (!disk->mounted)
                SKIP_UNLESS_CI(disk->why());
        }
        QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", vault});
        std::unique_ptr<kit::SecretStore> secrets = kit::RemotePasswords::keyring();
        std::optional<QString> password;
        std::thread([&] {
            kit::RemotePasswords::save(*secrets, testsupport::SambaShare::password, config.account());
            password = kit::RemotePasswords::load(*secrets, config.account());
        }).join();
        ASSERT_EQ(password, QString(testsupport::SambaShare::password));
        const kit::RemoteStore store = runTask([&] { return kit::RemoteStore::open(config, *password); });
        archive.store = std::make_shared<kit::RemoteStore>(store);
    }

    // Downloads waiting in the cache, videos so that a copy already on the share is recognised
    // by its ends.
    std::vector<Shot> downloads(int count, int size)
    {
        std::vector<Shot> shots;
        for (int n = 0; n < count; ++n) {
            const QString name = QString("C%1.MP4").arg(n + 1, 4, 10, QChar('0'));
            Shot shot {"CAM/" + name, "K" + QString::number(n), randomBytes(size, quint32(n + 1))};
            download(shot.path, shot.bytes, shot.key, Version::video);
            shots.push_back(shot);
        }
        return shots;
    }

    // Each download is on the share under its name with its bytes, or still in the cache with
    // its uploads row; and no file on the share under a download's name is another length.
    void expectNothingLost(const std::vector<Shot>& shots) const
    {
        const QStringList waiting = rows();
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.path.toStdString());
            const std::optional<QByteArray> there = onShare(shot.path);
            if (there) {
                EXPECT_EQ(there->size(), shot.bytes.size()) << "a short file under a vault name";
                EXPECT_TRUE(*there == shot.bytes);
                continue;
            }
            EXPECT_TRUE(waiting.contains(shot.path));
            EXPECT_TRUE(read(cache + "/" + shot.path) == shot.bytes);
        }
    }

    // After the last round every download is on the share, recorded, its row gone.
    void expectAllUploaded(const std::vector<Shot>& shots) const
    {
        EXPECT_TRUE(rows().isEmpty()) << rows().join(", ").toStdString();
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.path.toStdString());
            EXPECT_TRUE(onShare(shot.path) == shot.bytes);
            EXPECT_EQ(backups(shot.key), (std::map<Version, QString> {{Version::video, shot.path}}));
        }
    }

    int mountMegabytes = 0;
    testsupport::SambaShare samba;
    std::optional<testsupport::LoopMount> disk;
};

class ShareCloudFullDisk : public ShareCloud {
public:
    ShareCloudFullDisk() { mountMegabytes = 48; }
};

} // namespace

TEST_F(ShareCloud, UploadsARoundAndFetchesBackIntoTheCache)
{
    const std::vector<Shot> shots = downloads(3, 3'000'000);
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    expectAllUploaded(shots);
    EXPECT_EQ(engine->pendingUploads(), 0);

    // A file trimmed from the cache comes back from the share.
    ASSERT_TRUE(QFile::remove(cache + "/" + shots[1].path));
    const std::optional<QString> fetched =
        runTask([&] { return engine->fetch(shots[1].path, uint64_t(shots[1].bytes.size()), false); });
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(read(*fetched) == shots[1].bytes);
    EXPECT_TRUE(engine->downloading().isEmpty());
}

TEST_F(ShareCloud, RoundsCutOffByTheShareGoingAwayLoseNothing)
{
    const std::vector<Shot> shots = downloads(10, 24'000'000);
    engine->post("重新开始");
    for (int cut = 0; cut < 3; ++cut) {
        SCOPED_TRACE(cut);
        // Stopped while the round is settling its second upload or later.
        ASSERT_TRUE(runUntil([&] { return engine->transfer() && engine->transfer()->done >= 1; }));
        samba.stop();
        ASSERT_TRUE(runUntil([&] { return resting(); }));
        EXPECT_EQ(uploadNode(), Words::Upload::retry);
        EXPECT_EQ(archive.posted.size(), cut + 1);
        expectNothingLost(shots);
        EXPECT_FALSE(rows().isEmpty());
        ASSERT_TRUE(samba.start());
        engine->post(Words::Inputs::poke);
    }
    ASSERT_TRUE(runUntil([&] { return resting() && !engine->transfer(); }));
    expectAllUploaded(shots);
}

TEST_F(ShareCloudFullDisk, ARoundThatFillsTheSharesDiskLosesNothing)
{
    const std::vector<Shot> shots = downloads(4, 16'000'000);
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    expectNothingLost(shots);
    // Some went, and the one the disk could not take is still here with its row.
    EXPECT_FALSE(rows().isEmpty());
    EXPECT_LT(rows().size(), int(shots.size()));
    bool reported = false;
    for (const QString& line : log.lines())
        reported = reported || line.startsWith("Cannot reach the vault in the cloud: ");
    EXPECT_TRUE(reported);

    // Again, with the disk still full: the same.
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    expectNothingLost(shots);
}

TEST_F(ShareCloud, AnUploaderKilledAgainAndAgainLosesNothing)
{
    const std::vector<Shot> shots = downloads(8, 24'000'000);
    QRandomGenerator delays(28);
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE(kill);
        QProcess uploader;
        uploader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        uploader.start(CLOUD_UPLOADER,
                       {dir.filePath("app.sqlite"), dir.filePath("copies"), testsupport::SambaShare::shareName,
                        config.path, config.user});
        ASSERT_TRUE(uploader.waitForReadyRead(60'000));
        ASSERT_EQ(uploader.readLine().trimmed(), "ready");
        QThread::msleep(300 + delays.bounded(1500));
        ::kill(pid_t(uploader.processId()), SIGKILL);
        ASSERT_TRUE(uploader.waitForFinished(10'000));
        expectNothingLost(shots);
    }
    // What the killed rounds left is settled by the next one, without a copy made twice.
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    expectAllUploaded(shots);
    QStringList names;
    QDirIterator files(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        names.append(files.next().mid(vault.size() + 1));
    names.sort();
    QStringList expected;
    for (const Shot& shot : shots)
        expected.append(shot.path);
    for (const QString& name : names)
        EXPECT_TRUE(expected.contains(name) || kit::FolderLocation::isOwnTemporary(QFileInfo(name).fileName()))
            << name.toStdString();
}
