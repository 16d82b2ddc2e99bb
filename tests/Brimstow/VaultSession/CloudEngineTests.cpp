// The upload engine against a vault folder that the synchronisation library serves through its
// local back end: rounds, holds, failures and fetches into the cache.
#include "CloudWorld.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include "support/RunTask.h"

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace cloudtest;
using kit::Version;

namespace {

void markUnfinished(const QString& path)
{
    ASSERT_EQ(::setxattr(QFile::encodeName(path).constData(), kit::UnfinishedMark::attribute, "1", 1, 0), 0);
}

QCoro::Task<std::optional<QHash<QString, double>>> halfWay()
{
    co_return QHash<QString, double> {{"F.ARW", 0.5}};
}

void makeOld(const QString& path, int seconds)
{
    struct ::timespec times[2] {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A file of `size` zero bytes that takes no room until it is copied.
void makeSparse(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size));
}

QCoro::Task<> fetchInto(app::CloudEngine* engine, QString path, uint64_t size,
                        std::optional<std::optional<QString>>* answered)
{
    kit::CancellationToken uncancelled;
    *answered = co_await engine->fetch(std::move(path), size, false, std::move(uncancelled));
}

QCoro::Task<> holdInto(app::CloudEngine* engine, QSet<QString> paths, std::optional<app::CloudSync::Hold>* held)
{
    *held = co_await engine->waitUntilIdle(std::move(paths));
}

// The library as it is, except that the first move finds a file of its own put at the destination.
struct NameTakenAtTheMove {
    QString vault;
    QByteArray bytes;
    bool taken = false;
    kit::Rclone::ScopedStandIn standIn {[this](const QString& method, const std::string& input) {
                                            if (method == "operations/movefile" && !std::exchange(taken, true)) {
                                                const auto params = nlohmann::json::parse(input);
                                                const QString target =
                                                    QString::fromStdString(params["dstRemote"].get<std::string>());
                                                CloudWorld::writeFile(vault + "/" + target, bytes);
                                            }
                                            return kit::Rclone::ScopedStandIn::passOn(method, input);
                                        },
                                        std::chrono::seconds(20), std::chrono::seconds(10)};
};

} // namespace

TEST_F(CloudWorld, ARoundUploadsRecordsAndRemovesEachRow)
{
    download("CAM/DSC00001.ARW", QByteArray(3000, 'a'), "K1");
    download("CAM/DSC00002.ARW", QByteArray(5000, 'b'), "K2");
    ASSERT_TRUE(round());

    EXPECT_EQ(onShare("CAM/DSC00001.ARW"), QByteArray(3000, 'a'));
    EXPECT_EQ(onShare("CAM/DSC00002.ARW"), QByteArray(5000, 'b'));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::raw, "CAM/DSC00001.ARW"}}));
    EXPECT_EQ(backups("K2"), (std::map<Version, QString> {{Version::raw, "CAM/DSC00002.ARW"}}));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(engine->pendingUploads(), 0);
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(engine->active().isEmpty());
    // The cached files stay for the trim to take.
    EXPECT_TRUE(QFile::exists(cache + "/CAM/DSC00001.ARW"));
}

