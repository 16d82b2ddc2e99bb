#include "TempFolder.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Platform/FreedesktopTrash.h"
#include "BrimstowKit/Shots/PhotoMetadata.h"
#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/LocalStore.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kit;
using Kind = VaultFiles::Failure::Kind;

namespace {

// The failure a call throws, or none.
template<typename Call>
std::optional<VaultFiles::Failure> failureOf(Call call)
{
    try {
        call();
    } catch (const VaultFiles::Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

const QByteArray blankManifest = "{\n  \"format\": 6,\n  \"generation\": 0\n}";

} // namespace

TEST(Vault, OpenMakesAMissingFolderAVaultWithABlankManifest)
{
    TempFolder temp;
    const QString folder = temp.path("a/b/Vault");
    EXPECT_FALSE(Vault::isVault(folder));

    const Vault vault = Vault::open(folder);

    EXPECT_EQ(vault, Vault(folder));
    EXPECT_EQ(temp.read("a/b/Vault/.brimstow/manifest.json"), blankManifest);
    EXPECT_TRUE(Vault::isVault(folder));
    EXPECT_EQ(Vault::readManifest(folder), (Vault::Manifest {6, 0, std::nullopt}));
    EXPECT_EQ(temp.entries("a/b/Vault/.brimstow"), QStringList {"manifest.json"}); // no temporary left
}

TEST(Vault, OpenKeepsAValidManifestByteForByte)
{
    TempFolder temp;
    const QByteArray written = R"({"publication":"0f8e", "generation": 12, "format": 6, "other": [1]})";
    temp.make("V/.brimstow/manifest.json", written);

    Vault::open(temp.path("V"));

    EXPECT_EQ(temp.read("V/.brimstow/manifest.json"), written);
    EXPECT_EQ(Vault::readManifest(temp.path("V")), (Vault::Manifest {6, 12, QStringLiteral("0f8e")}));
}

// A manifest that is there but unusable may be another computer's newer vault, or a damaged
// one whose published index is still named in it: it is never replaced.
TEST(Vault, AnUnusableManifestIsReportedAndLeftAlone)
{
    const QByteArray cases[] = {
        R"({"format": 5, "generation": 3})",
        R"({})",
        R"({"format": 6})",
        R"({"format": "6", "generation": 0})",
        R"({"format": 6, "generation": 0.5})",
        R"({"format": 6, "generation": 9223372036854775808})",
        R"({"format": 6, "generation": 1, "publication": 17})",
        R"([6, 0])",
        "not json at all",
        "",
        QByteArray(200000, '['),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        TempFolder temp;
        temp.make("V/.brimstow/manifest.json", bytes);

        EXPECT_FALSE(Vault::isVault(temp.path("V")));
        EXPECT_EQ(Vault::readManifest(temp.path("V")), std::nullopt);
        const auto failure = failureOf([&] { Vault::open(temp.path("V")); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), Kind::other);
        EXPECT_TRUE(failure->message().contains(temp.path("V/.brimstow/manifest.json"))) << failure->what();
        EXPECT_EQ(temp.read("V/.brimstow/manifest.json"), bytes);
    }
}

TEST(Vault, ManifestCodingFollowsTheFile)
{
    // A null publication is none, and re-encoding leaves the key out; other keys are ignored.
    const Vault::Manifest read = Vault::Manifest::decode(R"({"format":6,"generation":-2,"publication":null,"x":{}})");
    EXPECT_EQ(read, (Vault::Manifest {6, -2, std::nullopt}));
    EXPECT_EQ(read.encode(), "{\n  \"format\": 6,\n  \"generation\": -2\n}");

    const Vault::Manifest full {6, 9223372036854775807, QStringLiteral("ab-cd")};
    EXPECT_EQ(full.encode(),
              "{\n  \"format\": 6,\n  \"generation\": 9223372036854775807,\n  \"publication\": \"ab-cd\"\n}");
    EXPECT_EQ(Vault::Manifest::decode(full.encode()), full);
}

// A folder where the file should be cannot be read even by root: the refusal says so, and
// opening fails with the very same text without writing anything.
TEST(Vault, AManifestThatCannotBeReadFailsOpenAndChangesNothing)
{
    TempFolder temp;
    temp.folder("V/.brimstow/manifest.json");
    EXPECT_FALSE(Vault::isVault(temp.path("V")));
    EXPECT_THROW(Vault::readManifest(temp.path("V")), std::exception);
    const Vault::ManifestStatus status = Vault::manifestStatus(temp.path("V"));
    EXPECT_FALSE(status.isVault);
    const QString refusal = status.refusal;
    EXPECT_EQ(refusal, "Cannot read .brimstow/manifest.json: it is not a regular file.");
    try {
        Vault::open(temp.path("V"));
        ADD_FAILURE() << "opened";
    } catch (const std::exception& error) {
        EXPECT_EQ(errorText(error), refusal);
    }
    EXPECT_EQ(temp.entries("V"), QStringList {".brimstow"});
    EXPECT_EQ(temp.entries("V/.brimstow"), QStringList {"manifest.json"});
    EXPECT_TRUE(temp.entries("V/.brimstow/manifest.json").isEmpty());
}

// What the picker shows for a manifest it will not use, the same text opening fails with: the
// reason first, the path last, where a cut-short line loses the least; the format is read before
// the rest, so a newer format whose other fields changed is still told as newer.
TEST(Vault, ManifestRefusalsGiveTheReasonBeforeThePath)
{
    const QString newer = "This folder holds a vault from a newer version of Brimstow.";
    struct Case {
        const char* name;
        std::optional<QByteArray> manifest;
        bool isVault;
        QString start; // the whole text, or its start when `end` is given
        QString end;   // %1 the temporary folder
    };
    const Case cases[] = {
        {"none", std::nullopt, false, "", ""},
        {"usable", R"({"format": 6, "generation": 2})", true, "", ""},
        {"newer", R"({"format": 7, "generation": 2})", false, newer, ""},
        {"newer without the other fields", R"({"format": 7})", false, newer, ""},
        {"newer with fields of other types", R"({"format": 9, "generation": "many"})", false, newer, ""},
        {"older", R"({"format": 5, "generation": 3})", false,
         "The vault manifest has format 5, which this version of Brimstow does not read. It is left unchanged at ",
         "%1/V/.brimstow/manifest.json."},
        {"damaged", "{\"format\": 6, \"gener", false,
         "The vault manifest cannot be decoded: ", " It is left unchanged at %1/V/.brimstow/manifest.json."},
        {"no format", R"({"generation": 3})", false,
         "The vault manifest cannot be decoded: ", "%1/V/.brimstow/manifest.json."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        if (c.manifest)
            temp.make("V/.brimstow/manifest.json", *c.manifest);
        else
            temp.folder("V");
        const Vault::ManifestStatus status = Vault::manifestStatus(temp.path("V"));
        EXPECT_EQ(status.isVault, c.isVault);
        EXPECT_EQ(status.isVault, Vault::isVault(temp.path("V")));
        const QString refusal = status.refusal;
        if (c.end.isEmpty()) {
            EXPECT_EQ(refusal, c.start);
        } else {
            EXPECT_TRUE(refusal.startsWith(c.start)) << refusal.toStdString();
            EXPECT_TRUE(refusal.endsWith(QString(c.end).replace("%1", temp.path()))) << refusal.toStdString();
        }
        if (refusal.isEmpty())
            continue;
        const auto failure = failureOf([&] { Vault::open(temp.path("V")); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message(), refusal);
        EXPECT_EQ(temp.read("V/.brimstow/manifest.json"), *c.manifest);
    }
}

TEST(Vault, AManifestLinkedToAFileOutsideIsNotFollowed)
{
    TempFolder temp;
    const QString outside = temp.make("outside.json", R"({"format": 6, "generation": 4})");
    temp.link(outside, "V/.brimstow/manifest.json");
    EXPECT_FALSE(Vault::isVault(temp.path("V")));
    EXPECT_THROW(Vault::open(temp.path("V")), std::exception);
    EXPECT_EQ(temp.read("outside.json"), R"({"format": 6, "generation": 4})");

    TempFolder other;
    other.folder("elsewhere");
    other.link(other.path("elsewhere"), "V/.brimstow");
    EXPECT_THROW(Vault::open(other.path("V")), std::exception);
    EXPECT_TRUE(other.entries("elsewhere").isEmpty());
}

TEST(Vault, CheckFolderKeepsVaultsAwayFromTheAppData)
{
    TempFolder temp;
    const QString support = temp.folder("home/.local/share/Brimstow");
    const QString caches = temp.path("home/.cache/Brimstow"); // missing on disk: only support counts
    temp.link(support + "/Copies", "pointer");
    temp.folder("home/.local/share/Brimstow/Copies");
    const QStringList data {support, caches};

    const QString refused[] = {support,     support + "/Copies/x", temp.path("home"),
                               temp.path(), temp.path("pointer"),  support + "/../Brimstow/new"};
    for (const QString& folder : refused) {
        SCOPED_TRACE(folder.toStdString());
        const auto failure = failureOf([&] { Vault::checkFolder(folder, data); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), Kind::insideAppData);
        EXPECT_EQ(failure->message(), "Brimstow's own data: " + QDir::cleanPath(folder) + " is inside or holds it.");
    }
    EXPECT_FALSE(failureOf([&] { Vault::checkFolder(temp.path("home/Pictures/Vault"), data); }));
    EXPECT_FALSE(failureOf([&] { Vault::checkFolder(temp.path("home/.cache"), data); }));
}

TEST(Vault, CheckFolderRefusesAFolderInsideAVault)
{
    TempFolder temp;
    temp.make("Outer/.brimstow/manifest.json", "damaged"); // only its existence counts
    temp.make("Outer/Inner/.brimstow/manifest.json", blankManifest);
    temp.folder("Outer/Inner/2024");
    temp.link(temp.path("Outer/Inner/2024"), "shortcut");

    const auto nearest = failureOf([&] { Vault::checkFolder(temp.path("Outer/Inner/2024/new"), {}); });
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->kind(), Kind::insideVault);
    EXPECT_EQ(nearest->message(),
              "Inside another vault: " + temp.path("Outer/Inner/2024/new") + " is inside the vault at "
                  + temp.path("Outer/Inner") + ".");

    const auto linked = failureOf([&] { Vault::checkFolder(temp.path("shortcut"), {}); });
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->message(),
              "Inside another vault: " + temp.path("shortcut") + " is inside the vault at " + temp.path("Outer/Inner")
                  + ".");

    // The vault folder itself, and vaults below the chosen folder, are no reason to refuse.
    EXPECT_FALSE(failureOf([&] { Vault::checkFolder(temp.path("Outer"), {}); }));
    EXPECT_FALSE(failureOf([&] { Vault::checkFolder(temp.path(), {}); }));
}

// The search for a vault below a folder finds the nearest level first and keeps to its bounds:
// the depth, the count of folders looked at, hidden folders and symbolic links left out.
TEST(Vault, VaultBelowFindsTheNearestVaultWithinItsBounds)
{
    TempFolder temp;
    temp.make("Holder/a/b/Deep/.brimstow/manifest.json", blankManifest);
    temp.make("Holder/z/Near/.brimstow/manifest.json", "damaged"); // only its existence counts
    temp.make("Hidden/.cache/Inner/.brimstow/manifest.json", blankManifest);
    temp.make("Far/a/b/c/Inner/.brimstow/manifest.json", blankManifest);
    temp.make("Wide/z/Inner/.brimstow/manifest.json", blankManifest);
    for (int index = 0; index < 5; ++index)
        temp.folder(QStringLiteral("Wide/a%1").arg(index));
    temp.link(temp.path("Holder/z"), "Linked/shortcut");
    temp.folder("Empty");

    struct Case {
        const char* folder;
        int depth;
        int count;
        std::optional<QString> found; // relative to the temporary folder
    };
    const Case cases[] = {
        {"Holder", 3, 100, "Holder/z/Near"},     // level by level: the nearer one first
        {"Holder/a", 2, 100, "Holder/a/b/Deep"}, // at the deepest level searched
        {"Holder/a", 1, 100, std::nullopt},      // one level too deep
        {"Far", 3, 100, std::nullopt},
        {"Far", 4, 100, "Far/a/b/c/Inner"},
        {"Hidden", 3, 100, std::nullopt},
        {"Linked", 3, 100, std::nullopt},
        {"Wide", 2, 7, "Wide/z/Inner"}, // six folders on the first level, then z's child
        {"Wide", 2, 6, std::nullopt},
        {"Empty", 3, 100, std::nullopt},
        {"Missing", 3, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " depth " + std::to_string(c.depth) + " count " + std::to_string(c.count));
        const std::optional<QString> found = Vault::vaultBelow(temp.path(c.folder), c.depth, c.count);
        EXPECT_EQ(found, c.found ? std::optional<QString>(temp.path(*c.found)) : std::nullopt);
    }
}

TEST(Vault, OpenRunsTheFolderCheckBeforeWriting)
{
    TempFolder temp;
    Vault::open(temp.path("Outer"));
    EXPECT_THROW(Vault::open(temp.path("Outer/Inner")), VaultFiles::Failure);
    EXPECT_FALSE(temp.exists("Outer/Inner"));

    // This computer's own data folders are the ones checked.
    QDir().mkpath(AppPaths::support());
    const auto own = failureOf([] { Vault::open(AppPaths::support() + "/Vault"); });
    ASSERT_TRUE(own);
    EXPECT_EQ(own->kind(), Kind::insideAppData);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::support() + "/Vault"));
}

