// The vault session on a vault in a folder of a real Samba share on loopback, reached through the
// remote store. Every suite here is named Share… (the ctest lock of port 445).
#include "SessionWorld.h"

#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Remote/SambaShare.h"
#include "BrimstowKit/Shots/TiffFixture.h"
#include "BrimstowKit/Values/Version.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include <QProcess>

#include <mutex>
#include <thread>

namespace sessiontest {
namespace {

QCoro::Task<std::shared_ptr<kit::VaultLocation>> connectShare(kit::RemoteConfig config, QString password)
{
    kit::RemoteStore store = co_await kit::RemoteStore::signIn(std::move(config), std::move(password));
    co_return std::make_shared<kit::RemoteStore>(std::move(store));
}

class ShareSession : public SessionWorld {
public:
    void SetUp() override
    {
        REQUIRE_SAMBA(samba);
        QDir().mkpath(disk());
        kit::Vault::open(disk());
        QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", samba.folder()});
    }

    // The share's vault folder on this computer's disk.
    QString disk(const QString& relative = {}) const
    {
        return relative.isEmpty() ? samba.folder() + "/Vault" : samba.folder() + "/Vault/" + relative;
    }

    void openShare(Computer& computer, QHash<QString, QString> cameraFolders = {})
    {
        const kit::AppDatabase::Place place = kit::AppDatabase::Cloud {config, 0};
        if (!computer.library)
            computer.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-A")));
        app::ArchiveServices services;
        services.holder = {QStringLiteral("holder-A"), QStringLiteral("A")};
        services.readPassword = [this](const QString&) {
            const std::lock_guard hold(savedLock);
            return kit::SecretStore::Reading {kit::SecretStore::Status::found, saved};
        };
        services.connectShare = connectShare;
        computer.session = std::make_unique<ArchiveSession>(place, computer.library, nullptr, std::move(services));
        app::Archive::Hooks hooks;
        hooks.cameraFolders = [cameraFolders] { return cameraFolders; };
        computer.session->install(std::move(hooks));
    }

    std::optional<kit::VaultLease> shareLease() const
    {
        QFile file(disk(kit::VaultLease::file));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return kit::VaultLease::decode(file.readAll());
    }

    // The password saved in the keyring, which the session reads off the main thread.
    void save(const QString& password)
    {
        const std::lock_guard hold(savedLock);
        saved = password;
    }

    testsupport::SambaShare samba;
    kit::RemoteConfig config {"smb", "127.0.0.1", testsupport::SambaShare::shareName, "Vault",
                              testsupport::SambaShare::user};
    std::mutex savedLock;
    QString saved = QString::fromUtf8(testsupport::SambaShare::password);
};

// At quit the give-back on a share completes while the main thread waits: each of its waits is
// work done in place, also the reader's waits while the lease file is being replaced.
TEST_F(ShareSession, AtQuitTheLeaseOfAShareVaultIsGivenBack)
{
    struct Case {
        const char* name;
        bool replacing; // the lease file is away under a fresh temporary name for 1.5 s
    };
    for (const Case& test : {Case {"lease in place", false}, Case {"lease being replaced", true}}) {
        SCOPED_TRACE(test.name);
        openShare(a);
        post(a, In::find, 5s);
        ASSERT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
        ASSERT_TRUE(shareLease());
        addShot(*a.library, QStringLiteral("k-") + QString::fromUtf8(test.name));
        a.session->setWaitOnLeave(true);
        std::thread mover;
        if (test.replacing) {
            const QString away = disk(".brimstow/" + kit::FolderLocation::temporaryName("lease.json"));
            ASSERT_TRUE(QFile::rename(disk(kit::VaultLease::file), away));
            mover = std::thread([this, away] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                QFile::rename(away, disk(kit::VaultLease::file));
            });
        }
        const LogMark log;
        a.session->post(QString::fromUtf8(In::leave));
        if (mover.joinable())
            mover.join();
        EXPECT_EQ(log.count(QStringLiteral("Wrote the index of the vault back.")), 1)
            << log.lines().join('\n').toStdString();
        EXPECT_EQ(log.count(QStringLiteral("Cannot give the lease of the vault back")), 0);
        EXPECT_FALSE(shareLease());
        EXPECT_FALSE(a.library->hasUnwrittenChanges());
        a.session.reset();
        clock.settle();
    }
}

// The check of a share vault lists it through the store, and its repair reads capture times
// through the store's ranged reads: a known shot's file at another place in the vault is matched
// by its EXIF time, not imported.
TEST_F(ShareSession, TheCheckListsTheShareAndTheRepairReadsItsCaptureTimes)
{
    const QByteArray photo =
        fixture::inApp1(fixture::TiffBuilder(true).exif({fixture::ascii(0x9003, "2024:03:10 14:05:09")}))
        + QByteArray(4096, 'x');
    constexpr int64_t local = 1'710'079'509'000;
    const QString key = QStringLiteral("1710075909000-DSC00001");
    const QString cardPath = QStringLiteral("DCIM/100MSDCF/DSC00001.JPG");
    const kit::AppDatabase::Place place = kit::AppDatabase::Cloud {config, 0};
    a.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-A")));
    kit::SQLite& sql = a.library->database().sql();
    sql.run("INSERT INTO items (key, camera, created, local, on_card, time_exact) VALUES (?, 'C', ?, ?, 1, 1)",
            {key, local - 3'600'000, local});
    sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
            "VALUES (?, 'still', ?, ?, ?, 0, 0, 1, 1)",
            {key, cardPath, kit::LibraryDatabase::upperName(cardPath), qint64(photo.size())});
    QDir().mkpath(disk("Cam1/DCIM/100MSDCF"));
    QFile file(disk("Cam1/DCIM/100MSDCF/DSC00001.JPG"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(photo);
    file.close();
    QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", disk()});

    const LogMark log;
    openShare(a, {{QStringLiteral("C"), QStringLiteral("Cam1")}});
    post(a, In::find, 5s);
    EXPECT_EQ(a.node(Words::Domains::check), Words::Check::consistent) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Checked the vault: 1 file, 1 to add, 0 to forget.")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Repaired the vault: matched 1, imported 0, forgot 0.")), 1);
    EXPECT_EQ(sql.queryNumber("SELECT COUNT(*) FROM backups WHERE item_key = ? AND path = ?",
                              {key, QStringLiteral("Cam1/DCIM/100MSDCF/DSC00001.JPG")}),
              1);
}