// The copies go on while the index rows of those that ended wait to be written (here behind
// another connection's write lock on this computer's database), until as many settlements again
// as copies in flight wait for their rows; once the lock goes, the rows that gathered are written,
// each on its own: the one whose shot left the library meanwhile keeps its uploads row alone.
TEST_F(CloudWorld, CopiesGoOnWhileTheRowsOfTheCopiesThatEndedWait)
{
    constexpr int inFlight = app::CloudEngine::uploadsInFlight;
    QStringList paths;
    for (int n = 0; n < 3 * inFlight; ++n) {
        paths.append(QStringLiteral("CAM/DSC%1.ARW").arg(n + 1, 5, 10, QLatin1Char('0')));
        download(paths.back(), QByteArray(3000 + n, char('a' + n)), "K" + QString::number(n));
    }
    const auto writer = kit::SQLite::open(dir.filePath("app.sqlite"), kit::AppDatabase::schemaVersion,
                                          kit::AppDatabase::schema(), kit::AppDatabase::upgrades());
    writer->execute("BEGIN IMMEDIATE");
    const auto arrived = [&] {
        int count = 0;
        for (const QString& path : paths)
            count += onShare(path).has_value() ? 1 : 0;
        return count;
    };
    engine->post(Words::Inputs::restart);
    // Well within the time a write waits for the lock before it fails.
    const bool waited = waitUntil([&] { return arrived() == 2 * inFlight && engine->active().size() == 2 * inFlight; },
                                  std::chrono::seconds(4));
    const int copiedWhileWaiting = arrived();
    // The eighth copy started after the first had ended and its rows began to be written: its own
    // rows wait in a later turn.
    const int gone = 2 * inFlight - 1;
    archive.copy->database().sql().run("DELETE FROM items WHERE key = ?", {"K" + QString::number(gone)});
    const LogMark log;
    writer->execute("COMMIT");
    writer->close();
    EXPECT_TRUE(waited) << copiedWhileWaiting << " copies, " << engine->active().size() << " settling";
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }, shareRoundLimit));
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    for (qsizetype n = 0; n < paths.size(); ++n) {
        if (n != gone) {
            EXPECT_EQ(backups("K" + QString::number(n)), (std::map<Version, QString> {{Version::raw, paths[n]}}));
        }
    }
    EXPECT_TRUE(backups("K" + QString::number(gone)).empty());
    const QStringList lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith("Uploaded " + paths[gone] + ", but cannot record it yet: ");
    })) << lines.join("\n").toStdString();
    EXPECT_EQ(rows(), QStringList {paths[gone]});
    EXPECT_EQ(engine->pendingUploads(), 1);
    EXPECT_TRUE(engine->active().isEmpty());
}

TEST_F(CloudWorld, WithoutAWritableShareVaultARoundOnlyCounts)
{
    const std::vector<std::function<void(CloudWorld&)>> cases {
        [](CloudWorld& world) { world.hasVault = false; },
        [](CloudWorld& world) { world.archive.writable = false; },
        [](CloudWorld& world) { world.archive.store = nullptr; },
        [](CloudWorld& world) {
            world.archive.where = kit::AppDatabase::Folder {world.vault, {}, {}};
        },
    };
    download("CAM/DSC00001.ARW", QByteArray(100, 'a'), "K1");
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        const ShareArchive saved = archive;
        cases[n](*this);
        makeEngine();
        ASSERT_TRUE(round());
        EXPECT_EQ(uploadNode(), Words::Upload::nap);
        EXPECT_EQ(rows(), QStringList {"CAM/DSC00001.ARW"});
        EXPECT_EQ(engine->pendingUploads(), 1);
        EXPECT_FALSE(onShare("CAM/DSC00001.ARW"));
        archive = saved;
        hasVault = true;
    }
}

