// Placement of downloads against a real vault folder and a real index: the natural names, the
// numbered stems another photo's records push a shot to, raw and JPEG pairs kept on one stem, a
// card full of names taken, refused card paths, and a vault folder that went away.
#include "TransfersWorld.h"

#include "Brimstow/Transfers/FailureText.h"
#include "Brimstow/Transfers/Placement.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "support/StandardStreams.h"

#include <gtest/gtest.h>

using namespace transferstest;
using Kind = app::PathChoice::Kind;

namespace {

const char* const stillPath = "DCIM/100MSDCF/DSC01234.JPG";
const char* const rawPath = "DCIM/100MSDCF/DSC01234.ARW";

TransfersWorld placementWorld(const std::function<void(kit::LibraryDatabase&)>& more = {})
{
    return TransfersWorld([&more](kit::LibraryDatabase& index) {
        index.recordCardShot("new", "cam-a", pair("new", wallClock(2024, 6, 1), rawPath, stillPath, 5000));
        if (more)
            more(index);
    });
}

app::PathChoice choose(TransfersWorld& w, const kit::CameraItem& shot)
{
    const kit::CameraRecord camera = *w.model->state().cameraList.record(cameraA);
    return runTask([&] { return w.model->choosePaths(shot, camera, w.world.archive, w.vault); });
}

// The choice and the log lines written while it was made.
std::pair<app::PathChoice, QString> chooseLogged(TransfersWorld& w, const kit::CameraItem& shot)
{
    app::PathChoice choice;
    const QByteArray said = testsupport::standardOutputOf([&] { choice = choose(w, shot); });
    return {choice, QString::fromUtf8(said)};
}

// Records another camera shot (its file has a slot and a content id, so it is no import) whose
// still is in the vault at `path`.
void recordOther(kit::LibraryDatabase& index, const QString& key, const QString& path)
{
    kit::CameraItem other = shot(key, wallClock(2023, 1, 1), {{Version::still, "OTHER.JPG", 77}}, "cam-a");
    other.files[Version::still].slot = 1;
    other.files[Version::still].contentID = 9;
    index.recordCardShot(key, "cam-a", other);
    index.recordBackup(key, Version::still, path, 77);
}

void writeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'o'));
}

} // namespace

TEST(Placement, AShotGoesToItsCardPathsUnderTheCameraFolder)
{
    TransfersWorld w = placementWorld();
    const auto [choice, log] = chooseLogged(w, w.shot("new"));
    EXPECT_EQ(choice.kind, Kind::paths);
    EXPECT_EQ(choice.paths,
              (std::map<Version, QString> {{Version::raw, QStringLiteral("A/") + rawPath},
                                           {Version::still, QStringLiteral("A/") + stillPath}}));
    EXPECT_EQ(w.model->state().chosenPaths[idOf("new")]->paths, choice.paths);
    EXPECT_FALSE(log.contains("goes to"));
}

TEST(Placement, AnotherPhotosRecordsMoveBothVersionsToTheNextStemWithOneLine)
{
    TransfersWorld w = placementWorld(
        [](kit::LibraryDatabase& index) { recordOther(index, "old", QStringLiteral("A/") + stillPath); });
    writeFile(w.vault + "/A/" + stillPath, 77);
    const auto [choice, log] = chooseLogged(w, w.shot("new"));
    ASSERT_EQ(choice.kind, Kind::paths);
    EXPECT_EQ(choice.paths.at(Version::raw), "A/DCIM/100MSDCF/DSC01234-2.ARW");
    EXPECT_EQ(choice.paths.at(Version::still), "A/DCIM/100MSDCF/DSC01234-2.JPG");
    EXPECT_EQ(log.count("goes to"), 1) << log.toStdString();
    EXPECT_TRUE(log.contains("DSC01234 goes to A/DCIM/100MSDCF/DSC01234-2.ARW: another photo holds its place."))
        << log.toStdString();
}

TEST(Placement, EveryNameTakenSkipsTheShotWithItsText)
{
    TransfersWorld w = placementWorld([](kit::LibraryDatabase& index) {
        for (int n = 1; n <= 99; ++n) {
            const QString key = QStringLiteral("taken%1").arg(n);
            const QString path = n == 1 ? QStringLiteral("A/DCIM/100MSDCF/DSC01234.JPG")
                                        : QStringLiteral("A/DCIM/100MSDCF/DSC01234-%1.JPG").arg(n);
            recordOther(index, key, path);
        }
    });
    const auto [choice, log] = chooseLogged(w, w.shot("new"));
    EXPECT_EQ(choice.kind, Kind::skip);
    EXPECT_EQ(w.model->state().failures[idOf("new")], app::text(app::FailureText::conflict));
    EXPECT_TRUE(log.contains("Skipped DSC01234: other photos hold every name it could take.")) << log.toStdString();
}

