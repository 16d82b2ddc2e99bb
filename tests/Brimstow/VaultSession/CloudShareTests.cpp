// The upload engine against a real Samba share on loopback, its password in a real keyring: the
// main road, and rounds cut off by the share going away, by its disk filling up and by the
// uploading process being killed, after which nothing is lost and no file under a vault name on
// the share is short.
#include "CloudWorld.h"

#include "BrimstowKit/Async/Spawn.h"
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

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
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

    // The size of each temporary on the share, by path.
    QHash<QString, qint64> temporaries() const
    {
        QHash<QString, qint64> sizes;
        QDirIterator files(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            if (isTemporary(file.fileName()))
                sizes.insert(file.filePath(), file.size());
        }
        return sizes;
    }

    // Runs the loop until a temporary on the share has been seen to grow: a copy is under way.
    // Each one is followed by its name, since the copies of a round run side by side with what
    // cut-off rounds left.
    ::testing::AssertionResult copyUnderWay()
    {
        QHash<QString, qint64> seen;
        return waitUntil(
            [&] {
                const QHash<QString, qint64> now = temporaries();
                bool grew = false;
                for (auto file = now.begin(); file != now.end() && !grew; ++file)
                    grew = seen.value(file.key(), file.value()) < file.value();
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

// The copies of a round as the bridge sees them: a copy is under way from the start of its
// upload until the library answers that its job has ended, and every share call is counted by
// method.
class CopyWatch {
public:
    CopyWatch() = default;
    // The upload to this vault path fails as a share's copy would; the copies beside it end only
    // after it has failed.
    explicit CopyWatch(QString failing) : m_failing(std::move(failing)), m_holding(true) {}

    // While held, a copy that has ended waits before the round hears of it, still under way.
    void holdMoves(bool holding) { m_holding = holding; }
    int inFlight() const { return m_inFlight; }
    int most() const { return m_most; }
    int calls(const QString& method) const
    {
        const std::lock_guard hold(m_lock);
        return m_calls.value(method);
    }
    // Every stat asked for files only, which never lists the folder around the path.
    bool statsAskForFilesOnly() const { return m_statsForFiles; }
    // Every copy and move onto the share told the library not to look at its destination first:
    // a look at a name that is not there makes the server search the whole folder for it.
    bool destinationsUnlooked() const { return m_destinationsUnlooked; }
    // The copies under way, and those ended, when the upload to the path started.
    std::optional<std::pair<int, int>> whenStarted(const QString& path) const
    {
        const std::lock_guard hold(m_lock);
        return m_started.contains(path) ? std::optional(m_started.value(path)) : std::nullopt;
    }

private:
    std::pair<int, QByteArray> call(const QString& method, const std::string& input)
    {
        const nlohmann::json params = nlohmann::json::parse(input);
        if (method.startsWith("operations/") || method == kit::Rclone::uploadMethod) {
            const std::lock_guard hold(m_lock);
            m_calls[method] += 1;
        }
        if (method == "operations/stat" && !(params.contains("opt") && params["opt"].value("filesOnly", false))
            && params.contains("remote") && !QString::fromStdString(params["remote"].get<std::string>()).isEmpty())
            m_statsForFiles = false;
        if ((method == "operations/copyfile" || method == "operations/movefile")
            && params.value("dstFs", "").find(':') == 0
            && !(params.contains("_config") && params["_config"].value("NoCheckDest", false)))
            m_destinationsUnlooked = false;
        if (method == kit::Rclone::uploadMethod) {
            const QString path = QString::fromStdString(params.value("remote", ""));
            if (path == m_failing) {
                // The others end a moment later, once the round has heard of the failure.
                m_releaseAt =
                    (std::chrono::steady_clock::now() + std::chrono::milliseconds(200)).time_since_epoch().count();
                m_holding = false;
                return {500, R"({"error":"the test fails this copy"})"};
            }
            const int now = ++m_inFlight;
            m_most = std::max(m_most.load(), now);
            {
                const std::lock_guard hold(m_lock);
                m_started.insert(path, {now - 1, m_ended});
            }
            auto reply = kit::Rclone::ScopedStandIn::passOn(method, input);
            const nlohmann::json started = nlohmann::json::parse(reply.second.toStdString(), nullptr, false);
            const std::lock_guard hold(m_lock);
            if (started.is_object() && started.contains("jobid"))
                m_uploads.insert(started["jobid"].get<int64_t>());
            return reply;
        }
        if (method == "job/status") {
            auto reply = kit::Rclone::ScopedStandIn::passOn(method, input);
            const nlohmann::json status = nlohmann::json::parse(reply.second.toStdString(), nullptr, false);
            const int64_t job = params.value("jobid", int64_t(-1));
            if (!status.is_object() || !status.value("finished", false) || !isUpload(job))
                return reply;
            while (m_holding || std::chrono::steady_clock::now().time_since_epoch().count() < m_releaseAt)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --m_inFlight;
            const std::lock_guard hold(m_lock);
            m_uploads.remove(job);
            ++m_ended;
            return reply;
        }
        return kit::Rclone::ScopedStandIn::passOn(method, input);
    }

    bool isUpload(int64_t job) const
    {
        const std::lock_guard hold(m_lock);
        return m_uploads.contains(job);
    }

    QString m_failing;
    std::atomic<int> m_inFlight = 0;
    std::atomic<int> m_most = 0;
    std::atomic<bool> m_statsForFiles = true;
    std::atomic<bool> m_destinationsUnlooked = true;
    std::atomic<bool> m_holding = false;
    std::atomic<std::chrono::steady_clock::rep> m_releaseAt = 0;
    mutable std::mutex m_lock;
    QHash<QString, int> m_calls;
    QHash<QString, std::pair<int, int>> m_started;
    // The jobs of the uploads under way.
    QSet<int64_t> m_uploads;
    int m_ended = 0;
    kit::Rclone::ScopedStandIn m_standIn {
        [this](const QString& method, const std::string& input) { return call(method, input); },
        std::chrono::seconds(20), std::chrono::seconds(10)};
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

// How one fetch ended: with a file or none, or cancelled.
struct FetchEnd {
    bool ended = false;
    bool cancelled = false;
    std::optional<QString> file;
};

QCoro::Task<> fetchInto(app::CloudEngine* engine, QString path, uint64_t size, kit::CancellationToken token,
                        FetchEnd* end)
{
    try {
        end->file = co_await engine->fetch(std::move(path), size, false, std::move(token));
    } catch (const kit::CancellationError&) {
        end->cancelled = true;
    }
    end->ended = true;
}

// The bytes of the transfers' temporary copies of a file name, over every temporary folder of
// the remote store.
qint64 temporaryBytes(const QString& name)
{
    qint64 bytes = 0;
    const QDir temp(QDir::tempPath());
    for (const QString& folder : temp.entryList({"brimstow-remote-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator files(temp.filePath(folder), {name + "*"}, QDir::Files | QDir::Hidden);
        while (files.hasNext())
            bytes += QFileInfo(files.next()).size() + 1;
    }
    return bytes;
}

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
        runTask([&] { return engine->fetch(shots[1].path, uint64_t(shots[1].bytes.size()), false, {}); });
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
    const std::vector<Shot> shots = downloads(8, 4'000'000);
    // Room for the files a round copies at once and a part of the next.
    leaveRoom(app::CloudEngine::uploadsInFlight * 4'000'000 + 2'000'000);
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
            if (method == kit::Rclone::uploadMethod)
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
// round settles it by size as any name found taken, leaves no temporary and goes on. The race is
// that of the first upload, whichever of the uploads side by side gets there first; the other
// client writes as the share's user, as an SMB client would.
TEST_F(ShareCloud, AnUploadThatLosesTheRaceForItsNameDoesNotEndTheRound)
{
    const std::vector<Shot> shots = downloads(2, 100'000);
    const QByteArray theirs(50'000, 'o');
    QString lost;
    testsupport::RacedMove race {[&](const QString& destination) {
        lost = destination;
        writeFile(vault + "/" + destination, theirs);
        QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", vault});
    }};
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_TRUE(race.raced);
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    const auto loser = std::find_if(shots.begin(), shots.end(), [&](const Shot& shot) { return shot.path == lost; });
    ASSERT_NE(loser, shots.end()) << lost.toStdString();
    const Shot& winner = shots[loser == shots.begin() ? 1 : 0];
    EXPECT_TRUE(log.has("Not uploading " + lost
                        + ": the cloud has another file there (50000 bytes); it is left "
                          "alone."))
        << log.lines().join("\n").toStdString();
    EXPECT_TRUE(onShare(lost) == theirs);
    EXPECT_TRUE(backups(loser->key).empty());
    EXPECT_TRUE(onShare(winner.path) == winner.bytes);
    EXPECT_EQ(backups(winner.key), (std::map<Version, QString> {{Version::video, winner.path}}));
    EXPECT_EQ(shareFiles(), (QStringList {shots[0].path, shots[1].path}));
}

// The vault folder is renamed on the server between two uploads: the round stops, the copies
// under way beside them failing for it are told as the manifest gone, and no copy makes the
// folder again under its old name.
TEST_F(ShareCloud, ARoundStopsWhenTheVaultFolderIsRenamedOnTheServer)
{
    const std::vector<Shot> shots = downloads(5, 100'000);
    const QString moved = vault + "-renamed";
    // The first two uploads end before the folder is renamed; the others start only after it.
    std::atomic<int> uploads = 0;
    std::atomic<bool> renamed = false;
    std::mutex lock;
    QSet<int64_t> first;
    int ended = 0;
    kit::Rclone::ScopedStandIn renaming(
        [&](const QString& method, const std::string& input) {
            if (method == kit::Rclone::uploadMethod && ++uploads > 2) {
                QElapsedTimer waited;
                waited.start();
                while (!renamed && waited.elapsed() < 60'000)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return kit::Rclone::ScopedStandIn::passOn(method, input);
            }
            auto reply = kit::Rclone::ScopedStandIn::passOn(method, input);
            const nlohmann::json answer = nlohmann::json::parse(reply.second.toStdString(), nullptr, false);
            const std::lock_guard hold(lock);
            if (method == kit::Rclone::uploadMethod && answer.contains("jobid"))
                first.insert(answer["jobid"].get<int64_t>());
            if (method == "job/status" && answer.value("finished", false)
                && first.remove(nlohmann::json::parse(input).value("jobid", int64_t(-1))) && ++ended == 2) {
                EXPECT_TRUE(QDir().rename(vault, moved));
                renamed = true;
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
    EXPECT_TRUE(renamed);
    // The two moved before the rename are whole in the renamed folder, whichever they were.
    int arrived = 0;
    for (const Shot& shot : shots)
        arrived += read(moved + "/" + shot.path) == shot.bytes ? 1 : 0;
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(rows().size(), 3);
}

// The share is taken out of the server's configuration during a copy: the round ends at once
// and says the share is gone, rather than waiting for the stall bound. The files are large enough
// that the copies are still under way when the server has read its configuration again.
TEST_F(ShareCloud, AShareTakenAwayDuringACopyIsReportedGoneAtOnce)
{
    const std::vector<Shot> shots = downloads(4, 96'000'000);
    const LogMark log;
    engine->post(Words::Inputs::restart);
    // Every shot's copy has begun: the share goes during the copies, not during a decision
    // before one.
    ASSERT_TRUE(waitUntil([&] { return temporaries().size() == int(shots.size()); }, shareRoundLimit));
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

// A round keeps as many copies under way as the engine allows, never more, and each file costs
// the share the same few calls however many wait: one upload of the entry module each, which
// never looks at its destination, and two stats that never list a folder (the decision's look at
// the file's name and the manifest's right before the copy; one more for the manifest at the
// round's start).
TEST_F(ShareCloud, ARoundKeepsFourCopiesUnderWayAndEachFileArrivesOnce)
{
    const std::vector<Shot> shots = downloads(12, 16'000'000);
    const CopyWatch watch;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    expectAllUploaded(shots);
    QStringList expected;
    for (const Shot& shot : shots)
        expected.append(shot.path);
    EXPECT_EQ(shareFiles(), expected);
    EXPECT_EQ(watch.most(), app::CloudEngine::uploadsInFlight);
    EXPECT_EQ(watch.calls(kit::Rclone::uploadMethod), int(shots.size()));
    EXPECT_EQ(watch.calls("operations/copyfile"), 0);
    EXPECT_EQ(watch.calls("operations/movefile"), 0);
    EXPECT_EQ(watch.calls("operations/stat"), 2 * int(shots.size()) + 1);
    EXPECT_TRUE(watch.statsAskForFilesOnly());
    EXPECT_TRUE(watch.destinationsUnlooked());
    EXPECT_TRUE(engine->active().isEmpty());
    EXPECT_EQ(engine->pendingUploads(), 0);
}

// One copy fails: the round starts no other and fails, but the copies under way beside it
// finish and are recorded; the failed one waits in the cache with its row.
TEST_F(ShareCloud, ACopyThatFailsLosesNoneOfTheCopiesBesideIt)
{
    const std::vector<Shot> shots = downloads(8, 4'000'000);
    const CopyWatch watch(shots[0].path);
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_TRUE(log.has("Cannot reach the vault in the cloud: rclone brimstow/upload failed (500): the test fails "
                        "this copy. Retrying in a minute."))
        << log.lines().join("\n").toStdString();
    expectNothingLost(shots);
    // The three started beside the failed one, and none after it.
    for (size_t n = 1; n < size_t(app::CloudEngine::uploadsInFlight); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(onShare(shots[n].path) == shots[n].bytes);
        EXPECT_EQ(backups(shots[n].key), (std::map<Version, QString> {{Version::video, shots[n].path}}));
    }
    QStringList waiting {shots[0].path};
    for (size_t n = app::CloudEngine::uploadsInFlight; n < shots.size(); ++n)
        waiting.append(shots[n].path);
    EXPECT_EQ(rows(), waiting);
    EXPECT_TRUE(engine->active().isEmpty());
}

// A shot moved to another name in the cache ends the pass, and the next pass, which uploads it
// under its new name, starts only when the copies under way have ended and been recorded.
TEST_F(ShareCloud, AMovedShotWaitsForTheCopiesUnderWayBeforeTheNextPass)
{
    const std::vector<Shot> shots = downloads(4, 4'000'000);
    // Another photo of the first one's size holds its name on the share.
    writeFile(vault + "/" + shots[0].path, randomBytes(4'000'000, 99));
    QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", vault});
    const CopyWatch watch;
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    EXPECT_TRUE(log.has("Another photo holds CAM/C0001.MP4 in the cloud; the shot waits at CAM/C0001-2.MP4 now."))
        << log.lines().join("\n").toStdString();
    const std::optional<std::pair<int, int>> started = watch.whenStarted("CAM/C0001-2.MP4");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->first, 0) << "copies were under way when the next pass began";
    EXPECT_EQ(started->second, 3);
    EXPECT_TRUE(onShare("CAM/C0001-2.MP4") == shots[0].bytes);
    EXPECT_EQ(backups(shots[0].key), (std::map<Version, QString> {{Version::video, "CAM/C0001-2.MP4"}}));
    for (size_t n = 1; n < shots.size(); ++n)
        EXPECT_EQ(backups(shots[n].key), (std::map<Version, QString> {{Version::video, shots[n].path}}));
    EXPECT_TRUE(rows().isEmpty());
}

// A start-over while four copies are under way: each finishes, none is recorded, none starts
// after it, and the engine settles nothing any more; the next round only records what arrived.
TEST_F(ShareCloud, AStartOverEndsEveryCopyUnderWayAndRecordsNone)
{
    const std::vector<Shot> shots = downloads(8, 4'000'000);
    CopyWatch watch;
    watch.holdMoves(true);
    engine->post(Words::Inputs::restart);
    ASSERT_TRUE(waitUntil([&] { return watch.inFlight() == app::CloudEngine::uploadsInFlight; }, shareRoundLimit));
    archive.writable = false;
    engine->post(Words::Inputs::restart);
    watch.holdMoves(false);
    ASSERT_TRUE(waitUntil([&] { return resting() && engine->active().isEmpty(); }, shareRoundLimit));
    EXPECT_EQ(watch.inFlight(), 0);
    EXPECT_EQ(watch.calls(kit::Rclone::uploadMethod), app::CloudEngine::uploadsInFlight);
    EXPECT_EQ(rows().size(), int(shots.size()));
    for (const Shot& shot : shots)
        EXPECT_TRUE(backups(shot.key).empty()) << shot.path.toStdString();
    expectNothingLost(shots);

    archive.writable = true;
    const LogMark log;
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    expectAllUploaded(shots);
    int recorded = 0;
    for (const Shot& shot : shots)
        recorded += log.has(shot.path + " is in the cloud already; recording it.") ? 1 : 0;
    EXPECT_EQ(recorded, app::CloudEngine::uploadsInFlight);
}

// The preview steps away from a shot in the middle of its fetch: the transfer goes on while
// another caller still waits for the file, stops once every caller has gone, and leaves no part
// of the file in the cache or in a temporary folder, while the fetch of the shot stepped to
// arrives whole.
TEST_F(ShareCloud, AFetchEveryCallerCancelledStopsItsTransferAndLeavesNothing)
{
    const QString big = "CAM/BIG.ARW";
    const qint64 bigSize = qint64(2) << 30;
    {
        // Sparse, so that the server's disk holds none of it.
        QDir().mkpath(vault + "/CAM");
        QFile file(vault + "/" + big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(bigSize));
    }
    const QByteArray small = randomBytes(3'000'000, 7);
    writeFile(vault + "/CAM/SMALL.ARW", small);
    QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", vault});

    kit::CancellationSource preview;
    kit::CancellationSource other;
    FetchEnd viewed;
    FetchEnd shared;
    kit::spawn(fetchInto, engine.get(), big, uint64_t(bigSize), preview.token(), &viewed);
    kit::spawn(fetchInto, engine.get(), big, uint64_t(bigSize), other.token(), &shared);
    ASSERT_TRUE(waitUntil([&] { return temporaryBytes("BIG.ARW") > 1; }, 30s)) << "the transfer is under way";

    preview.cancel();
    ASSERT_TRUE(waitUntil([&] { return viewed.ended; }));
    EXPECT_TRUE(viewed.cancelled);
    const qint64 before = temporaryBytes("BIG.ARW");
    ASSERT_TRUE(waitUntil([&] { return temporaryBytes("BIG.ARW") > before; }, 10s))
        << "the transfer goes on for the caller still waiting";
    EXPECT_FALSE(shared.ended);

    QElapsedTimer took;
    took.start();
    other.cancel();
    ASSERT_TRUE(waitUntil([&] { return shared.ended && engine->downloading().isEmpty(); }, 30s));
    EXPECT_TRUE(shared.cancelled);
    EXPECT_LT(took.elapsed(), 5'000) << "the transfer stopped rather than ran to its end";
    EXPECT_EQ(temporaryBytes("BIG.ARW"), 0);
    EXPECT_FALSE(QFileInfo::exists(cache + "/" + big));
    QDirIterator left(cache, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (left.hasNext())
        ADD_FAILURE() << "left in the cache: " << left.next().toStdString();

    const std::optional<QString> stepped =
        runTask([&] { return engine->fetch("CAM/SMALL.ARW", uint64_t(small.size()), false, {}); });
    ASSERT_TRUE(stepped);
    EXPECT_TRUE(read(*stepped) == small);
}