TEST(Vault, ResolveTakesABookmarkPathOutsideTheTrashThenTheStoredPath)
{
    TempFolder temp;
    Vault::open(temp.path("Pictures/Vault"));
    Vault::open(temp.path(".Trash/Vault"));

    EXPECT_EQ(Vault::resolve(temp.path("Pictures/Vault").toUtf8(), temp.path("nothing")),
              Vault(temp.path("Pictures/Vault")));
    EXPECT_EQ(Vault::resolve(temp.path(".Trash/Vault").toUtf8(), temp.path("Pictures/Vault")),
              Vault(temp.path("Pictures/Vault")));
    // The stored path is not tested for the Trash.
    EXPECT_EQ(Vault::resolve(std::nullopt, temp.path(".Trash/Vault")), Vault(temp.path(".Trash/Vault")));
    EXPECT_EQ(Vault::resolve(QByteArray(), temp.path("Pictures")), std::nullopt);
    EXPECT_EQ(Vault::bookmark(temp.path("Pictures/Vault")), std::nullopt);
}

TEST(Vault, IsInTrashLooksForWholeTrashComponents)
{
    const std::pair<QString, bool> cases[] = {
        {"/Volumes/Disk/.Trashes/501/Vault", true},
        {"/Users/me/.Trash/Vault", true},
        {"/media/disk/.Trash-1000/files/Vault", true},
        {"/media/disk/.Trash/1000/files/Vault", true},
        {"/home/me/Trash/Vault", false},
        {"/home/me/.Trashy/Vault", false},
        {"/home/me/.Trash-bin/Vault", false},
        {"/home/me/my.Trash/Vault", false},
        {"/home/me/Pictures/Vault", false},
    };
    for (const auto& [path, inTrash] : cases)
        EXPECT_EQ(Vault::isInTrash(path), inTrash) << path.toStdString();
}

