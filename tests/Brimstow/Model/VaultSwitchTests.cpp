/*
 * Drives the model through changes of its vault and through the work that hangs on the open
 * session: the hooks, the minute ticker and the cleanup of unfinished downloads. Most tests use a
 * fake archive that writes its calls to a shared journal, which lets them compare the order of
 * steps as well as the result; one runs real sessions over real folders. A switch makes the new
 * session and saves its place before it leaves the old one, so a failed save must change neither.
 * Tests wait for asynchronous work to end before they read the outcome.
 */
#include "ModelFakes.h"

#include "Brimstow/Values/UserError.h"
#include "Brimstow/VaultSession/ArchiveSession.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <utime.h>

using namespace modeltest;
using app::AppModel;
using kit::AppDatabase;

namespace {

// Lets 50 ms pass with the event loop running, for tests which show that something does not
// happen. Where something is expected, waiting for the condition itself is quicker and does not
// depend on a guessed time.
void settle()
{
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(50)); };
    runTask(wait);
}

// The journal from the first line that starts with `from`.
QStringList since(const Journal& journal, const QString& from)
{
    // With no matching line the search ends at cend() and the result is empty.
    const auto start =
        std::find_if(journal->cbegin(), journal->cend(), [&](const QString& line) { return line.startsWith(from); });
    return QStringList(start, journal->cend());
}

// Runs the switch to its end. An exception from it comes out of this call, which the tests with a
// failing save rely on.
void switchTo(AppModel& model, AppDatabase::Place place)
{
    runTask([&] { return model.attachVaultPlace(place); });
}

// Two real folder vaults beside the model's world.
struct SwitchWorld {
    ModelWorld world;
    QString first;
    QString second;
    // Declared after the world, so the model is destroyed while the database and journal it uses
    // still exist.
    std::unique_ptr<AppModel> model;

    SwitchWorld()
    {
        first = world.dir.filePath("first");
        second = world.dir.filePath("second");
        QDir().mkpath(first);
        QDir().mkpath(second);
        // Without a ready vault in the world, the model opens the one saved in the database, so
        // the place must be stored before the model is made.
        world.withVault = false;
        world.appDatabase->saveVault(AppDatabase::Folder {first, {}, {}});
        model = world.make();
    }
    // The cast holds as long as the world's services make fake archives. With no vault open the
    // result is null.
    FakeArchive* vault() const { return static_cast<FakeArchive*>(model->vault()); }
    std::optional<AppDatabase::Place> saved() const { return world.appDatabase->loadVault(); }
};

} // namespace

TEST(VaultSwitch, TheNewSessionReplacesTheOldInOrder)
{
    SwitchWorld w;
    FakeArchive* old = w.vault();
    ASSERT_NE(old, nullptr);
    // These belong to the old vault's shots and must be gone after the switch, or they would be
    // taken for the state of the new one.
    w.model->setDamaged({1});
    w.model->setFetched({{2, {kit::Version::raw}}});
    w.model->setMakingThumbnails(true);
    // Drops the lines written when the first vault was opened.
    w.world.journal->clear();

    switchTo(*w.model, AppDatabase::Folder {w.second, {}, {}});
    // The old pointer may dangle by now and is merely compared. The new archive is made while the
    // old one still exists, so the two cannot share an address.
    EXPECT_NE(old, w.vault());
    // The new archive comes first, and the old session is left after that. The search for the
    // vault is last, when the hooks and the rest already serve the new session. A step that moves
    // fails here even if the end state is the same.
    EXPECT_EQ(*w.world.journal,
              (QStringList {"archive", "vault 离开", "vault hooks", "channels 停下当前", "global 提示作废",
                            "cloud 重新开始", "global 可用", "vault 找"}));
    EXPECT_EQ(w.saved(), (AppDatabase::Place(AppDatabase::Folder {w.second, {}, {}})));
    EXPECT_TRUE(w.model->state().damaged.isEmpty());
    EXPECT_TRUE(w.model->state().fetched.isEmpty());
    EXPECT_FALSE(w.model->makingThumbnails());
}

