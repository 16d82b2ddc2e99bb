// The upload engine on the vault session itself, on a vault in a folder of a real Samba share:
// the round uploads only while the session holds the lease, through the store the session
// reached. The suite is named Share… (the ctest lock of port 445).
#include "SessionWorld.h"

#include "Brimstow/VaultSession/CloudEngine.h"

#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Remote/SambaShare.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QProcess>

namespace sessiontest {
namespace {

using Cloud = machine::CloudWords;

// Takes its arguments by value, so that the coroutine's frame owns them while the sign-in is
// suspended.
QCoro::Task<std::shared_ptr<kit::VaultLocation>> reach(kit::RemoteConfig config, QString password)
{
    kit::RemoteStore store = co_await kit::RemoteStore::signIn(std::move(config), std::move(password));
    co_return std::make_shared<kit::RemoteStore>(std::move(store));
}

class ShareSessionCloud : public SessionWorld {
public:
    // The manifest is made on the disk by the test's own user, so the chown has to follow it: the
    // share's user must be able to write in the folder once the session signs in.
    void SetUp() override
    {
        REQUIRE_SAMBA(samba);
        QDir().mkpath(disk());
        kit::Vault::open(disk());
        QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", samba.folder()});
        appDatabase = kit::openAppDatabase(dir.filePath("app.sqlite"));
        const kit::AppDatabase::Place place = kit::AppDatabase::Cloud {config, 1ull << 40};
        a.library = ArchiveSession::openLibrary(place, dir.filePath("copies-A"));
        app::ArchiveServices services;
        services.holder = {"holder-A", "A"};
        // Ignores which password is asked for and finds the right one at once, so the session can
        // sign in without a prompt.
        services.readPassword = [](const QString&) {
            return kit::SecretStore::Reading {kit::SecretStore::Status::found,
                                              QString::fromUtf8(testsupport::SambaShare::password)};
        };
        services.connectShare = reach;
        a.session = std::make_unique<ArchiveSession>(place, a.library, appDatabase, std::move(services));
        a.session->install({});
        app::CloudSync::Hooks hooks;
        // Looks the session up at each call and hands out a bare pointer: the fixture keeps
        // ownership, so the engine has to end before the session does.
        hooks.vault = [this]() -> app::Archive* { return a.session.get(); };
        hooks.appDatabase = appDatabase;
        engine = std::make_unique<app::CloudEngine>();
        engine->install(std::move(hooks));
    }
    // The engine goes first, while the session its hook points to still exists. Settling then lets
    // the remaining tasks unwind before the base destructor closes the working copy. The reset
    // also does no harm if SetUp ended before it made an engine.
    void TearDown() override
    {
        engine.reset();
        clock.settle();
    }

    // Reaches the vault past the share: disk("CAM/C0001.MP4") is Vault/CAM/C0001.MP4 under the
    // Samba folder, so the checks do not depend on the store under test.
    QString disk(const QString& relative = {}) const
    {
        return relative.isEmpty() ? samba.folder() + "/Vault" : samba.folder() + "/Vault/" + relative;
    }

    // Posts the input and runs until the run rests: the round's share calls take real time.
    bool rests(const char* input)
    {
        engine->post(QString::fromUtf8(input));
        // At most 600 steps of 100 ms, which is 60 s of virtual time. The node is read before the
        // clock moves, so a run already at rest takes no step. A retry counts as rest too, so a
        // caller that needs success must check for the nap itself.
        for (int step = 0; step < 600; ++step) {
            const std::string node = engine->run().nodeName(Cloud::Domains::upload);
            if (node == Cloud::Upload::nap || node == Cloud::Upload::retry)
                return true;
            clock.advance(100ms);
        }
        return false;
    }

    testsupport::SambaShare samba;
    // The path "Vault" is the folder that disk() names, and the same config gives both the
    // session's place and the engine's cache folder.
    kit::RemoteConfig config {"smb", "127.0.0.1", testsupport::SambaShare::shareName, "Vault",
                              testsupport::SambaShare::user};
    std::shared_ptr<kit::AppDatabase> appDatabase;
    std::unique_ptr<app::CloudEngine> engine;
};

} // namespace

TEST_F(ShareSessionCloud, ARoundUploadsThroughTheSessionsStoreOnlyWhileItHoldsTheLease)
{
    // The download goes where the engine looks for it, and the uploads row names it relative to
    // that folder. The same relative path is then expected on the share and in the backups.
    const QString cache = app::CloudEngine::cacheFolder(config);
    QDir().mkpath(cache + "/CAM");
    QFile file(cache + "/CAM/C0001.MP4");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(50'000, 'v'));
    file.close();
    kit::CameraItem item("K1", true, "cam");
    kit::ContentFile card;
    card.path = "PRIVATE/M4ROOT/CLIP/C0001.MP4";
    card.size = 50'000;
    card.slot = 1;
    card.contentID = 1;
    item.files[kit::Version::video] = card;
    // The size in the row, the size of the card's file and the bytes written are all 50,000, and
    // key and version match the item recorded below.
    appDatabase->addUploads({{"CAM/C0001.MP4", 50'000, "K1", kit::Version::video}});

    // Before the session holds the lease, the round only counts.
    ASSERT_TRUE(rests(Cloud::Inputs::restart));
    EXPECT_EQ(engine->pendingUploads(), 1);
    EXPECT_FALSE(QFile::exists(disk("CAM/C0001.MP4")));

    post(a, In::find, 5s);
    // Without the lease the second round would prove nothing, so the test stops here.
    ASSERT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    ASSERT_NE(a.session->remoteStore(), nullptr);
    // Recorded before the poke, so that the library knows K1 and its video when the round records
    // the backup.
    a.library->database().recordCardShot("K1", "cam", item);
    // The run already rests from the first round, so a poke wakes it where the first one needed a
    // restart.
    ASSERT_TRUE(rests(Cloud::Inputs::poke));
    // Tells a finished round from a failed one, since rests() also accepts the retry node.
    EXPECT_EQ(engine->run().nodeName(Cloud::Domains::upload), Cloud::Upload::nap);
    EXPECT_EQ(engine->pendingUploads(), 0);
    QFile uploaded(disk("CAM/C0001.MP4"));
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(uploaded.readAll(), QByteArray(50'000, 'v'));
    // Compares the whole map, so a backup recorded for another version of K1 would fail as well.
    EXPECT_EQ(a.library->database().backupPaths("K1"),
              (std::map<kit::Version, QString> {{kit::Version::video, "CAM/C0001.MP4"}}));
    // The row itself must be gone from the database, not just missing from the engine's count.
    EXPECT_TRUE(appDatabase->pendingUploads().isEmpty());
}

} // namespace sessiontest