TEST_F(CloudWorld, ACachedFileThatIsShortOrUnfinishedIsNotUploaded)
{
    download("CAM/SHORT.ARW", QByteArray(100, 's'), "K1");
    writeFile(cache + "/CAM/SHORT.ARW", QByteArray(99, 's'));
    download("CAM/HALF.ARW", QByteArray(100, 'h'), "K2");
    markUnfinished(cache + "/CAM/HALF.ARW");
    const LogMark log;
    ASSERT_TRUE(round());

    EXPECT_TRUE(log.has("Not uploading CAM/SHORT.ARW: the file here is missing or changed."));
    EXPECT_TRUE(log.has("Not uploading CAM/HALF.ARW: the file here is missing or changed."));
    EXPECT_FALSE(onShare("CAM/SHORT.ARW"));
    EXPECT_FALSE(onShare("CAM/HALF.ARW"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(backups("K2").empty());
}

TEST_F(CloudWorld, AnUnreadableUploadsTableFailsTheRoundAndKeepsTheCount)
{
    download("CAM/DSC00001.ARW", QByteArray(100, 'a'), "K1");
    download("CAM/DSC00002.ARW", QByteArray(100, 'b'), "K2");
    archive.writable = false;
    ASSERT_TRUE(round());
    ASSERT_EQ(engine->pendingUploads(), 2);

    appDatabase->sql().execute("ALTER TABLE uploads RENAME TO uploads_gone");
    archive.writable = true;
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_EQ(engine->pendingUploads(), 2);
    EXPECT_TRUE(log.has("The uploads waiting on this computer cannot be read. Retrying in a minute."));
    // The round's failure tells the session, as any failed round does.
    EXPECT_EQ(archive.posted, QStringList {"丢了"});

    // Not writable, the round only counts: an unreadable table keeps the count and fails that
    // round too, with the same line.
    archive.writable = false;
    const LogMark counting;
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_EQ(engine->pendingUploads(), 2);
    EXPECT_TRUE(counting.has("The uploads waiting on this computer cannot be read. Retrying in a minute."));

    // Without a session the failed round has no one to tell.
    hasVault = false;
    archive.posted.clear();
    ASSERT_TRUE(roundAfter(Words::Inputs::restart));
    EXPECT_EQ(uploadNode(), Words::Upload::retry);
    EXPECT_TRUE(archive.posted.isEmpty());
}

TEST_F(CloudWorld, HeldPathsAreLeftAloneWhateverTheirCaseUntilReleased)
{
    download("CAM/Held.ARW", QByteArray(100, 'a'), "K1");
    download("CAM/HELD.arw", QByteArray(200, 'b'), "K2");
    const app::CloudSync::Hold hold = runTask([&] { return engine->waitUntilIdle({"cam/held.ARW"}); });
    EXPECT_EQ(hold.keys, QSet<QString> {"CAM/HELD.ARW"});
    ASSERT_TRUE(round());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(engine->pendingUploads(), 2);
    EXPECT_FALSE(onShare("CAM/Held.ARW"));

    // Released, both go: under two names, since the share does not tell them apart.
    engine->release(hold);
    EXPECT_TRUE(engine->holds().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return resting() && rows().isEmpty(); }));
    ASSERT_EQ(backups("K1").size(), 1u);
    ASSERT_EQ(backups("K2").size(), 1u);
    EXPECT_EQ(onShare(backups("K1").at(Version::raw)), QByteArray(100, 'a'));
    EXPECT_EQ(onShare(backups("K2").at(Version::raw)), QByteArray(200, 'b'));
}

TEST_F(CloudWorld, HoldsCountAndNeverGoBelowZero)
{
    const app::CloudSync::Hold none = runTask([&] { return engine->waitUntilIdle({}); });
    EXPECT_TRUE(none.keys.isEmpty());
    const app::CloudSync::Hold first = runTask([&] { return engine->waitUntilIdle({"a/b.ARW"}); });
    const app::CloudSync::Hold second = runTask([&] { return engine->waitUntilIdle({"A/B.arw"}); });
    EXPECT_EQ(engine->holds().value("A/B.ARW"), 2);
    engine->release(first);
    EXPECT_EQ(engine->holds().value("A/B.ARW"), 1);
    engine->release(second);
    engine->release(second);
    EXPECT_TRUE(engine->holds().isEmpty());
}

TEST_F(CloudWorld, FailedUploadsAreLeftUntilTheirShotIsTriedAgain)
{
    // Shots the library does not know cannot be placed: they fail for good.
    appDatabase->addUploads({{"CAM/X1.ARW", 10, "GONE", Version::raw}, {"CAM/X1.JPG", 10, "GONE", Version::still}});
    writeFile(cache + "/CAM/X1.ARW", QByteArray(10, 'x'));
    writeFile(cache + "/CAM/X1.JPG", QByteArray(10, 'y'));
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_TRUE(log.has("Not uploading CAM/X1.ARW: the cloud holds this shot's file of another size there; it is "
                        "left alone."));
    EXPECT_EQ(engine->pendingUploads(), 0);
    EXPECT_EQ(rows().size(), 2);
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_EQ(failures.back(), QSet<QString> {"GONE"});

    // Keys without a failure change nothing.
    const int seen = failures.size();
    engine->retry({"OTHER"});
    EXPECT_EQ(failures.size(), seen);
    EXPECT_EQ(engine->pendingUploads(), 0);

    engine->retry({"GONE"});
    EXPECT_EQ(failures.size(), seen + 1);
    EXPECT_TRUE(failures.back().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return engine->pendingUploads() == 2 || !engine->failed().paths().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }));
    EXPECT_EQ(engine->failed().paths().size(), 2);

    // Starting over forgets the failures and tells the model.
    engine->post("重新开始");
    EXPECT_TRUE(failures.back().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }));
}