TEST(VaultSwitch, AFailingSaveLeavesTheOpenSessionInUseAndNotLeft)
{
    SwitchWorld w;
    FakeArchive* old = w.vault();
    w.world.journal->clear();
    // A read-only database makes the save throw in the middle of the switch.
    w.world.appDatabase->sql().setReadOnly(true);
    EXPECT_ANY_THROW(switchTo(*w.model, AppDatabase::Folder {w.second, {}, {}}));
    w.world.appDatabase->sql().setReadOnly(false);
    EXPECT_EQ(w.vault(), old);
    // The new archive had been made, but nothing after it ran: the old session was not told to
    // leave.
    EXPECT_EQ(*w.world.journal, QStringList {"archive"});
    EXPECT_EQ(w.saved(), (AppDatabase::Place(AppDatabase::Folder {w.first, {}, {}})));
}

TEST(VaultSwitch, ChoosingTheOpenVaultKeepsItsSessionAndLooksAgain)
{
    SwitchWorld w;
    FakeArchive* open = w.vault();
    w.world.journal->clear();
    // The same folder, spelt with a final "/": one working copy, so one session, which takes the
    // new remount address.
    const AppDatabase::Place again = AppDatabase::Folder {w.first + "/", {}, QUrl("smb://nas.local/photos")};
    switchTo(*w.model, again);
    EXPECT_EQ(w.vault(), open);
    // There is no "archive" line, so no second session was made even for a moment.
    EXPECT_EQ(*w.world.journal, QStringList {"vault 找"});
    // The open session and the database both take the new spelling and address, not just one of
    // them.
    EXPECT_EQ(w.vault()->place(), again);
    EXPECT_EQ(w.saved(), again);
}

namespace {

// The real session over a folder vault; its working copy is opened off the main thread, where
// opening may block.
QCoro::Task<std::unique_ptr<app::Archive>> realSession(QString copies, AppDatabase::Place place,
                                                       std::shared_ptr<AppDatabase> appDatabase)
{
    // Captures copies, because it runs on another thread and the place is still needed for the
    // session afterwards.
    auto open = [place, copies] { return app::ArchiveSession::openLibrary(place, copies); };
    std::shared_ptr<kit::VaultLibrary> library = co_await kit::offMain(std::move(open));
    app::ArchiveServices services;
    services.holder = {QStringLiteral("holder-model"), QStringLiteral("model")};
    // The place is moved from only now, after the library has been opened with its own copy.
    co_return std::make_unique<app::ArchiveSession>(std::move(place), std::move(library), std::move(appDatabase),
                                                    std::move(services));
}

} // namespace

TEST(VaultSwitch, RealSessionsGoFromOneFolderVaultToAnotherAndBack)
{
    ModelWorld world;
    world.withVault = false;
    const QString first = world.dir.filePath("first");
    const QString second = world.dir.filePath("second");
    for (const QString& folder : {first, second})
        kit::Vault::open(folder);
    world.appDatabase->saveVault(AppDatabase::Folder {first, {}, {}});
    app::AppServices services = world.services();
    const QString copies = world.dir.filePath("copies");
    // The directory is captured by value, as this function moves into the model together with the
    // services.
    services.makeArchive = [copies](AppDatabase::Place place, std::shared_ptr<AppDatabase> appDatabase) {
        return realSession(copies, std::move(place), std::move(appDatabase));
    };
    auto model = runTask([&] { return AppModel::make(std::move(services)); });
    ASSERT_NE(model->vault(), nullptr);
    EXPECT_EQ(model->vault()->place(), (AppDatabase::Place(AppDatabase::Folder {first, {}, {}})));

    // The first vault is open at the start, so going to the second and then back makes every pass
    // a real change.
    for (const QString& folder : {second, first}) {
        const uint64_t before = model->vaultSession();
        switchTo(*model, AppDatabase::Folder {folder, {}, {}});
        ASSERT_TRUE(testsupport::waitUntil([&] { return model->vaultSession() > before && model->vault(); }));
        ASSERT_NE(model->vault(), nullptr);
        // One switch counts as exactly one new session; a higher number would mean that the vault
        // was opened twice.
        EXPECT_EQ(model->vaultSession(), before + 1);
        EXPECT_EQ(model->vault()->place(), (AppDatabase::Place(AppDatabase::Folder {folder, {}, {}})));
        EXPECT_TRUE(model->vault()->library());
        EXPECT_EQ(world.appDatabase->loadVault(), (AppDatabase::Place(AppDatabase::Folder {folder, {}, {}})));
    }

    // A save that fails leaves the real session in use.
    app::Archive* open = model->vault();
    // The same rule as with the fake archive: the save comes before the old session is given up.
    world.appDatabase->sql().setReadOnly(true);
    EXPECT_ANY_THROW(switchTo(*model, AppDatabase::Folder {second, {}, {}}));
    world.appDatabase->sql().setReadOnly(false);
    EXPECT_EQ(model->vault(), open);
    EXPECT_EQ(model->vault()->place(), (AppDatabase::Place(AppDatabase::Folder {first, {}, {}})));
}