// A password the server refuses is asked for again, as a missing one is, and is tried once: the
// finds of every minute after it make no logon with it (which could lock the account out on a
// server that counts failed logons), until another password is saved.
TEST_F(ShareSession, ARefusedPasswordIsTriedOnceAndAskedForAgain)
{
    save("Wrong-Pass-3");
    const int before = samba.refusedLogons();
    openShare(a);
    const LogMark log;
    post(a, In::find, 5s);
    EXPECT_TRUE(a.session->needsPassword());
    EXPECT_TRUE(a.session->missed());
    EXPECT_FALSE(a.session->reachable());
    EXPECT_EQ(samba.refusedLogons(), before + 1);
    for (int minute = 0; minute < 3; ++minute)
        post(a, In::tick, 60s);
    EXPECT_EQ(samba.refusedLogons(), before + 1);
    EXPECT_TRUE(a.session->needsPassword());
    EXPECT_EQ(log.count("The share refused the saved password of smb://brimtest@127.0.0.1; it is not tried again "
                        "until it changes."),
              1)
        << log.lines().join('\n').toStdString();

    // Another wrong password is tried once too.
    save("Wrong-Pass-4");
    for (int minute = 0; minute < 3; ++minute)
        post(a, In::tick, 60s);
    EXPECT_EQ(samba.refusedLogons(), before + 2);
    EXPECT_TRUE(a.session->needsPassword());

    save(QString::fromUtf8(testsupport::SambaShare::password));
    post(a, In::tick, 60s);
    EXPECT_TRUE(a.session->reachable());
    EXPECT_FALSE(a.session->needsPassword());
    EXPECT_EQ(samba.refusedLogons(), before + 2);
}

// A password changed on the server while the vault is in use: a call that meets the refusal
// makes one failed logon (no retry), and the session asks for the password as a
// refused find does, without logging on again until another password is saved.
TEST_F(ShareSession, APasswordChangedOnTheServerMidSessionIsAskedForWithoutRetries)
{
    openShare(a);
    post(a, In::find, 5s);
    ASSERT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    ASSERT_TRUE(a.session->reachable());
    const int before = samba.refusedLogons();
    ASSERT_TRUE(samba.changePassword("Changed-Pass-5"));
    const LogMark log;
    for (int minute = 0; minute < 2; ++minute)
        post(a, In::tick, 60s);
    // Each call already on its way when the server restarted may sign in once before the first
    // refusal is known (the lease take and the check's work at one moment); none retries.
    const int refused = samba.refusedLogons();
    EXPECT_GE(refused, before + 1);
    EXPECT_LE(refused, before + 2);
    for (int minute = 0; minute < 3; ++minute)
        post(a, In::tick, 60s);
    EXPECT_EQ(samba.refusedLogons(), refused);
    EXPECT_TRUE(a.session->needsPassword());
    EXPECT_TRUE(a.session->missed());
    EXPECT_FALSE(a.session->reachable());
    EXPECT_EQ(log.count("The share refused the saved password of smb://brimtest@127.0.0.1; it is not tried again "
                        "until it changes."),
              1)
        << log.lines().join('\n').toStdString();

    save("Changed-Pass-5");
    post(a, In::tick, 60s);
    EXPECT_TRUE(a.session->reachable());
    EXPECT_FALSE(a.session->needsPassword());
    EXPECT_EQ(samba.refusedLogons(), refused);
}

} // namespace
} // namespace sessiontest