TEST_F(CloudWorld, ACopyThatCannotBeRecordedIsRecordedByALaterRoundWithoutCopyingAgain)
{
    download("CAM/C0001.MP4", QByteArray(4000, 'v'), "K1", Version::video);
    archive.copy->setReadOnly(true);
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(onShare("CAM/C0001.MP4"), QByteArray(4000, 'v'));
    EXPECT_EQ(rows(), QStringList {"CAM/C0001.MP4"});
    EXPECT_EQ(engine->pendingUploads(), 1);
    bool noted = false;
    for (const QString& line : log.lines())
        noted = noted || line.startsWith("Uploaded CAM/C0001.MP4, but cannot record it yet: ");
    EXPECT_TRUE(noted);

    archive.copy->setReadOnly(false);
    // Told from a file it did not copy by its ends, since a video may carry no capture time.
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_TRUE(log.has("CAM/C0001.MP4 is in the cloud already; recording it."));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::video, "CAM/C0001.MP4"}}));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(CloudWorld, AnotherVideoOfTheSameNameAndSizeOnTheShareIsNeverRecordedAsThisShots)
{
    writeFile(vault + "/CAM/C0002.MP4", QByteArray(4000, 'o'));
    download("CAM/C0002.MP4", QByteArray(4000, 'v'), "K1", Version::video);
    ASSERT_TRUE(round());
    EXPECT_EQ(onShare("CAM/C0002.MP4"), QByteArray(4000, 'o'));
    const std::map<Version, QString> recorded = backups("K1");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_NE(recorded.at(Version::video), "CAM/C0002.MP4");
    EXPECT_EQ(onShare(recorded.at(Version::video)), QByteArray(4000, 'v'));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(CloudWorld, FetchesCopyFromTheShareOnceAndServeTheCacheAfterwards)
{
    writeFile(vault + "/CAM/F.ARW", QByteArray(1000, 'f'));
    auto both = [](app::CloudEngine* engine) -> QCoro::Task<std::pair<std::optional<QString>, std::optional<QString>>> {
        auto first = engine->fetch("CAM/F.ARW", 1000, false, {});
        auto second = engine->fetch("CAM/F.ARW", 1000, false, {});
        const std::optional<QString> a = co_await first;
        const std::optional<QString> b = co_await second;
        co_return std::pair {a, b};
    };
    const auto [a, b] = runTask([&] { return both(engine.get()); });
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, cache + "/CAM/F.ARW");
    EXPECT_EQ(read(*a), QByteArray(1000, 'f'));
    EXPECT_TRUE(engine->downloading().isEmpty());

    // The cached copy of the recorded size is served as it is, and marked as just used.
    writeFile(vault + "/CAM/F.ARW", QByteArray(1000, 'g'));
    makeOld(*a, 3600);
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/F.ARW", 1000, false, {}); }), a);
    EXPECT_EQ(read(*a), QByteArray(1000, 'f'));
    EXPECT_LT(QFileInfo(*a).lastModified().secsTo(QDateTime::currentDateTime()), 60);

    // Another recorded size fetches again; an unfinished copy counts as none.
    writeFile(vault + "/CAM/F.ARW", QByteArray(1200, 'h'));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/F.ARW", 1200, false, {}); }), a);
    EXPECT_EQ(read(*a), QByteArray(1200, 'h'));
    markUnfinished(*a);
    writeFile(vault + "/CAM/F.ARW", QByteArray(1200, 'i'));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/F.ARW", 1200, false, {}); }), a);
    EXPECT_EQ(read(*a), QByteArray(1200, 'i'));
}