TEST(VaultSwitch, WithoutAnOpenSessionNothingIsLeft)
{
    ModelWorld world;
    world.withVault = false;
    auto model = world.make();
    ASSERT_EQ(model->vault(), nullptr);
    world.journal->clear();
    switchTo(*model, AppDatabase::Folder {world.dir.filePath("v"), {}, {}});
    ASSERT_NE(model->vault(), nullptr);
    // There is no old session to leave, yet the search for the new vault still ends the sequence.
    EXPECT_FALSE(world.journal->contains("vault 离开"));
    EXPECT_EQ(world.journal->last(), "vault 找");
}

TEST(VaultSwitch, UsingAFolderMakesItAVaultAndAFailureIsShown)
{
    SwitchWorld w;
    QSignalSpy shown(w.model.get(), &AppModel::errorShown);
    runTask([&] { return w.model->useVaultFolderTask(w.second); });
    // The folder was an empty directory until now; using it has made it a vault.
    EXPECT_TRUE(kit::Vault::isVault(w.second));
    EXPECT_EQ(w.saved(), (AppDatabase::Place(AppDatabase::Folder {w.second, {}, {}})));
    EXPECT_EQ(std::get<AppDatabase::Folder>(w.vault()->place()).path, w.second);
    EXPECT_EQ(shown.count(), 0);

    // A folder inside a vault may hold none: the error is shown and nothing changes.
    const QString inside = w.second + "/.brimstow";
    // Kept to show below that the failed choice did not replace the session.
    FakeArchive* open = w.vault();
    const QByteArray said =
        testsupport::standardOutputOf([&] { runTask([&] { return w.model->useVaultFolderTask(inside); }); });
    EXPECT_TRUE(said.contains("Error shown to the user: ")) << said.toStdString();
    ASSERT_EQ(shown.count(), 1);
    // The user reads the short sentence of the error's kind; the log keeps its description.
    EXPECT_EQ(shown[0][0].toString(),
              "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.");
    EXPECT_FALSE(said.contains(shown[0][0].toString().toUtf8())) << said.toStdString();
    EXPECT_EQ(w.vault(), open);
}

namespace {

// The share wizard at its last step.
struct Wizard : app::CloudSetup {
    // The defaults describe a choice that can be carried out, so a test changes just the one field
    // it is about.
    std::optional<Kind> kind = Kind::empty;
    kit::RemoteConfig config {"smb", "nas.local", "photos", "Vault", "anna"};
    QString password;
    double gigabytes = 1.9;
    // What the wizard's view is told, in order.
    QList<bool> savingSteps;

    Wizard()
    {
        // Notes the state at every notification, so a failed attempt leaves true, then false. The
        // observer holds this object's address, so the wizard must stay where it was made.
        observeSaving([this] { savingSteps.append(saving()); });
    }
    void cancelBrowser() override {}
    std::optional<Kind> chosenKind() const override { return kind; }
    kit::RemoteConfig remoteConfig() const override { return config; }
    QString passwordToUse() const override { return password; }
    double cacheGB() const override { return gigabytes; }
};

struct ShareWorld : SwitchWorld {
    kit::FakeSecretStore secrets;
    QString share;
    Wizard* wizard = nullptr;
    bool shareFails = false;

