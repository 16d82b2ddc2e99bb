// The upload engine against a real Samba share on loopback, its password in a real keyring: the
// main road, and rounds cut off by the share going away, by its disk filling up and by the
// uploading process being killed, after which nothing is lost and no file under a vault name on
// the share is short.
#include "CloudWorld.h"

#include "BrimstowKit/Remote/RacedMove.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/SambaShare.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include "support/RunTask.h"
#include "support/ScratchMount.h"
#include "support/SessionKeyring.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/statvfs.h>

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

// A temporary name of an upload, of this process or of the uploader it runs.
bool isTemporary(const QString& name)
{
    return name.endsWith(".tmp");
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
        kit::Vault::open(vault);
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

    // Every file on the share below the vault folder but the ones named and the vault's own, by
    // relative path.
    QStringList shareFiles(const QStringList& besides = {}) const
    {
        QStringList names;
        QDirIterator files(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString name = files.next().mid(vault.size() + 1);
            if (!besides.contains(name) && !name.startsWith(".brimstow/"))
                names.append(name);
        }
        names.sort();
        return names;
    }

    // The size of the largest temporary on the share: a copy under way.
    qint64 largestTemporary() const
    {
        qint64 largest = -1;
        QDirIterator files(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            if (isTemporary(file.fileName()))
                largest = std::max(largest, file.size());
        }
        return largest;
    }

    // Runs the loop until a temporary on the share has been seen to grow: a copy is under way.
    ::testing::AssertionResult copyUnderWay()
    {
        qint64 seen = -1;
        return waitUntil(
            [&] {
                const qint64 now = largestTemporary();
                const bool grew = seen > 0 && now > seen;
                seen = now;
                return grew;
            },
            shareRoundLimit);
    }

    // Each download is on the share under its name with its bytes, or still in the cache with
    // its uploads row; and every other file on the share (besides the ones named) is a
    // temporary or holds exactly a download's bytes, so that no short file
    // stands under any vault name.
    void expectNothingLost(const std::vector<Shot>& shots, const QStringList& besides = {}) const
    {
        for (const QString& name : shareFiles(besides)) {
            if (isTemporary(QFileInfo(name).fileName()))
                continue;
            const std::optional<QByteArray> there = onShare(name);
            bool whole = false;
            for (const Shot& shot : shots)
                whole = whole || (there && *there == shot.bytes);
            EXPECT_TRUE(whole) << "not a download's bytes: " << name.toStdString() << " ("
                               << (there ? there->size() : -1) << " bytes)";
        }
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

    // Fills the share's disk with a file of its own until `room` bytes are left.
    void leaveRoom(qint64 room) const
    {
        struct ::statvfs disk {};
        ASSERT_EQ(::statvfs(QFile::encodeName(vault).constData(), &disk), 0);
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        ASSERT_GT(free, room);
        QFile filler(vault + "/" + fillerName);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'f');
        for (qint64 written = 0; written + block.size() <= free - room; written += block.size())
            ASSERT_EQ(filler.write(block), block.size());
        ASSERT_TRUE(filler.flush());
    }

    static constexpr const char* fillerName = "filler.bin";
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
        // Stopped in the middle of a copy: its temporary on the share is growing.
        ASSERT_TRUE(copyUnderWay());
        samba.stop();
        ASSERT_TRUE(waitUntil([&] { return resting(); }, shareRoundLimit));
        EXPECT_EQ(uploadNode(), Words::Upload::retry);
        EXPECT_EQ(archive.posted.size(), cut + 1);
        expectNothingLost(shots);
        EXPECT_FALSE(rows().isEmpty());
        ASSERT_TRUE(samba.start());
        engine->post(Words::Inputs::poke);
    }
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }, shareRoundLimit));
    expectAllUploaded(shots);
}