TEST_F(CloudWorld, FetchesThatCannotBeKept)
{
    writeFile(vault + "/CAM/S.ARW", QByteArray(99, 's'));
    // Paths from the index that leave the cache, and one through a link this computer's cache
    // should never hold: nothing is answered, and nothing is written through the link.
    const QString elsewhere = dir.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    QDir().mkpath(cache);
    QFile::link(elsewhere, cache + "/CAM");
    for (const char* path :
         {"../CAM/S.ARW", "/CAM/S.ARW", "CAM/../../S.ARW", "", "./CAM/S.ARW", "CAM/./S.ARW", "CAM//S.ARW", "CAM/S.ARW"})
        EXPECT_EQ(runTask([&] { return engine->fetch(path, 99, true, {}); }), std::nullopt) << path;
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    QFile::remove(cache + "/CAM");

    const LogMark log;
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/S.ARW", 100, false, {}); }), std::nullopt);
    EXPECT_TRUE(log.has("Not keeping CAM/S.ARW from the cloud: its size is not the recorded one."));
    EXPECT_FALSE(QFile::exists(cache + "/CAM/S.ARW"));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/S.ARW", 100, true, {}); }), cache + "/CAM/S.ARW");

    // A download here still waiting for its upload is never replaced by the share's file.
    download("CAM/W.ARW", QByteArray(50, 'w'), "K1");
    writeFile(vault + "/CAM/W.ARW", QByteArray(70, 'o'));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/W.ARW", 70, false, {}); }), std::nullopt);
    EXPECT_EQ(read(cache + "/CAM/W.ARW"), QByteArray(50, 'w'));

    EXPECT_TRUE(log.has("Cannot keep CAM/W.ARW from the cloud: the cache holds another file there that is not "
                        "uploaded yet."));

    // A share file of the wrong size leaves the cached file that waits for nothing.
    writeFile(cache + "/CAM/X.ARW", QByteArray(30, 'c'));
    writeFile(vault + "/CAM/X.ARW", QByteArray(40, 'x'));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/X.ARW", 41, false, {}); }), std::nullopt);
    EXPECT_EQ(read(cache + "/CAM/X.ARW"), QByteArray(30, 'c'));
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/X.ARW", 40, false, {}); }), cache + "/CAM/X.ARW");
    EXPECT_EQ(read(cache + "/CAM/X.ARW"), QByteArray(40, 'x'));

    // Without an app database nothing tells that a download waits there: the file stays, and
    // the line does not say that one does.
    writeFile(cache + "/CAM/X.ARW", QByteArray(30, 'c'));
    engine.reset();
    const std::shared_ptr<kit::AppDatabase> kept = std::exchange(appDatabase, nullptr);
    makeEngine();
    appDatabase = kept;
    const LogMark unknown;
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/X.ARW", 40, false, {}); }), std::nullopt);
    EXPECT_EQ(read(cache + "/CAM/X.ARW"), QByteArray(30, 'c'));
    EXPECT_TRUE(unknown.has("Cannot keep CAM/X.ARW from the cloud: the cache holds another file there that cannot "
                            "be replaced."));

    hasVault = false;
    EXPECT_EQ(runTask([&] { return engine->fetch("CAM/S.ARW", 99, true, {}); }), std::nullopt);
}

TEST_F(CloudWorld, AFetchTrimsTheCacheAfterwards)
{
    archive.where = kit::AppDatabase::Cloud {config, 1000};
    // A round that uploads trims as well; this one only counts.
    archive.writable = false;
    writeFile(cache + "/OLD/A.ARW", QByteArray(800, 'a'));
    makeOld(cache + "/OLD/A.ARW", 3600);
    writeFile(vault + "/CAM/N.ARW", QByteArray(800, 'n'));
    engine->post("重新开始");
    ASSERT_TRUE(waitUntil([&] { return resting(); }));
    EXPECT_TRUE(runTask([&] { return engine->fetch("CAM/N.ARW", 800, false, {}); }));
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(cache + "/OLD/A.ARW"); }));
    ASSERT_TRUE(waitUntil([&] { return trimNode() == Words::Trim::idle && !engine->isTrimming(); }));
    EXPECT_TRUE(QFile::exists(cache + "/CAM/N.ARW"));
}

TEST_F(CloudWorld, ProgressIsWatchedWhileSomethingMovesAndClearedAfterwards)
{
    writeFile(vault + "/CAM/F.ARW", QByteArray(20'000'000, 'f'));
    engine->setProgressReader([] { return halfWay(); });
    QList<QHash<QString, double>> seen;
    engine->setOnProgress([&] { seen.append(engine->progress()); });
    EXPECT_TRUE(runTask([&] { return engine->fetch("CAM/F.ARW", 20'000'000, false, {}); }));
    ASSERT_TRUE(waitUntil([&] { return !engine->isWatching(); }));
    EXPECT_TRUE(seen.contains(QHash<QString, double> {{"F.ARW", 0.5}}));
    EXPECT_TRUE(engine->progress().isEmpty());
    EXPECT_TRUE(engine->downloading().isEmpty());
}