    // A static function with the world as an argument: arguments live in the coroutine's own
    // frame, while a lambda coroutine would reach its captures through a lambda object that may be
    // gone.
    static QCoro::Task<std::shared_ptr<kit::VaultLocation>> openShare(ShareWorld* world, kit::RemoteConfig,
                                                                      QString password)
    {
        // Written before the failure is thrown, so the journal shows a failed attempt too.
        world->world.journal->append("share opened with \"" + password + "\"");
        if (world->shareFails)
            throw app::UserError("The share did not answer.");
        co_return std::make_shared<kit::FolderLocation>(world->share);
    }

    ShareWorld()
    {
        share = world.dir.filePath("share");
        QDir().mkpath(share);
        // The model is made again with the share's services.
        model.reset();
        app::AppServices services = world.services();
        services.openShare = [this](kit::RemoteConfig config, QString password) {
            return openShare(this, std::move(config), std::move(password));
        };
        // The return type must be spelt out: a deduced one would drop the reference and try to
        // copy the store.
        services.secrets = [this]() -> kit::SecretStore& { return secrets; };
        model = runTask([&] { return AppModel::make(std::move(services)); });
        auto made = std::make_unique<Wizard>();
        // The model owns the wizard from here on. This pointer must not be followed once the model
        // has closed it.
        wizard = made.get();
        model->setCloudSetup(std::move(made));
    }
};

} // namespace

TEST(CloudVault, AChosenShareBecomesTheVaultWithItsPasswordAndCache)
{
    ShareWorld w;
    w.model->useCloudVault();
    // Saving is on as soon as the call returns, although the work is still going on.
    EXPECT_TRUE(w.wizard->saving());
    // The choice ends by closing the wizard.
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.model->cloudSetup() == nullptr; }));
    EXPECT_TRUE(kit::Vault::isVault(w.share));
    // No typed and no saved password: the empty text is stored.
    EXPECT_TRUE(w.world.journal->contains("share opened with \"\""));
    // The entry is named by scheme, user and host, without the share or its path. Its status is
    // checked as well, because an empty secret that was found differs from no entry.
    EXPECT_EQ(w.secrets.read("smb://anna@nas.local").status, kit::SecretStore::Status::found);
    EXPECT_EQ(w.secrets.read("smb://anna@nas.local").secret, "");
    // 1.9 GB is 1 GB of cache.
    const auto place = w.saved();
    // Checked first, since std::get throws if the place is of another kind.
    ASSERT_TRUE(place && std::holds_alternative<AppDatabase::Cloud>(*place));
    // The fraction is cut off, not rounded: 1.9 becomes 1, times 2 to the 30th, which is
    // 1,073,741,824 bytes. Rounding would give twice that.
    EXPECT_EQ(std::get<AppDatabase::Cloud>(*place).cacheLimit, uint64_t(1) << 30);
    EXPECT_EQ(w.model->cloudSetup(), nullptr);
}

TEST(CloudVault, AFailureIsShownAndTheWizardStaysOpen)
{
    ShareWorld w;
    w.shareFails = true;
    QSignalSpy shown(w.model.get(), &AppModel::errorShown);
    w.model->useCloudVault();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown.count() > 0; }));
    // A second error must not follow: only time can show it stays away.
    settle();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].toString(), "The share did not answer.");
    EXPECT_EQ(w.model->cloudSetup(), w.wizard);
    // Saving went on and off again once, so the wizard can be used for another try.
    EXPECT_EQ(w.wizard->savingSteps, (QList<bool> {true, false}));
    EXPECT_TRUE(std::holds_alternative<AppDatabase::Folder>(*w.saved()));
}

