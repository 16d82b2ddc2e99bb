/*
 * Runs CloudPlacement::decide against a temporary cache folder, two databases and a simulated
 * share, and checks both the returned Decision and what changed in the cache and the uploads rows.
 * A test queues an upload with pending, sets what the share answers, and then calls decide, which
 * builds the hooks from the fixture's current state. The presence and time hooks log their
 * questions in the shared Share, so a test can also prove that the share was left alone. Files,
 * rows and share answers carry over between calls within one test, so the order of its steps
 * matters.
 */
#include "BrimstowKit/Shots/CloudPlacement.h"

#include "CardFileFixture.h"
#include "support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kit;
using CloudPlacement::Decision;

namespace {

// A shot of DSC01234 with a raw and a JPEG, taken at local 1,000,000 (created 2,000,000).
CameraItem shot(QString key = "2000000-DSC01234")
{
    CameraItem item(key, true, {});
    item.files[Version::raw] = fixture::cardFile("DCIM/100MSDCF/DSC01234.ARW", 500, 2'000'000, 1'000'000);
    item.files[Version::still] = fixture::cardFile("DCIM/100MSDCF/DSC01234.JPG", 100, 2'000'000, 1'000'000);
    return item;
}

// The second number is 500 more than the shot's 1,000,000, and the tests still expect a match, so
// the comparison must not demand equal times.
const ShotTime::Read sameTime = ShotTime::Time {2'000'000, 1'000'500};
const ShotTime::Read otherTime = ShotTime::Time {9'000'000, 9'000'000};

// What the share holds, and what was asked of it.
struct Share {
    std::map<QString, VaultFiles::Presence> files; // default absent
    std::map<QString, ShotTime::Read> times;       // default failed
    // Questions in the order they came. A time question is logged as "time " plus the path, which
    // keeps it apart from a presence question about the same path.
    QStringList asked;
};

// A coroutine keeps its by-value parameters in its own frame, so share and path stay valid even
// after the hook that started it has returned. References would not give that.
QCoro::Task<VaultFiles::Presence> presenceOn(std::shared_ptr<Share> share, QString path)
{
    share->asked.append(path);
    const auto it = share->files.find(path);
    co_return it == share->files.end() ? VaultFiles::Presence::absent() : it->second;
}

// A path without an entry reads as Failed, not as None. The two lead to different decisions:
// Failed ends in a retry, None lets a video be compared by content.
QCoro::Task<ShotTime::Read> timeOn(std::shared_ptr<Share> share, QString path)
{
    share->asked.append("time " + path);
    const auto it = share->times.find(path);
    // Naming ShotTime::Read in the first branch gives both branches the same type.
    co_return it == share->times.end() ? ShotTime::Read {ShotTime::Failed {}} : it->second;
}

// dir is declared first because the paths below are built from it, and because members are
// destroyed in reverse order: the databases close before their folder is deleted.
struct Placement : ::testing::Test {
    QTemporaryDir dir;
    QString cache = dir.filePath("cache");
    LibraryDatabase library {dir.filePath("library.sqlite")};
    std::shared_ptr<AppDatabase> app = openAppDatabase(dir.filePath("app.sqlite"));
    std::shared_ptr<Share> share = std::make_shared<Share>();
    // The capture time reported for a file in the cache, whatever its path. While it is empty, the
    // cacheTime hook stays unset.
    std::optional<ShotTime::Read> cacheRead;

    // Builds fresh hooks on each call, so a change to cacheRead takes effect at the next decide.
    // The range hook is left unset; the video test adds its own.
    CloudPlacement::Cloud cloud()
    {
        CloudPlacement::Cloud hooks;
        hooks.presence = [share = share](QString path) { return presenceOn(share, std::move(path)); };
        hooks.time = [share = share](QString path, Version) { return timeOn(share, std::move(path)); };
        // This lambda is itself a coroutine, so read lives in the lambda object and not in the
        // coroutine's frame. The hook must therefore outlive the task it returns. The two hooks
        // above only call free coroutines and have no such tie.
        if (cacheRead)
            hooks.cacheTime = [read = *cacheRead](QString, Version) -> QCoro::Task<ShotTime::Read> { co_return read; };
        return hooks;
    }