TEST_F(CloudWorld, AStartOverDuringAnUploadRecordsNothingOfTheOldRound)
{
    download("CAM/C0009.MP4", QByteArray(300'000'000, 'r'), "K1", Version::video);
    engine->post("重新开始");
    // The copy is under way once its temporary file is on the share.
    ASSERT_TRUE(waitUntil([&] { return !QDir(vault + "/CAM").entryList(QDir::Files | QDir::Hidden).isEmpty(); }));
    // The new round only counts, so what follows is the old one's doing.
    archive.writable = false;
    engine->post("重新开始");
    ASSERT_TRUE(waitUntil([&] { return resting() && engine->active().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return onShare("CAM/C0009.MP4").has_value(); }));
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    EXPECT_TRUE(backups("K1").empty());
    EXPECT_EQ(rows(), QStringList {"CAM/C0009.MP4"});
    EXPECT_EQ(changes, 0);

    // A later round finds the copy on the share and only records it.
    archive.writable = true;
    const LogMark log;
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_TRUE(log.has("CAM/C0009.MP4 is in the cloud already; recording it."));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::video, "CAM/C0009.MP4"}}));
}

// The stale temporaries that cut-off uploads left are swept by the first round of each vault
// session, not by every round: the sweep lists the whole vault.
TEST_F(CloudWorld, StaleTemporariesAreSweptOncePerVaultSession)
{
    const auto staleTemporary = [&](const QString& name) {
        const QString path = vault + "/CAM/" + kit::FolderLocation::temporaryName(name);
        writeFile(path, "part");
        makeOld(path, 3600);
        return path;
    };
    const QString first = staleTemporary("A.ARW");
    ASSERT_TRUE(round());
    EXPECT_FALSE(QFile::exists(first));

    const QString second = staleTemporary("B.ARW");
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_TRUE(QFile::exists(second));

    archive.copy->close();
    archive.copy = kit::VaultLibrary::open(kit::cloudCopyName(config), dir.filePath("copies"));
    archive.copy->setReadOnly(false);
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_FALSE(QFile::exists(second));
}

// A 0-byte video without a capture time is told by its ends, which two empty files share.
TEST_F(CloudWorld, AnEmptyFileOnTheShareIsRecordedWithoutReadingIt)
{
    writeFile(vault + "/CAM/C0004.MP4", QByteArray());
    download("CAM/C0004.MP4", QByteArray(), "K1", Version::video);
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_EQ(uploadNode(), Words::Upload::nap);
    EXPECT_TRUE(log.has("CAM/C0004.MP4 is in the cloud already; recording it."));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::video, "CAM/C0004.MP4"}}));
    EXPECT_TRUE(rows().isEmpty());
}

// The name is taken between the decision and the move: a file of the same size is looked at as
// the decision does, never taken for this shot's by its size; another size is a conflict.
TEST_F(CloudWorld, ANameTakenDuringTheUploadIsNeverRecordedBySizeAlone)
{
    download("CAM/C0003.MP4", QByteArray(4000, 'v'), "K1", Version::video);
    {
        NameTakenAtTheMove taken {vault, QByteArray(4000, 'o')};
        ASSERT_TRUE(round());
    }
    EXPECT_EQ(onShare("CAM/C0003.MP4"), QByteArray(4000, 'o'));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::video, "CAM/C0003-2.MP4"}}));
    EXPECT_EQ(onShare("CAM/C0003-2.MP4"), QByteArray(4000, 'v'));
    EXPECT_TRUE(rows().isEmpty());

    for (const QByteArray& there : {QByteArray(), QByteArray(10, 'x')}) {
        const QString path = QStringLiteral("CAM/DSC%1.ARW").arg(there.size());
        download(path, QByteArray(100, 'a'), "K" + path);
        const LogMark log;
        {
            NameTakenAtTheMove taken {vault, there};
            ASSERT_TRUE(roundAfter(Words::Inputs::poke));
        }
        EXPECT_TRUE(log.has(QStringLiteral("Not uploading %1: the cloud has another file there (%2 bytes); it is left "
                                           "alone.")
                                .arg(path)
                                .arg(there.size())))
            << log.lines().join("\n").toStdString();
        EXPECT_EQ(onShare(path), there);
        EXPECT_TRUE(engine->skipped().contains(path));
        EXPECT_TRUE(rows().contains(path));
        EXPECT_TRUE(backups("K" + path).empty());
    }
}