TEST(CloudVault, AKeyringThatRefusesThePasswordStopsTheSwitch)
{
    ShareWorld w;
    // A locked store refuses the write, and the switch must stop there rather than save a share
    // whose password is not kept.
    w.secrets.locked = true;
    QSignalSpy shown(w.model.get(), &AppModel::errorShown);
    const QByteArray said = testsupport::standardOutputOf([&] {
        w.model->useCloudVault();
        // A failed assertion leaves just this lambda, not the test, so the count is asserted again
        // after it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown.count() > 0; }));
        // A second error must not follow: only time can show it stays away.
        settle();
    });
    ASSERT_EQ(shown.count(), 1);
    // The user reads the keychain's sentence; the log keeps the keyring's own code.
    EXPECT_EQ(shown[0][0].toString(), "The password could not be saved in the keyring.");
    // The text stops at the bracket, so the code that follows is not pinned.
    EXPECT_TRUE(said.contains("Error shown to the user: Cannot save the remote's password (")) << said.toStdString();
    EXPECT_TRUE(std::holds_alternative<AppDatabase::Folder>(*w.saved()));
    EXPECT_FALSE(w.wizard->saving());
}

TEST(CloudVault, AnUnknownDestinationOrAnImpossibleCacheDoesNothing)
{
    ShareWorld w;
    for (std::optional<app::CloudSetup::Kind> kind :
         {std::optional(app::CloudSetup::Kind::unknown), std::optional<app::CloudSetup::Kind>()}) {
        w.wizard->kind = kind;
        w.model->useCloudVault();
        // Nothing to wait for: nothing may be saved.
        settle();
        // An empty list means that saving did not begin at all, not even briefly.
        EXPECT_TRUE(w.wizard->savingSteps.isEmpty());
    }
    // A destination that is accepted, so the cache size is the one thing wrong from here on.
    w.wizard->kind = app::CloudSetup::Kind::other;
    QSignalSpy shown(w.model.get(), &AppModel::errorShown);
    // A negative size, one that compares false with every bound, and one far too large: 64 bits of
    // bytes hold about 1.7e10 GB. Converting such values to an unsigned integer is undefined in
    // C++, so they must be refused beforehand.
    for (double gigabytes : {-1.0, std::nan(""), 1e30}) {
        w.wizard->gigabytes = gigabytes;
        // Taken anew in every round, so that the wait ends with this round's error and not with an
        // earlier one.
        const qsizetype before = shown.count();
        w.model->useCloudVault();
        EXPECT_TRUE(testsupport::waitUntil([&] { return shown.count() > before; })) << gigabytes;
    }
    EXPECT_EQ(shown.count(), 3);
    // The size is refused before the share is opened, so the journal has no attempt.
    EXPECT_FALSE(w.world.journal->contains("share opened with \"\""));
}

TEST(VaultHooks, TheFirstCameraOfAKeyGivesItsFolder)
{
    ModelWorld world;
    kit::CameraList list;
    // "0042" and "42" make the same key, "42", because leading zeros do not count. The first
    // camera in the list gives that key its folder. The third has no folder and gets no entry.
    list.cameras = {pairedCamera(QUuid::createUuid(), "ILCE-7M4", "0042", std::nullopt, QStringLiteral("First")),
                    pairedCamera(QUuid::createUuid(), "ILCE-7M4", "42", std::nullopt, QStringLiteral("Second")),
                    pairedCamera(QUuid::createUuid(), "ZV-E10", "77")};
    world.cameras = list;
    auto model = world.make();
    EXPECT_EQ(world.archive->hooks.cameraFolders(), (QHash<QString, QString> {{"42", "First"}}));
}