// The password changed on the server mid-session: the round that meets the refusal makes one
// failed logon (no retry), asks the session for the password, and the rounds after it make none.
TEST_F(ShareCloud, ARoundRefusedItsSignInAsksForThePasswordAfterOneLogon)
{
    const std::vector<Shot> shots = downloads(2, 100'000);
    const int before = samba.refusedLogons();
    ASSERT_TRUE(samba.changePassword("Changed-Pass-6"));
    // The first call after the restart may meet the old connection's end rather than a sign-in.
    for (int tries = 0; tries < 3 && archive.refusedSignIns == 0; ++tries) {
        ASSERT_TRUE(round());
        EXPECT_EQ(uploadNode(), Words::Upload::retry);
    }
    EXPECT_EQ(archive.refusedSignIns, 1);
    EXPECT_EQ(samba.refusedLogons(), before + 1);
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_EQ(samba.refusedLogons(), before + 1);
    expectNothingLost(shots);
}

TEST_F(ShareCloudFullDisk, ARoundThatFillsTheSharesDiskLosesNothing)
{
    const std::vector<Shot> shots = downloads(4, 8'000'000);
    // Room for one file and a part of the next.
    leaveRoom(12'000'000);
    const QStringList filler {fillerName};
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    expectNothingLost(shots, filler);
    // Some went, and the one the disk could not take is still here with its row.
    EXPECT_FALSE(rows().isEmpty());
    EXPECT_LT(rows().size(), int(shots.size()));
    // The line says the share is full, in one sentence.
    EXPECT_TRUE(log.has("Cannot upload to the vault in the cloud: its share is full. Retrying in a minute."))
        << log.lines().join("\n").toStdString();
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("..")) << line.toStdString();

    // Again, with the disk still full: the same.
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    expectNothingLost(shots, filler);
    EXPECT_FALSE(rows().isEmpty());

    // With room again, the rows left upload.
    ASSERT_TRUE(QFile::remove(vault + "/" + fillerName));
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    expectAllUploaded(shots);
    expectNothingLost(shots);
}