// A moved shot ends its batch; the next pass takes the rows after it.
TEST_F(CloudWorld, AShotMovedToAnotherNameEndsTheBatchAndTheNextPassGoesOn)
{
    writeFile(vault + "/CAM/C0002.MP4", QByteArray(4000, 'o'));
    download("CAM/C0002.MP4", QByteArray(4000, 'v'), "K1", Version::video);
    download("CAM/C0005.MP4", QByteArray(3000, 'w'), "K2", Version::video);
    const LogMark log;
    ASSERT_TRUE(round());
    EXPECT_TRUE(log.has("Another photo holds CAM/C0002.MP4 in the cloud; the shot waits at CAM/C0002-2.MP4 now."));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::video, "CAM/C0002-2.MP4"}}));
    EXPECT_EQ(backups("K2"), (std::map<Version, QString> {{Version::video, "CAM/C0005.MP4"}}));
    EXPECT_TRUE(rows().isEmpty());
}

// An imported photo of the same name and size whose capture time is not read yet may be this
// very shot: its upload waits, passed over by later rounds until the skip list is emptied, and
// then it is decided again.
TEST_F(CloudWorld, AnUploadWaitsWhileAnImportedPhotoOfUnreadTimeHoldsItsPlace)
{
    const QString path = "CAM/DSC00009.ARW";
    importAt(path, QByteArray(100, 'i'));
    download(path, QByteArray(100, 'a'), "K1");
    const QString waits = "Not uploading CAM/DSC00009.ARW yet: an imported photo whose capture time is not read yet "
                          "holds the place it would move to.";
    {
        const LogMark log;
        ASSERT_TRUE(round());
        EXPECT_TRUE(log.has(waits));
    }
    EXPECT_TRUE(engine->skipped().contains(path));
    EXPECT_EQ(rows(), QStringList {path});
    EXPECT_EQ(engine->pendingUploads(), 1) << "a skipped row still counts";
    EXPECT_EQ(onShare(path), QByteArray(100, 'i'));
    EXPECT_TRUE(backups("K1").empty());

    // Its time is read and is another moment: the skip holds all the same.
    archive.copy->database().setShotTime("IMP", 900'000'000, 900'000'000);
    {
        const LogMark log;
        ASSERT_TRUE(roundAfter(Words::Inputs::poke));
        EXPECT_FALSE(log.has(waits));
        EXPECT_EQ(rows(), QStringList {path});
    }

    // The model empties the list when the vault session is ready: the shot goes beside the import.
    engine->clearSkipped();
    ASSERT_TRUE(roundAfter(Words::Inputs::poke));
    EXPECT_EQ(backups("K1"), (std::map<Version, QString> {{Version::raw, "CAM/DSC00009-2.ARW"}}));
    EXPECT_EQ(onShare("CAM/DSC00009-2.ARW"), QByteArray(100, 'a'));
    EXPECT_EQ(onShare(path), QByteArray(100, 'i'));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(engine->skipped().isEmpty());
}

// A start-over while no round runs forgets the skips, the failures and the transfer, tells the
// model that nothing failed, and posts nothing itself: the only round is the one the machine asks
// for, which decides the waiting upload again.
TEST_F(CloudWorld, AStartOverWithoutARoundForgetsSkipsAndFailuresAndPostsNothing)
{
    importAt("CAM/DSC00009.ARW", QByteArray(100, 'i'));
    download("CAM/DSC00009.ARW", QByteArray(100, 'a'), "K1");
    appDatabase->addUploads({{"CAM/X1.ARW", 10, "GONE", Version::raw}});
    writeFile(cache + "/CAM/X1.ARW", QByteArray(10, 'x'));
    ASSERT_TRUE(round());
    ASSERT_EQ(uploadNode(), Words::Upload::nap);
    ASSERT_TRUE(engine->skipped().contains("CAM/DSC00009.ARW"));
    ASSERT_FALSE(failures.isEmpty());
    ASSERT_EQ(failures.back(), QSet<QString> {"GONE"});
    const qsizetype told = failures.size();
    const int64_t generation = engine->generation();

    engine->post(Words::Inputs::restart);
    EXPECT_EQ(engine->generation(), generation + 1);
    EXPECT_TRUE(engine->skipped().isEmpty());
    EXPECT_TRUE(engine->failed().paths().isEmpty());
    ASSERT_EQ(failures.size(), told + 1);
    EXPECT_TRUE(failures.back().isEmpty());
    EXPECT_FALSE(engine->transfer());
    EXPECT_EQ(uploadNode(), Words::Upload::run) << "an end posted by the start-over would have moved the run on";
    EXPECT_EQ(engine->pendingUploads(), 1) << "counted again by the next round only";

    const LogMark log;
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }));
    EXPECT_TRUE(log.has("Not uploading CAM/DSC00009.ARW yet: an imported photo whose capture time is not read yet "
                        "holds the place it would move to."));
    EXPECT_EQ(engine->generation(), generation + 1);
    EXPECT_EQ(failures.back(), QSet<QString> {"GONE"});
}