TEST(MinuteTicker, WakesTheVaultEachMinuteAndWritesBackEveryFifth)
{
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    ModelWorld world;
    auto model = world.make();
    world.journal->clear();
    // One second short of five minutes: the ticks at 60, 120, 180 and 240 seconds have passed.
    clock.advance(std::chrono::seconds(299));
    EXPECT_EQ(world.journal->count("vault wake"), 4);
    EXPECT_FALSE(world.journal->contains("vault 写回"));
    clock.advance(std::chrono::seconds(1));
    // Skips the four wakes already counted. The tick at 300 seconds wakes the vault first and then
    // writes back.
    EXPECT_EQ(since(world.journal, "vault wake").mid(4), (QStringList {"vault wake", "vault 写回"}));

    // A tick without a vault posts nothing but counts: the next write-back is at the tenth.
    std::unique_ptr<app::Archive> none;
    model->setVault(std::move(none));
    // Ticks six to nine pass without a vault.
    clock.advance(std::chrono::seconds(240));
    world.journal->clear();
    switchTo(*model, AppDatabase::Folder {world.dir.filePath("v"), {}, {}});
    // Removes the lines of the switch itself, so that the tenth tick stands alone.
    world.journal->clear();
    clock.advance(std::chrono::seconds(60));
    EXPECT_EQ(*world.journal, (QStringList {"vault wake", "vault 写回"}));
}

namespace {

// In seconds, like the ages and file times below.
constexpr int64_t day = 86'400;

// A side file of an unfinished download at `path` below the vault, last modified `age` seconds
// before the model was made, with or without the source mark.
void sideFile(const QString& vault, const QString& path, int64_t age, bool marked, const QDateTime& launched)
{
    const QString file = vault + "/" + path;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    // The assertion returns from this function only, so a test goes on after a failure here and
    // reports it at the end.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("partial");
    // Closed before the time is set, because a later flush of the buffer would set the
    // modification time to now.
    out.close();
    if (marked) {
        // The mark is an extended attribute of the file, so the file system of the temporary
        // directory has to support those. The length 5 leaves out the closing zero byte.
        ASSERT_EQ(::setxattr(QFile::encodeName(file).constData(), "user.app.brimstow.source", "x 1 2", 5, 0), 0);
    }
    // Counted back from the launch, not from now. A negative age lies after it: -60 means one
    // minute later.
    const int64_t when = launched.toSecsSinceEpoch() - age;
    const struct utimbuf times {
        when, when
    };
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
}

} // namespace