TEST(Vault, PrepareWritesAManifestOnlyWhereNoneIs)
{
    TempFolder temp;
    FolderLocation location(temp.path("share"));
    runTask([&] { return Vault::prepare(location); });
    EXPECT_EQ(temp.read("share/.brimstow/manifest.json"), blankManifest);
    EXPECT_EQ(runTask([&] { return Vault::readManifest(location); }), (Vault::Manifest {6, 0, std::nullopt}));

    temp.make("share/.brimstow/manifest.json", R"({"format":6,"generation":7})");
    runTask([&] { return Vault::prepare(location); });
    EXPECT_EQ(temp.read("share/.brimstow/manifest.json"), R"({"format":6,"generation":7})");

    temp.make("share/.brimstow/manifest.json", R"({"format":7,"generation":7})");
    EXPECT_THROW(runTask([&] { return Vault::prepare(location); }), VaultFiles::Failure);
    EXPECT_EQ(runTask([&] { return Vault::readManifest(location); }), std::nullopt);
    EXPECT_EQ(temp.read("share/.brimstow/manifest.json"), R"({"format":7,"generation":7})");
}

TEST(VaultCoder, DatesAreISO8601InUTCToTheSecond)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1772352900123, Qt::UTC); // 2026-03-01T08:15:00.123Z
    EXPECT_EQ(Vault::encoder().date(time), "2026-03-01T08:15:00Z");
    EXPECT_EQ(Vault::encoder().encode({{"b", 1}, {"a", {{"d", true}, {"c", nullptr}}}}),
              "{\n  \"a\": {\n    \"c\": null,\n    \"d\": true\n  },\n  \"b\": 1\n}");

    const auto decoded = [](const char* text) { return Vault::decoder().date(nlohmann::json {{"t", text}}, "t"); };
    EXPECT_EQ(decoded("2026-03-01T08:15:00Z"), QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC));
    EXPECT_EQ(decoded("2026-03-01T09:15:00+01:00"), QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC));
    for (const char* wrong : {"2026-03-01T08:15:00", "2026-03-01T08:15:00.5Z", "2026-02-30T08:15:00Z", "yesterday",
                              "12026-03-01T08:15:00Z", ""})
        EXPECT_THROW(decoded(wrong), ProtocolError) << wrong;
    EXPECT_THROW(Vault::decoder().date(nlohmann::json {{"t", 5}}, "t"), ProtocolError);
}