// A start-over while the decision moves a shot in the cache: the move is done, so it is still
// told and the model still hears of it; nothing of the old round is uploaded or recorded.
TEST_F(CloudWorld, AStartOverDuringAMoveStillTellsOfTheMove)
{
    writeFile(vault + "/CAM/C0002.MP4", QByteArray(4000, 'o'));
    download("CAM/C0002.MP4", QByteArray(4000, 'v'), "K1", Version::video);
    std::atomic<bool> reading = false;
    std::atomic<bool> restarted = false;
    kit::Rclone::ScopedStandIn holdTheRead(
        [&](const QString& method, const std::string& input) {
            if (method == "brimstow/read" && !reading.exchange(true))
                for (int i = 0; i < 1000 && !restarted; ++i)
                    std::this_thread::sleep_for(10ms);
            return kit::Rclone::ScopedStandIn::passOn(method, input);
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    const LogMark log;
    engine->post("重新开始");
    ASSERT_TRUE(waitUntil([&] { return reading.load(); }));
    archive.writable = false;
    engine->post("重新开始");
    restarted = true;
    ASSERT_TRUE(waitUntil([&] { return resting() && engine->active().isEmpty(); }));
    EXPECT_TRUE(log.has("Another photo holds CAM/C0002.MP4 in the cloud; the shot waits at CAM/C0002-2.MP4 now."));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rows(), QStringList {"CAM/C0002-2.MP4"});
    EXPECT_FALSE(onShare("CAM/C0002-2.MP4"));
    EXPECT_TRUE(backups("K1").empty());
}

// A wait for idle on a path being uploaded answers once its upload is settled; every release
// pokes the rounds, a second one of the same hold too.
TEST_F(CloudWorld, AWaitForIdleOnAnUploadAnswersWhenItIsSettled)
{
    makeSparse(cache + "/CAM/C0006.MP4", 100'000'000);
    download("CAM/C0006.MP4", *read(cache + "/CAM/C0006.MP4"), "K1", Version::video);
    engine->post("重新开始");
    ASSERT_TRUE(waitUntil([&] { return !engine->active().isEmpty(); }));
    std::optional<app::CloudSync::Hold> held;
    kit::spawn(&holdInto, engine.get(), QSet<QString> {"cam/c0006.mp4"}, &held);
    bool answeredWhileActive = false;
    ASSERT_TRUE(waitUntil([&] {
        answeredWhileActive = answeredWhileActive || (held && !engine->active().isEmpty());
        return held.has_value();
    }));
    EXPECT_FALSE(answeredWhileActive);
    EXPECT_TRUE(engine->active().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return resting(); }));
    EXPECT_TRUE(rows().isEmpty());

    engine->release(*held);
    ASSERT_TRUE(waitUntil([&] { return resting() && !engine->transfer(); }));
    download("CAM/DSC00007.ARW", QByteArray(100, 'a'), "K2");
    engine->release(*held);
    ASSERT_TRUE(waitUntil([&] { return rows().isEmpty() && resting(); }));
    EXPECT_EQ(backups("K2"), (std::map<Version, QString> {{Version::raw, "CAM/DSC00007.ARW"}}));
}

// The engine's end stops a fetch's copy: nothing is kept under the name.
TEST_F(CloudWorld, AFetchEndsWithTheEngineAndKeepsNothing)
{
    makeSparse(vault + "/CAM/C0008.MP4", 100'000'000);
    std::optional<std::optional<QString>> answered;
    kit::spawn(&fetchInto, engine.get(), QString("CAM/C0008.MP4"), uint64_t(100'000'000), &answered);
    ASSERT_TRUE(waitUntil([&] { return !engine->downloading().isEmpty(); }));
    engine.reset();
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(*answered, std::nullopt);
    EXPECT_FALSE(QFile::exists(cache + "/CAM/C0008.MP4"));
}