    // A pending upload: its cached file and its row.
    AppDatabase::Upload pending(const QString& path, uint64_t size, const QString& key, Version version)
    {
        cached(path, QByteArray(int(size), 'u'));
        const AppDatabase::Upload upload {path, size, key, version};
        app->addUploads({upload});
        return upload;
    }
    // Creates the parent folders and replaces a file that is already there. A failed ASSERT_TRUE
    // leaves only this method; the calling test goes on.
    void cached(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(cache + "/" + path).path());
        QFile file(cache + "/" + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Also true for a folder at that path, which the test with a folder in place of the own copy
    // relies on.
    bool inCache(const QString& path) const { return QFileInfo::exists(cache + "/" + path); }
    QStringList rows() const
    {
        QStringList paths;
        for (const auto& upload : app->pendingUploads())
            paths.append(upload.path);
        return paths;
    }

    // Waits for the decision and returns it. An exception thrown while deciding comes out of this
    // call, as the EXPECT_ANY_THROW tests need.
    Decision decide(const AppDatabase::Upload& upload, std::optional<CameraItem> item)
    {
        return runTask([&] { return CloudPlacement::decide(upload, item, cache, library, *app, cloud()); });
    }
};

} // namespace

TEST(CloudPlacementNames, ExtensionsFromTheCameraMustBeShortAndPlain)
{
    // Eight characters pass here and ten are refused below. Separators, spaces, line breaks and
    // letters outside ASCII are refused too, whatever the length.
    for (const char* good : {"ARW", "jpg", "HEIF", "MP4", "a1234567"})
        EXPECT_TRUE(CloudPlacement::isSafeExtension(QString(good))) << good;
    for (const char* bad : {"", "ARW/../..", "a123456789", "J G", "JPG\n", "Ä"})
        EXPECT_FALSE(CloudPlacement::isSafeExtension(QString::fromUtf8(bad))) << bad;

    // One good file, one with a refused extension and one whose path climbs out of its folder.
    // Only the first gets a name from namesAtStem.
    std::map<Version, ContentFile> files;
    files[Version::raw] = fixture::cardFile("DCIM/A.ARW", 1, 0, 0);
    files[Version::still] = fixture::cardFile("DCIM/A.J$G", 1, 0, 0);
    files[Version::video] = fixture::cardFile("../../evil.MP4", 1, 0, 0);
    EXPECT_EQ(CloudPlacement::namesAtStem(files, "CAM/B"), (std::map<Version, QString> {{Version::raw, "CAM/B.ARW"}}));
    // A refused camera path still lends a plain extension to a candidate name.
    EXPECT_EQ(CloudPlacement::candidateNames(files, "CAM/B"),
              (std::map<Version, QString> {{Version::raw, "CAM/B.ARW"}, {Version::video, "CAM/B.MP4"}}));
    // An extension that is refused gives no name at all, while a path without an extension gives
    // the bare stem.
    EXPECT_EQ(CloudPlacement::withExtension("CAM/x.J$G", "CAM/y"), std::nullopt);
    EXPECT_EQ(CloudPlacement::withExtension("CAM/x", "CAM/y"), QString("CAM/y"));
}

TEST_F(Placement, AnUnknownShotOrVersionFailsWithoutAskingTheShare)
{
    const auto upload = pending("CAM/DSC01234.ARW", 500, "2000000-DSC01234", Version::raw);
    EXPECT_EQ(decide(upload, std::nullopt), Decision::failed());
    // The shot is now known but lacks the version being uploaded, which must fail just like an
    // unknown shot.
    CameraItem stillOnly = shot();
    stillOnly.files.erase(Version::raw);
    EXPECT_EQ(decide(upload, stillOnly), Decision::failed());
    EXPECT_TRUE(share->asked.isEmpty());
}

TEST_F(Placement, WhatTheShareHoldsAtAnUnrecordedName)
{
    const auto upload = pending("CAM/DSC01234.ARW", 500, "2000000-DSC01234", Version::raw);
    EXPECT_EQ(decide(upload, shot()), Decision::upload("CAM/DSC01234.ARW"));
    share->files["CAM/DSC01234.ARW"] = VaultFiles::Presence::unknown();
    EXPECT_EQ(decide(upload, shot()), Decision::retry());
    share->files["CAM/DSC01234.ARW"] = VaultFiles::Presence::present(500);
    share->times["CAM/DSC01234.ARW"] = sameTime;
    EXPECT_EQ(decide(upload, shot()), Decision::record("CAM/DSC01234.ARW"));
    // One byte short at the same capture time fails. A file with another time and size leads to a
    // new name instead, as the renumbering test shows.
    share->files["CAM/DSC01234.ARW"] = VaultFiles::Presence::present(499);
    EXPECT_EQ(decide(upload, shot()), Decision::failed());
    // The size still differs, yet the answer turns from failed to retry: a wrong size settles
    // nothing until the time can be read.
    share->times["CAM/DSC01234.ARW"] = ShotTime::Failed {};
    EXPECT_EQ(decide(upload, shot()), Decision::retry());
}

TEST_F(Placement, ANameRecordedForThisShotIsRecorded)
{
    library.recordCardShot("2000000-DSC01234", "cam", shot());
    library.recordBackup("2000000-DSC01234", Version::raw, "CAM/DSC01234.ARW", 500);
    // Differs from the recorded name only in letter case. It must still count as the same name,
    // and the decision carries the upload's spelling.
    const auto upload = pending("CAM/dsc01234.arw", 500, "2000000-DSC01234", Version::raw);
    EXPECT_EQ(decide(upload, shot()), Decision::record("CAM/dsc01234.arw"));
    EXPECT_TRUE(share->asked.isEmpty());
}

TEST_F(Placement, AnImportedPhotoThatMatchesIsAdopted)
{
    // Sizes 500 and 100 and both times equal those of shot(). The share's maps stay empty, so the
    // match can only come from the library. Only the raw is pending, but the decision lists both
    // versions.
    library.addImported("IMPORTED", {}, 2'000'000, 1'000'000,
                        {{Version::raw, "CAM/DSC01234.ARW", 500}, {Version::still, "CAM/DSC01234.JPG", 100}});
    library.setShotTime("IMPORTED", 2'000'000, 1'000'000);
    library.recordBackup("IMPORTED", Version::raw, "CAM/DSC01234.ARW", 500);
    library.recordBackup("IMPORTED", Version::still, "CAM/DSC01234.JPG", 100);
    const auto upload = pending("CAM/DSC01234.ARW", 500, "2000000-DSC01234", Version::raw);
    EXPECT_EQ(decide(upload, shot()),
              Decision::adopt("IMPORTED", {{Version::raw, "CAM/DSC01234.ARW"}, {Version::still, "CAM/DSC01234.JPG"}}));
}

TEST_F(Placement, AShotWithFilesUnderAnotherStemMovesThereFileAndRowTogether)
{
    CameraItem item = shot();
    // The still already sits at the stem DSC01234-2, so the raw has to follow it there to keep the
    // shot's files under one stem.
    item.localPaths[Version::still] = "CAM/DSC01234-2.JPG";
    const auto upload = pending("CAM/DSC01234.ARW", 500, item.key, Version::raw);
    EXPECT_EQ(decide(upload, item), Decision::moved({{Version::raw, "CAM/DSC01234-2.ARW"}}));
    EXPECT_TRUE(inCache("CAM/DSC01234-2.ARW"));
    EXPECT_FALSE(inCache("CAM/DSC01234.ARW"));
    EXPECT_EQ(rows(), QStringList {"CAM/DSC01234-2.ARW"});
    EXPECT_EQ(share->asked, QStringList {"CAM/DSC01234.ARW"}) << "the share is still asked";
}

// The uploads row and the cached file move together: a row that cannot be rewritten leaves the
// file where it was.
TEST_F(Placement, AMoveWhoseRowCannotBeRewrittenMovesNothing)
{
    CameraItem item = shot();
    item.localPaths[Version::still] = "CAM/DSC01234-2.JPG";
    const auto upload = pending("CAM/DSC01234.ARW", 500, item.key, Version::raw);
    // Set only after pending has written its row, and lifted again before the checks, so that the
    // move's own write is the one that fails.
    app->sql().setReadOnly(true);
    EXPECT_ANY_THROW(decide(upload, item));
    app->sql().setReadOnly(false);
    EXPECT_TRUE(inCache("CAM/DSC01234.ARW"));
    EXPECT_FALSE(inCache("CAM/DSC01234-2.ARW"));
    EXPECT_EQ(rows(), QStringList {"CAM/DSC01234.ARW"});
}

TEST_F(Placement, AClashWithTheUploadsTwinInTheCacheTakesTheTwin)
{
    CameraItem item = shot();
    item.localPaths[Version::still] = "CAM/DSC01234-2.JPG";
    const auto upload = pending("CAM/DSC01234.ARW", 500, item.key, Version::raw);
    // Same size as the upload but filled with 't' instead of 'u'. The twin is still accepted, so
    // size and time decide here, not content.
    cached("CAM/DSC01234-2.ARW", QByteArray(500, 't'));
    cacheRead = sameTime;
    EXPECT_EQ(decide(upload, item), Decision::moved({{Version::raw, "CAM/DSC01234-2.ARW"}}));
    EXPECT_FALSE(inCache("CAM/DSC01234.ARW"));
    EXPECT_EQ(rows(), QStringList {"CAM/DSC01234-2.ARW"});

    // Another time, another size or an unreadable time: nothing changes.
    for (const auto& [read, size] : {std::pair {otherTime, 500}, std::pair {sameTime, 499},
                                     std::pair {ShotTime::Read {ShotTime::Failed {}}, 500}}) {
        // Each round begins with the row naming the twin. It is removed so that pending can queue
        // the upload under its first name again; the end of the round puts the twin's row back for
        // the next one.
        app->removeUpload("CAM/DSC01234-2.ARW");
        const auto again = pending("CAM/DSC01234.ARW", 500, item.key, Version::raw);
        cached("CAM/DSC01234-2.ARW", QByteArray(size, 't'));
        cacheRead = read;
        EXPECT_EQ(decide(again, item), Decision::failed());
        EXPECT_TRUE(inCache("CAM/DSC01234.ARW"));
        EXPECT_EQ(rows(), (QStringList {"CAM/DSC01234.ARW"}));
        app->removeUpload("CAM/DSC01234.ARW");
        app->addUploads({{"CAM/DSC01234-2.ARW", 500, item.key, Version::raw}});
    }
}

// Taking the twin moves the row and deletes the own copy together: a copy that cannot be
// deleted (here a folder in its place) leaves the row where it was.
TEST_F(Placement, ATwinWhoseOwnCopyCannotBeDeletedMovesNoRow)
{
    CameraItem item = shot();
    item.localPaths[Version::still] = "CAM/DSC01234-2.JPG";
    const auto upload = pending("CAM/DSC01234.ARW", 500, item.key, Version::raw);
    QFile::remove(cache + "/CAM/DSC01234.ARW");
    // The folder inside makes this one non-empty, so it can be removed neither as a file nor as an
    // empty folder.
    ASSERT_TRUE(QDir().mkpath(cache + "/CAM/DSC01234.ARW/inside"));
    cached("CAM/DSC01234-2.ARW", QByteArray(500, 't'));
    cacheRead = sameTime;
    EXPECT_ANY_THROW(decide(upload, item));
    EXPECT_EQ(rows(), QStringList {"CAM/DSC01234.ARW"});
    EXPECT_TRUE(inCache("CAM/DSC01234.ARW"));
}

TEST_F(Placement, ATakenNameRenumbersEveryPendingVersionOfANewShot)
{
    const auto raw = pending("CAM/DSC01234.ARW", 500, "2000000-DSC01234", Version::raw);
    const auto still = pending("CAM/DSC01234.JPG", 100, "2000000-DSC01234", Version::still);
    // Only the plain raw name is taken. The share has no entry for the names ending in -2, so they
    // count as absent and are free to use.
    share->files["CAM/DSC01234.ARW"] = VaultFiles::Presence::present(800);
    share->times["CAM/DSC01234.ARW"] = otherTime;
    EXPECT_EQ(decide(raw, shot()),
              Decision::moved({{Version::raw, "CAM/DSC01234-2.ARW"}, {Version::still, "CAM/DSC01234-2.JPG"}}));
    EXPECT_TRUE(inCache("CAM/DSC01234-2.ARW"));
    EXPECT_TRUE(inCache("CAM/DSC01234-2.JPG"));
    EXPECT_EQ(rows(), (QStringList {"CAM/DSC01234-2.ARW", "CAM/DSC01234-2.JPG"}));

    // A shot that already has vault files at this stem is not renumbered.
    CameraItem placed = shot();
    // The share still reports a foreign file at the raw's name, but the shot now has a still at
    // this stem. A new number for the raw would split the shot over two stems.
    placed.localPaths[Version::still] = "CAM/DSC01234.JPG";
    const auto other = pending("CAM/DSC01234.ARW", 500, placed.key, Version::raw);
    EXPECT_EQ(decide(other, placed), Decision::failed());
}

// Serves a ranged read from memory and logs it as "offset+count", so the test can check exactly
// which parts were fetched.
QCoro::Task<QByteArray> slice(std::shared_ptr<QStringList> reads, QByteArray bytes, uint64_t offset, uint64_t count)
{
    reads->append(QString::number(offset) + "+" + QString::number(count));
    co_return bytes.mid(qsizetype(offset), qsizetype(count));
}

// A video may carry no capture time: one of the same name and size on the share is this shot's
// only when its first and last 64 KiB are the cached file's too.
TEST_F(Placement, AVideoWithoutATimeIsRecordedOnlyWhenItsEndsMatch)
{
    CameraItem item("3000000-C0001", true, {});
    item.files[Version::video] = fixture::cardFile("PRIVATE/M4ROOT/CLIP/C0001.MP4", 300'000, 3'000'000, 3'000'000);
    QByteArray bytes(300'000, '\0');
    // The pattern repeats every 251 bytes, so the two ends differ: byte 0 holds 0 and byte 234,464
    // holds 30, since 934 × 251 = 234,434. Mixing up the two ends would show.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    const AppDatabase::Upload upload {"CAM/C0001.MP4", 300'000, item.key, Version::video};
    cached(upload.path, bytes);
    app->addUploads({upload});
    share->files[upload.path] = VaultFiles::Presence::present(300'000);
    share->times[upload.path] = ShotTime::None {};

    auto reads = std::make_shared<QStringList>();
    // Decides with onShare as the content of the share's file. The reported size stays 300,000, so
    // only the bytes vary between calls.
    const auto decideWith = [&](QByteArray onShare) {
        CloudPlacement::Cloud hooks = cloud();
        hooks.range = [reads, onShare](QString, uint64_t offset, uint64_t count) {
            return slice(reads, onShare, offset, count);
        };
        return runTask([&] { return CloudPlacement::decide(upload, item, cache, library, *app, hooks); });
    };
    EXPECT_EQ(decideWith(bytes), Decision::record(upload.path));
    // The last block starts at 300,000 − 65,536 = 234,464.
    EXPECT_EQ(*reads, (QStringList {"0+65536", "234464+65536"}));

    // A different middle is not seen; a different end is, and the shot goes to another name.
    QByteArray middle = bytes;
    // Lies between the two blocks, which end at 65,535 and begin again at 234,464.
    middle[150'000] = 'x';
    EXPECT_EQ(decideWith(middle), Decision::record(upload.path));
    for (const int changed : {10, 299'990}) {
        QByteArray other = bytes;
        other[changed] = char(other[changed] + 1);
        const Decision decision = decideWith(other);
        EXPECT_EQ(decision.kind, Decision::Kind::moved) << changed;
        EXPECT_EQ(decision.paths, (std::map<Version, QString> {{Version::video, "CAM/C0001-2.MP4"}})) << changed;
        // The move has renamed the cached file and its row. Both are put back so that the next
        // round, and the check after the loop, start from the first name.
        app->removeUpload("CAM/C0001-2.MP4");
        QFile::rename(cache + "/CAM/C0001-2.MP4", cache + "/" + upload.path);
        app->addUploads({upload});
    }
    // Without a ranged read the share's file cannot be told apart: later.
    EXPECT_EQ(decide(upload, item), Decision::retry());
}