// Killed in the middle of a copy, and right after a move put a file under its name before the
// round recorded it; each time with work left.
TEST_F(ShareCloud, AnUploaderKilledAgainAndAgainLosesNothing)
{
    const std::vector<Shot> shots = downloads(10, 24'000'000);
    const auto complete = [&](const Shot& shot) {
        return QFileInfo(vault + "/" + shot.path).size() == shot.bytes.size();
    };
    QStringList movedUnrecorded;
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE(kill);
        // The last kill too, so that the round after it finds a file moved but not recorded.
        const bool atAMove = kill == 1 || kill == 4;
        QStringList before;
        for (const Shot& shot : shots)
            if (complete(shot))
                before.append(shot.path);
        QProcess uploader;
        uploader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        uploader.start(CLOUD_UPLOADER,
                       {dir.filePath("app.sqlite"), dir.filePath("copies"), testsupport::SambaShare::shareName,
                        config.path, config.user});
        ASSERT_TRUE(uploader.waitForReadyRead(60'000));
        ASSERT_EQ(uploader.readLine().trimmed(), "ready");
        if (atAMove) {
            // Watched closely, without the event loop: the kill follows a new name's arrival.
            QElapsedTimer waited;
            waited.start();
            bool arrived = false;
            while (!arrived && waited.elapsed() < 120'000)
                for (const Shot& shot : shots)
                    arrived = arrived || (!before.contains(shot.path) && complete(shot));
            ASSERT_TRUE(arrived);
        } else {
            ASSERT_TRUE(copyUnderWay());
        }
        ::kill(pid_t(uploader.processId()), SIGKILL);
        ASSERT_TRUE(uploader.waitForFinished(10'000));
        EXPECT_FALSE(rows().isEmpty()) << "the kill found no work left";
        for (const Shot& shot : shots)
            if (complete(shot) && rows().contains(shot.path) && backups(shot.key).empty())
                movedUnrecorded.append(shot.path);
        expectNothingLost(shots);
    }
    EXPECT_FALSE(movedUnrecorded.isEmpty()) << "no kill came between a move and its record";

    // What the killed rounds left is settled by the next one, which copies only what is not on
    // the share yet: a file moved into place before the kill is only recorded.
    int waiting = 0;
    QStringList unrecorded;
    for (const Shot& shot : shots) {
        waiting += complete(shot) ? 0 : 1;
        if (movedUnrecorded.contains(shot.path) && backups(shot.key).empty())
            unrecorded.append(shot.path);
    }
    std::atomic<int> copies = 0;
    kit::Rclone::ScopedStandIn counting(
        [&](const QString& method, const std::string& input) {
            if (method == "operations/copyfile")
                ++copies;
            return kit::Rclone::ScopedStandIn::passOn(method, input);
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    expectAllUploaded(shots);
    expectNothingLost(shots);
    EXPECT_EQ(copies.load(), waiting);
    for (const QString& path : unrecorded)
        EXPECT_TRUE(log.has(path + " is in the cloud already; recording it.")) << path.toStdString();
    QStringList expected;
    for (const Shot& shot : shots)
        expected.append(shot.path);
    for (const QString& name : shareFiles())
        EXPECT_TRUE(expected.contains(name) || kit::FolderLocation::isOwnTemporary(QFileInfo(name).fileName()))
            << name.toStdString();
}

// Another client's file wins the race for an upload's name after the library looked there: the
// round settles it by size as any name found taken, leaves no temporary and goes on.
TEST_F(ShareCloud, AnUploadThatLosesTheRaceForItsNameDoesNotEndTheRound)
{
    const std::vector<Shot> shots = downloads(2, 100'000);
    const QByteArray theirs(50'000, 'o');
    testsupport::RacedMove race {[&](const QString& destination) { writeFile(vault + "/" + destination, theirs); }};
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_TRUE(race.raced);
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    EXPECT_TRUE(log.has("Not uploading CAM/C0001.MP4: the cloud has another file there (50000 bytes); it is left "
                        "alone."))
        << log.lines().join("\n").toStdString();
    EXPECT_TRUE(onShare(shots[0].path) == theirs);
    EXPECT_TRUE(onShare(shots[1].path) == shots[1].bytes);
    EXPECT_EQ(backups(shots[1].key), (std::map<Version, QString> {{Version::video, shots[1].path}}));
    EXPECT_EQ(shareFiles(), (QStringList {shots[0].path, shots[1].path}));
}

// The vault folder is renamed on the server between two uploads: the round stops at the next
// one, and no copy makes the folder again under its old name.
TEST_F(ShareCloud, ARoundStopsWhenTheVaultFolderIsRenamedOnTheServer)
{
    const std::vector<Shot> shots = downloads(5, 100'000);
    const QString moved = vault + "-renamed";
    int moves = 0;
    kit::Rclone::ScopedStandIn renaming(
        [&](const QString& method, const std::string& input) {
            auto reply = kit::Rclone::ScopedStandIn::passOn(method, input);
            if (method == "operations/movefile" && ++moves == 2) {
                EXPECT_TRUE(QDir().rename(vault, moved));
            }
            return reply;
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_TRUE(log.has("Cannot reach the vault in the cloud: the vault's manifest is no longer in its folder on the "
                        "share. Retrying in a minute."))
        << log.lines().join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(vault));
    EXPECT_EQ(moves, 2);
    EXPECT_TRUE(read(moved + "/" + shots[1].path) == shots[1].bytes);
    EXPECT_EQ(rows().size(), 3);
}

// The share is taken out of the server's configuration during a copy: the round ends at once
// and says the share is gone, rather than waiting for the stall bound.
TEST_F(ShareCloud, AShareTakenAwayDuringACopyIsReportedGoneAtOnce)
{
    const std::vector<Shot> shots = downloads(4, 24'000'000);
    const LogMark log;
    engine->post(Words::Inputs::restart);
    ASSERT_TRUE(copyUnderWay());
    QElapsedTimer took;
    took.start();
    samba.removeShare();
    ASSERT_TRUE(waitUntil([&] { return resting(); }, shareRoundLimit));
    EXPECT_LT(took.elapsed(), 15'000);
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_TRUE(log.has("Cannot reach the vault in the cloud: its share is no longer on the server. Retrying in a "
                        "minute."))
        << log.lines().join("\n").toStdString();
    expectNothingLost(shots);
}