// Another writer makes the manifest while the vault is opened, after open found none: open must
// not replace it ("write only where none exists" exactly), whatever the order of the two.
TEST(Vault, OpenNeverReplacesAManifestMadeMeanwhile)
{
    TempFolder temp;
    const QByteArray theirs = Vault::Manifest {6, 7, QStringLiteral("theirs")}.encode();
    int replaced = 0;
    for (int round = 0; round < 200; ++round) {
        const QString folder = temp.path(QStringLiteral("V%1").arg(round));
        std::latch start(2);
        std::thread other([&] {
            start.arrive_and_wait();
            FolderLocation(folder).writeNow(theirs, Vault::markerFile);
        });
        start.arrive_and_wait();
        EXPECT_NO_THROW(Vault::open(folder));
        other.join();
        if (temp.read(QStringLiteral("V%1/.brimstow/manifest.json").arg(round)) != theirs)
            ++replaced;
    }
    EXPECT_EQ(replaced, 0);
}

TEST(Vault, FolderCreationFailuresSayWhy)
{
    TempFolder temp;
    temp.make("file", "a file where a folder would go");
    const QString inside = temp.path("file/V");
    const auto opened = failureOf([&] { Vault::open(inside); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->message(), "Cannot create " + inside + "/.brimstow: " + systemErrorText(ENOTDIR) + ".");
    const auto written = failureOf([&] { FolderLocation(inside).writeNow("x", Vault::markerFile); });
    ASSERT_TRUE(written);
    EXPECT_EQ(written->message(), "Cannot create the vault folder " + inside + ": " + systemErrorText(ENOTDIR) + ".");
    EXPECT_EQ(temp.read("file"), "a file where a folder would go");
}

// A vault folder chosen through a symbolic link (~/Pictures as a link) keeps the chosen path as
// its place, while its file operations get the resolved root, which they accept.
TEST(Vault, AVaultReachedThroughALinkWorksThroughItsRoot)
{
    TempFolder temp;
    temp.folder("disk/Pictures");
    temp.link(temp.path("disk/Pictures"), "home/Pictures");
    const QString chosen = temp.path("home/Pictures");

    const Vault vault = Vault::open(chosen);
    EXPECT_EQ(vault.url(), chosen);
    EXPECT_EQ(vault.root(), QFileInfo(temp.path("disk/Pictures")).canonicalFilePath());
    EXPECT_EQ(vault, Vault(chosen));
    EXPECT_TRUE(Vault::isVault(chosen));
    EXPECT_EQ(temp.read("disk/Pictures/.brimstow/manifest.json"), blankManifest);

    // The chosen path works too: the safe file operations resolve a vault folder that is a link.
    EXPECT_EQ(VaultFiles::presence("2024/a.jpg", vault.url()), VaultFiles::Presence::absent());

    FolderLocation location(vault.root());
    location.writeNow("a", "2024/a.jpg");
    location.writeNow("b", "2024/b.jpg");
    EXPECT_EQ(location.readNow("2024/a.jpg"), QByteArray("a"));
    EXPECT_EQ(VaultFiles::fileURL("2024/a.jpg", vault.root()), vault.root() + "/2024/a.jpg");

    FreedesktopTrash trash(temp.path("data/Trash"));
    LocalStore store(vault, trash);
    EXPECT_EQ(runTask([&] { return store.presence("2024/a.jpg"); }), VaultFiles::Presence::present(1));
    EXPECT_EQ(runTask([&] { return store.trash("2024/a.jpg"); }), VaultFiles::Disposal::trashed());
    runTask([&] { return store.deleteFile("2024/b.jpg"); });
    EXPECT_TRUE(temp.entries("disk/Pictures/2024").isEmpty());
    EXPECT_EQ(temp.entries("data/Trash/files"), QStringList {"a.jpg"});
    EXPECT_TRUE(runTask([&] { return store.hasVault(); }));
}

namespace {

QCoro::Task<bool> never()
{
    co_return false;
}

// A camera whose file holds these bytes.
QCoro::Task<uint64_t> served(QByteArray bytes, uint64_t offset, uint32_t count, PTPSession::DataSink sink)
{
    sink(QByteArrayView(bytes).sliced(qsizetype(offset), qsizetype(count)));
    co_return uint64_t(count);
}

} // namespace

// Each file operation given the vault's chosen path, a link, works in the folder it leads to: a
// download, a rating, a summary and a move to the Trash.
TEST(Vault, TheFileOperationsTakeTheChosenPathOfALinkedVault)
{
    TempFolder temp;
    temp.folder("disk/Pictures");
    temp.link(temp.path("disk/Pictures"), "home/Pictures");
    const QString chosen = Vault::open(temp.path("home/Pictures")).url();

    const QString original = temp.path("DSC00001.JPG");
    ASSERT_TRUE(fixture::writeJpeg(original, fixture::picture(40, 30)));
    fixture::tagExif(original, {{"Exif.Image.Model", "ILCE-7C"}});
    const QByteArray photo = *temp.read("DSC00001.JPG");
    CameraDownload::ChunkReader read = [photo](uint64_t offset, uint32_t count, PTPSession::DataSink sink) {
        return served(photo, offset, count, std::move(sink));
    };
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    EXPECT_EQ(runTask([&] {
                  return CameraDownload::downloadWithReader(chosen, "CAM/DSC00001.JPG", uint64_t(photo.size()),
                                                            QStringLiteral("DSC00001.JPG 7"), {}, "DSC00001.JPG", 4096,
                                                            {}, std::move(shouldYield), std::move(read));
              }),
              chosen + "/CAM/DSC00001.JPG");
    EXPECT_EQ(temp.read("disk/Pictures/CAM/DSC00001.JPG"), photo);

    XMPSidecar::writeRating(4, "CAM/DSC00001.JPG", chosen);
    EXPECT_EQ(temp.read("disk/Pictures/CAM/DSC00001.xmp"), XMPSidecar::applyRating(4, std::nullopt));

    const std::optional<ShotInfo> info = readShotInfo("CAM/DSC00001.JPG", chosen);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "ILCE-7C");

    FreedesktopTrash trash(temp.path("data/Trash"));
    EXPECT_EQ(VaultFiles::trash("CAM/DSC00001.JPG", chosen, trash), VaultFiles::Disposal::trashed());
    EXPECT_EQ(temp.entries("data/Trash/files"), QStringList {"DSC00001.JPG"});
    EXPECT_EQ(temp.entries("disk/Pictures/CAM"), QStringList {"DSC00001.xmp"});
}