TEST(LaunchCleanup, RemovesAbandonedDownloadsAtEveryDownloadFolderOfTheVault)
{
    ModelWorld world;
    kit::CameraList list;
    list.cameras = {pairedCamera(QUuid::createUuid(), "ILCE-7M4", "42", std::nullopt, QStringLiteral("A7"))};
    world.cameras = list;
    auto model = world.make();
    const QString vault = world.dir.filePath("vault");
    world.archive->folder = vault;
    const QDateTime launched = model->state().launched;

    // OTHER is the folder of a camera no longer paired.
    const QStringList gone {"DCIM/100MSDCF/OLD.ARW.brimstow-part", "PRIVATE/M4ROOT/CLIP/BARE.MP4.brimstow-part",
                            "A7/DCIM/100MSDCF/OLD.JPG.brimstow-part", "A7/PRIVATE/M4ROOT/CLIP/OLD.MP4.brimstow-part",
                            "OTHER/DCIM/OLD.JPG.brimstow-part"};
    // The first two are marked and not old enough. The third lies outside the camera's download
    // folders, and the last is no side file, so their age does not matter.
    const QStringList kept {"DCIM/100MSDCF/RESUME.ARW.brimstow-part", "A7/DCIM/100MSDCF/RESUME.JPG.brimstow-part",
                            "A7/OTHER/OLD.JPG.brimstow-part", "DCIM/100MSDCF/OLD.ARW"};
    // A marked file is given longer than one without a mark: at 10 days the unmarked ones go and
    // the marked ones stay, and at 31 days the marked ones go too. The exact limits are not fixed
    // here.
    sideFile(vault, gone[0], 31 * day, true, launched);
    sideFile(vault, gone[1], 10 * day, false, launched);
    sideFile(vault, gone[2], 31 * day, true, launched);
    sideFile(vault, gone[3], 10 * day, false, launched);
    sideFile(vault, gone[4], 31 * day, false, launched);
    sideFile(vault, kept[0], 10 * day, true, launched);
    sideFile(vault, kept[1], 10 * day, true, launched);
    sideFile(vault, kept[2], 31 * day, false, launched);
    sideFile(vault, kept[3], 31 * day, false, launched);
    // Written since the launch: kept, whatever its marks.
    sideFile(vault, "DCIM/100MSDCF/NEW.ARW.brimstow-part", -60, false, launched);

    const QByteArray said = testsupport::standardOutputOf([&] {
        model->launchCleanup();
        ASSERT_TRUE(model->cleanup());
        // The removal runs on after launchCleanup() returns. Joining inside the capture also
        // catches its log line.
        runTask([&] { return model->cleanup()->join(); });
    });
    EXPECT_TRUE(said.contains("Removed 5 unfinished download(s).")) << said.toStdString();
    for (const QString& path : gone)
        EXPECT_FALSE(QFile::exists(vault + "/" + path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(vault + "/" + path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(vault + "/DCIM/100MSDCF/NEW.ARW.brimstow-part"));

    // Nothing left to remove: nothing logged.
    const QByteArray again = testsupport::standardOutputOf([&] {
        model->launchCleanup();
        runTask([&] { return model->cleanup()->join(); });
    });
    EXPECT_FALSE(again.contains("unfinished download")) << again.toStdString();
}

TEST(LaunchCleanup, StartedTwiceQuicklyTheSecondRunFinishesTheWork)
{
    ModelWorld world;
    auto model = world.make();
    const QString vault = world.dir.filePath("vault");
    world.archive->folder = vault;
    const QDateTime launched = model->state().launched;
    QStringList gone;
    // Enough files that the first run is unlikely to be finished when the second starts.
    for (int i = 0; i < 40; ++i)
        gone.append(QString("DCIM/100MSDCF/OLD%1.ARW.brimstow-part").arg(i));
    for (const QString& path : gone)
        sideFile(vault, path, 31 * day, true, launched);

    const QByteArray said = testsupport::standardOutputOf([&] {
        model->launchCleanup();
        // A handle of its own, since the next call replaces the one in the model and the first run
        // could no longer be joined.
        const app::RunningTask first = model->cleanup();
        model->launchCleanup();
        ASSERT_NE(model->cleanup(), first);
        runTask([&] { return first->join(); });
        runTask([&] { return model->cleanup()->join(); });
    });
    // Each run logs what it removed, the cancelled one too; together, every file once.
    int logged = 0;
    static const QRegularExpression line("Removed (\\d+) unfinished download\\(s\\)\\.");
    // Adds up the numbers of both runs: 15 and 25, say, make 40. A file counted by both would push
    // the sum above 40, and one missed by both would leave it below.
    for (auto match = line.globalMatch(QString::fromUtf8(said)); match.hasNext();)
        logged += match.next().captured(1).toInt();
    EXPECT_EQ(logged, int(gone.size())) << said.toStdString();
    for (const QString& path : gone)
        EXPECT_FALSE(QFile::exists(vault + "/" + path)) << path.toStdString();
}

TEST(LaunchCleanup, OnlyAWritableFolderVaultIsScanned)
{
    ModelWorld world;
    auto model = world.make();
    world.archive->folder = std::nullopt;
    // A vault with a cache but no folder: the cache must not be scanned in its place.
    world.archive->cache = world.dir.filePath("cache");
    model->launchCleanup();
    EXPECT_FALSE(model->cleanup());
    world.archive->folder = world.dir.filePath("vault");
    // Now there is a folder, but files could not be removed from it, so again no task is started.
    world.archive->writable = false;
    model->launchCleanup();
    EXPECT_FALSE(model->cleanup());
}

TEST(LaunchCleanup, TheWritableHookStartsIt)
{
    ModelWorld world;
    auto model = world.make();
    world.archive->folder = world.dir.filePath("vault");
    // Called directly, as the archive would do once its vault can be written. The task exists as
    // soon as the hook returns.
    world.archive->hooks.onWritable();
    EXPECT_TRUE(model->cleanup());
    // Ends the task before the model and the temporary directory go away.
    runTask([&] { return model->cleanup()->join(); });
}