TEST(Placement, ARefusedCardPathGivesThatVersionNoPath)
{
    TransfersWorld w = placementWorld();
    kit::CameraItem shot = w.shot("new");
    shot.files[Version::raw].path = QStringLiteral("DCIM/../escape/DSC01234.ARW");
    const kit::CameraRecord camera = *w.model->state().cameraList.record(cameraA);
    EXPECT_EQ(app::Placement::naturalPaths(shot, camera),
              (std::map<Version, QString> {{Version::still, QStringLiteral("A/") + stillPath}}));
}

TEST(Placement, WhatCannotBeToldIsSkippedUnlessTheVaultIsGone)
{
    TransfersWorld w = placementWorld();
    QDir().mkpath(w.vault + "/A/DCIM/100MSDCF");
    ASSERT_TRUE(QFile::link(w.vault + "/elsewhere", w.vault + "/A/" + stillPath));
    const auto [skipped, told] = chooseLogged(w, w.shot("new"));
    EXPECT_EQ(skipped.kind, Kind::skip);
    EXPECT_TRUE(told.contains("Skipped DSC01234: cannot tell what is at A/DCIM/100MSDCF/DSC01234.JPG."))
        << told.toStdString();
    w.model->setFailures({});
    ASSERT_TRUE(QFile::remove(w.vault + "/.brimstow/manifest.json"));
    const auto [gone, log] = chooseLogged(w, w.shot("new"));
    EXPECT_EQ(gone.kind, Kind::unreachable);
    EXPECT_TRUE(w.model->state().failures.isEmpty());
    EXPECT_FALSE(log.contains("Skipped"));
}

// The shot before, of the same name and time, is at its final name while its index row is still
// being written: the file is that shot's, as its row will say, so this shot goes to the next stem
// rather than taking the file for its own (same size) or being skipped for it (another size).
TEST(Placement, AFileWhoseRowIsStillBeingWrittenIsAnotherShots)
{
    const QString path = QStringLiteral("A/") + stillPath;
    for (const bool sameSize : {true, false}) {
        TransfersWorld w = placementWorld();
        const QString file = w.vault + u'/' + path;
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(fixture::writeJpeg(file, fixture::picture(64, 48)));
        fixture::tagExif(file, {{"Exif.Photo.DateTimeOriginal", "2024:06:01 12:00:00"}});
        const auto size = uint64_t(QFileInfo(file).size());
        kit::CameraItem shot = w.shot("new");
        if (sameSize)
            shot.files[Version::still].size = size;
        app::Placement placement(*w.model);
        const kit::CameraRecord camera = *w.model->state().cameraList.record(cameraA);
        const QList<kit::AppDatabase::Upload> named {{path, size, QStringLiteral("before"), Version::still}};
        const app::PathChoice choice =
            runTask([&] { return placement.choosePaths(shot, camera, w.world.archive, w.vault, named); });
        ASSERT_EQ(choice.kind, Kind::paths) << sameSize;
        EXPECT_EQ(choice.paths,
                  (std::map<Version, QString> {{Version::raw, "A/DCIM/100MSDCF/DSC01234-2.ARW"},
                                               {Version::still, "A/DCIM/100MSDCF/DSC01234-2.JPG"}}))
            << sameSize;
    }
}

TEST(Placement, OnAShareTheUploadsClaimTheirStemsAndTheCacheIsNotLookedAt)
{
    TransfersWorld w = placementWorld();
    w.world.archive->onShare = true;
    w.world.archive->folder.reset();
    w.world.archive->cache = w.vault;
    // Another shot's pending upload at the natural stem; one at the -2 stem does not match it.
    w.world.appDatabase->addUploads({{QStringLiteral("A/") + stillPath, 77, "other", Version::still}});
    writeFile(w.vault + "/A/DCIM/100MSDCF/DSC01234-2.JPG", 1);
    const app::PathChoice choice = choose(w, w.shot("new"));
    ASSERT_EQ(choice.kind, Kind::paths);
    EXPECT_EQ(choice.paths.at(Version::still), "A/DCIM/100MSDCF/DSC01234-2.JPG")
        << "the cached file at the -2 stem is not consulted";
}

// Another vault opened while the choice waits off the main thread: the old session is gone, and
// the choice touches neither it nor the new one.
TEST(Placement, AVaultOpenedDuringTheChoiceIsLeftAlone)
{
    TransfersWorld w = placementWorld();
    const kit::CameraRecord camera = *w.model->state().cameraList.record(cameraA);
    QCoro::Task<app::PathChoice> choosing = w.model->choosePaths(w.shot("new"), camera, w.world.archive, w.vault);
    w.switchVault();
    const app::PathChoice choice = runTask([&] { return std::move(choosing); });
    EXPECT_EQ(choice.kind, Kind::replaced);
    EXPECT_FALSE(w.model->state().chosenPaths.contains(idOf("new")));
}