// Writers killed halfway leave their temporary files in ".brimstow". Opening the vault (or
// finding it again) removes this computer's that are older than ten minutes, and nothing else.
TEST(Vault, OpeningRemovesOnlyThisComputersStaleTemporaries)
{
    TempFolder temp;
    const QString vault = temp.path("V");
    Vault::open(vault);
    const QString mine = VaultLease::computerID();
    const QString other = QStringLiteral("9F8E7D6C-0000-4000-8000-000000000001");
    const QString uuid = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    static const QRegularExpression shape(
        "^manifest\\.json\\.([^.]+)\\.[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.tmp$");
    const QRegularExpressionMatch named = shape.match(FolderLocation::temporaryName("manifest.json"));
    ASSERT_TRUE(named.hasMatch());
    EXPECT_EQ(named.captured(1), mine);

    const struct {
        QString path;
        int minutes; // since it was last written
        bool removed;
    } cases[] = {
        {".brimstow/manifest.json." + mine + "." + uuid + ".tmp", 11, true},
        {".brimstow/thumbs/1.pack." + mine + "." + uuid + ".tmp", 60, true},
        {".brimstow/lease.json." + mine + "." + uuid + ".tmp", 9, false},               // may be written still
        {".brimstow/lease.json." + other + "." + uuid + ".tmp", 60, false},             // another computer's
        {".brimstow/library-1.sqlite." + uuid + ".tmp", 60, false},                     // names no computer
        {".brimstow/manifest.json." + mine + ".tmp", 60, false},                        // no UUID
        {".brimstow/manifest.json." + mine + "." + uuid.toLower() + ".tmp", 60, false}, // not one made here
        {".brimstow/manifest.json." + mine + "." + uuid + ".tmp.keep", 60, false},
        {"2024/DSC00001.JPG." + mine + "." + uuid + ".tmp", 60, false}, // not the vault's own
    };
    const auto age = [&](const QString& path, int minutes) {
        const timespec times[2] = {{QDateTime::currentSecsSinceEpoch() - minutes * 60, 0},
                                   {QDateTime::currentSecsSinceEpoch() - minutes * 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    const auto plant = [&] {
        for (const auto& c : cases)
            age(temp.make("V/" + c.path, "half"), c.minutes);
        // Only regular files go: a folder and a link named like a leftover stay.
        temp.folder("V/.brimstow/folder." + mine + "." + uuid + ".tmp");
        age(temp.path("V/.brimstow/folder." + mine + "." + uuid + ".tmp"), 60);
        if (!temp.exists("V/.brimstow/link." + mine + "." + uuid + ".tmp"))
            temp.link(temp.path("V/2024"), "V/.brimstow/link." + mine + "." + uuid + ".tmp");
        age(temp.path("V/.brimstow/link." + mine + "." + uuid + ".tmp"), 60);
    };
    const auto check = [&] {
        for (const auto& c : cases)
            EXPECT_EQ(temp.exists("V/" + c.path), !c.removed) << c.path.toStdString();
        EXPECT_TRUE(temp.exists("V/.brimstow/folder." + mine + "." + uuid + ".tmp"));
        EXPECT_TRUE(temp.exists("V/.brimstow/link." + mine + "." + uuid + ".tmp"));
        EXPECT_TRUE(Vault::isVault(vault));
    };

    plant();
    Vault::open(vault);
    check();
    plant();
    EXPECT_EQ(Vault::resolve(std::nullopt, vault), Vault(vault));
    check();
}

// A write that found a folder at its file's name moved it aside with what it holds. Opening the
// vault removes such folders a day after they were moved aside, and nothing else named alike.
TEST(Vault, OpeningRemovesFoldersMovedAsideADayAgo)
{
    TempFolder temp;
    const QString vault = temp.path("V");
    Vault::open(vault);
    const auto age = [&](const QString& relative, int hours) {
        const qint64 then = QDateTime::currentSecsSinceEpoch() - qint64(hours) * 3600;
        const timespec times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(temp.path(relative)).constData(), times, 0), 0);
    };

    // A folder last changed long ago is moved aside now: its day starts then.
    temp.make("V/.brimstow/lease.json/kept", "kept");
    age("V/.brimstow/lease.json", 48);
    FolderLocation(vault).writeNow("lease", ".brimstow/lease.json");
    const QStringList aside = temp.entries("V/.brimstow").filter(".aside");
    ASSERT_EQ(aside.size(), 1);
    Vault::open(vault);
    EXPECT_EQ(temp.read("V/.brimstow/" + aside[0] + "/kept"), "kept");

    const QString uuid = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    const struct {
        QString path;
        int hours; // since it was moved aside
        bool folder;
        bool removed;
    } cases[] = {
        {".brimstow/" + aside[0], 25, true, true},
        {".brimstow/thumbs/1.pack." + uuid + ".aside", 25, true, true},
        {".brimstow/manifest.json." + uuid + ".aside", 23, true, false}, // not a day yet
        {".brimstow/manifest.json." + uuid + ".aside.keep", 25, true, false},
        {".brimstow/state." + uuid.toLower() + ".aside", 25, true, false}, // not one made here
        {".brimstow/" + uuid + ".aside", 25, true, false},                 // names nothing
        {".brimstow/file." + uuid + ".aside", 25, false, false},           // a file, not a folder
        {"2024/DSC00001.JPG." + uuid + ".aside", 25, true, false},         // not the vault's own
    };
    for (const auto& c : cases) {
        if (c.folder)
            temp.make("V/" + c.path + "/inner/x", "x");
        else
            temp.make("V/" + c.path, "x");
        age("V/" + c.path, c.hours);
    }
    const QString said = QString::fromUtf8(testsupport::standardOutputOf([&] { Vault::open(vault); }));
    for (const auto& c : cases) {
        EXPECT_EQ(temp.exists("V/" + c.path), !c.removed) << c.path.toStdString();
        // One line for each folder removed.
        EXPECT_EQ(said.count("Removed " + c.path + ", a folder kept aside for more than a day.\n"), c.removed ? 1 : 0)
            << said.toStdString();
    }
    EXPECT_EQ(temp.read("V/.brimstow/lease.json"), "lease");
}
