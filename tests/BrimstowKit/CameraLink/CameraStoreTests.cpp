/*
 * Tests how the camera list is kept on disk with its passwords held apart in a secret store. Each
 * test gets its own temporary folder and a fake store that records writes and removals and can be
 * locked. Most tests save a list with one login, load it again and compare the file, the store and
 * the logged lines. Together they hold the store to two rules: a file that does not load is kept
 * under another name, and a password is written or deleted only when that is known to be right.
 * The tests near the end use tasks and a gated store to check work off the main thread and the
 * order of saves.
 */
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

#include <sys/stat.h>
#include <unistd.h>

using namespace kit;

namespace {

const QUuid first = QUuid::fromString(QStringLiteral("6f1c2a3b-0000-4000-8000-000000000001"));
const QUuid second = QUuid::fromString(QStringLiteral("6f1c2a3b-0000-4000-8000-000000000002"));
// Handed to each load of the fixture, so the names of files moved aside are known in advance.
const QDateTime loadTime = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC); // 2023-11-14 22:13:20
const SSHCredentials login {"admin", "secret", "SHA256:abc"};

// A support folder of its own, the fake secret store and the lines logged.
class CameraStoreTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("cameras.json")) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name = QStringLiteral("cameras.json")) const
    {
        QFile file(path(name));
        // A missing file reads as empty bytes, so a test that must tell the two apart looks at
        // files() too.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed as well, so a temporary file left behind by a save would show.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    CameraList load()
    {
        return CameraStore::loadNow(
            folder(), secrets, [this](const QString& line) { lines << line; }, loadTime);
    }

    static CameraList withLogin()
    {
        CameraList list;
        list.add("ILCE-7M4", first);
        list.applySessionInfo(first, "ILCE-7M4", "0123");
        list.updateRecord(first, [](CameraRecord& record) { record.ssh = login; });
        // The refresh makes a profile with the same login, so saving this list stores two secrets:
        // one under the camera's identifier and one under profile/123, the serial without its
        // leading zero.
        list.refreshProfiles(loadTime);
        return list;
    }

    QTemporaryDir m_dir;
    FakeSecretStore secrets;
    QStringList lines;
};

} // namespace

TEST_F(CameraStoreTest, AMissingFileOrFolderIsTheEmptyListWithoutALine)
{
    EXPECT_EQ(load(), CameraList {});
    EXPECT_EQ(CameraStore::loadNow(folder() + "/absent", secrets, [this](const QString& line) { lines << line; }),
              CameraList {});
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(CameraStoreTest, AFileThatDoesNotLoadIsMovedAsideNeverOverwritten)
{
    // Text that is no JSON, three wrong outlines and an empty file are all treated as unreadable.
    const QByteArray cases[] = {"not json", R"({"profiles": []})", R"({"cameras": 5})", "[1]", ""};
    for (const QByteArray& bytes : cases) {
        // The folder is emptied for each case; otherwise the name from the case before would be
        // taken and the next file would get a suffix.
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        lines.clear();
        writeFile(bytes);
        EXPECT_EQ(load(), CameraList {}) << bytes.constData();
        // Only the renamed file is left, so cameras.json was moved and not copied.
        EXPECT_EQ(files(), QStringList {"cameras.json.unreadable-20231114T221320Z"}) << bytes.constData();
        EXPECT_EQ(readFile("cameras.json.unreadable-20231114T221320Z"), bytes);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].endsWith("it was moved aside as cameras.json.unreadable-20231114T221320Z."))
            << qPrintable(lines[0]);
    }
    // A second failure in the same second takes the next free name.
    writeFile("{");
    load();
    EXPECT_EQ(files(),
              (QStringList {"cameras.json.unreadable-20231114T221320Z", "cameras.json.unreadable-20231114T221320Z-2"}));
    CameraList list = withLogin();
    // A save after the failures writes a new cameras.json and leaves both set-aside files as they
    // were. The first is empty because the last case of the loop was an empty file.
    CameraStore::saveNow(list, folder(), secrets);
    EXPECT_EQ(readFile("cameras.json.unreadable-20231114T221320Z"), QByteArray());
    EXPECT_EQ(readFile("cameras.json.unreadable-20231114T221320Z-2"), "{");
}

TEST_F(CameraStoreTest, ABadEntryCostsOnlyThatEntryAndTheFileIsKept)
{
    const QByteArray bytes = R"({"cameras": [
        {"name": "ILCE-7M4", "identifier": "6F1C2A3B-0000-4000-8000-000000000001", "ptpGUID": "aa"},
        {"name": "ILCE-7M4", "identifier": "broken", "ptpGUID": "bb"}]})";
    writeFile(bytes);
    const CameraList list = load();
    ASSERT_EQ(list.cameras.size(), 1u);
    EXPECT_EQ(list.cameras[0].identifier, first);
    // Here the file is copied aside and also stays in place, since part of it could be used.
    EXPECT_EQ(readFile(), bytes);
    EXPECT_EQ(readFile("cameras.json.unreadable-20231114T221320Z"), bytes);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("1 entries")) << qPrintable(lines[0]);
}

TEST_F(CameraStoreTest, SavesAtomicallyPrivatelyAndWithoutPasswords)
{
    CameraList list = withLogin();
    // Neither of the two folders exists yet, so the save has to create them.
    CameraStore::saveNow(list, folder() + "/deeper/Brimstow", secrets);
    const QString written = folder() + "/deeper/Brimstow/cameras.json";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &status), 0);
    // The mask keeps only the permission bits: the owner may read and write, nobody else anything.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("secret"));
    EXPECT_TRUE(bytes.contains("\n  \"cameras\": [\n"));
    EXPECT_EQ(QDir(folder() + "/deeper/Brimstow").entryList(QDir::Files | QDir::Hidden), QStringList {"cameras.json"});
    EXPECT_EQ(secrets.secrets.value(recordSecretKey(list.cameras[0])), QStringLiteral("secret"));
    EXPECT_EQ(secrets.secrets.value(profileSecretKey(list.profiles[0])), QStringLiteral("secret"));
    // The loaded list equals the saved one, passwords included, because loading joins them in
    // again from the secret store.
    EXPECT_EQ(CameraStore::loadNow(folder() + "/deeper/Brimstow", secrets, {}), list);
}

TEST_F(CameraStoreTest, APasswordIsWrittenOnlyWhenItChanged)
{
    CameraList list = withLogin();
    CameraStore::saveNow(list, folder(), secrets);
    // One write is for the camera and one for its profile.
    EXPECT_EQ(secrets.written.size(), 2);
    CameraList loaded = load();
    // The loaded list remembers what the store holds, so saving it unchanged writes no secret.
    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.written.size(), 2);
    // Only the record changes and no refresh follows, so the camera's key is written a second time
    // and the profile's is not.
    loaded.updateRecord(first, [](CameraRecord& record) { record.ssh->password = "new"; });
    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.written, (QStringList {"camera/" + uuidText(first), "profile/123", "camera/" + uuidText(first)}));
}

TEST_F(CameraStoreTest, APasswordThatCannotBeReadIsNeverWrittenOver)
{
    CameraList list = withLogin();
    CameraStore::saveNow(list, folder(), secrets);
    secrets.locked = true;
    CameraList loaded = load();
    EXPECT_EQ(loaded.cameras[0].ssh->password, QString());
    // An empty password alone could mean that none was set; the missing stored value marks it as
    // not known.
    EXPECT_EQ(loaded.storedSecrets.value(recordSecretKey(loaded.cameras[0])), std::nullopt);
    secrets.locked = false;
    // An unrelated change is saved with the password still unknown; the store must keep the old
    // secret while the nickname reaches the file.
    loaded.rename(first, "Studio");
    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.written.size(), 2);
    EXPECT_EQ(secrets.secrets.value(recordSecretKey(loaded.cameras[0])), QStringLiteral("secret"));
    EXPECT_EQ(load().record(first)->nickname, QStringLiteral("Studio"));

    // A login reported anew replaces it.
    secrets.locked = true;
    loaded = load();
    secrets.locked = false;
    // A password that is not empty is new knowledge, so it is written even though the stored one
    // could not be read.
    loaded.updateRecord(first, [](CameraRecord& record) { record.ssh->password = "reported"; });
    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.secrets.value(recordSecretKey(loaded.cameras[0])), QStringLiteral("reported"));
}

// A secret store that cannot give the cameras' items but gives the profiles'.
class CameraItemsLocked : public FakeSecretStore {
public:
    Reading read(const QString& key) override
    {
        // An empty reading stands for an item that cannot be read, which differs from an item that
        // does not exist. Writes are not overridden and still succeed.
        return key.startsWith(QStringLiteral("camera/")) ? Reading {} : FakeSecretStore::read(key);
    }
};

// A record whose password the store does not give passes no empty password on to its profile.
TEST_F(CameraStoreTest, AProfileKeepsItsPasswordWhenTheRecordsIsNotKnown)
{
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "the camera's item is missing" : "the camera's item cannot be read");
        CameraItemsLocked locked;
        FakeSecretStore plain;
        FakeSecretStore& store = missing ? plain : locked;
        CameraList list = withLogin();
        CameraStore::saveNow(list, folder(), store);
        // The locked store needs no removal: its item is there but does not come back from read.
        if (missing)
            store.secrets.remove(recordSecretKey(list.cameras[0]));
        CameraList loaded = CameraStore::loadNow(folder(), store, {});
        loaded.rename(first, "Studio");
        // The new nickname is what changes the profile. The refresh must not copy the record's
        // empty password along with it, or the save below would replace the good one.
        EXPECT_EQ(loaded.refreshProfiles(loadTime), QStringList {"0123"});
        EXPECT_EQ(loaded.profiles[0].nickname, QStringLiteral("Studio"));
        CameraStore::saveNow(loaded, folder(), store);
        EXPECT_EQ(store.secrets.value(QStringLiteral("profile/123")), QStringLiteral("secret"));
    }
}

TEST_F(CameraStoreTest, APasswordInTheFileMovesIntoTheSecretStore)
{
    writeFile(R"({"cameras": [{"name": "ILCE-7M4", "identifier": "6f1c2a3b-0000-4000-8000-000000000002",
        "ptpGUID": "aa", "ssh": {"user": "u", "fingerprint": "f", "password": "from-file"}}]})");
    // An older secret under the same key shows which side wins: the password from the file is the
    // one loaded, and the save puts it over the stale one.
    secrets.secrets.insert("camera/" + uuidText(second), "stale");
    CameraList list = load();
    EXPECT_EQ(list.cameras[0].ssh->password, QStringLiteral("from-file"));
    CameraStore::saveNow(list, folder(), secrets);
    EXPECT_EQ(secrets.secrets.value("camera/" + uuidText(second)), QStringLiteral("from-file"));
    EXPECT_FALSE(readFile().contains("from-file"));
}

TEST_F(CameraStoreTest, AFailedSaveThrowsAndLeavesTheOldFile)
{
    writeFile("old");
    CameraList list = withLogin();
    // A path to a file is given as the folder, so the save cannot create or enter it.
    EXPECT_THROW(CameraStore::saveNow(list, path(), secrets), SystemError); // the folder is a file
    EXPECT_EQ(readFile(), "old");
}

TEST_F(CameraStoreTest, LoadAndSaveRunOffTheMainThread)
{
    auto store = std::make_shared<FakeSecretStore>();
    const CameraList saved = runTask([&] { return CameraStore::save(withLogin(), folder(), store); });
    // The list that save returns knows both stored secrets, the camera's and the profile's.
    EXPECT_EQ(saved.storedSecrets.size(), 2);
    // The extra text makes the JSON invalid, which gives the load a line to log.
    writeFile(readFile() + "trailing");
    QStringList logged;
    const CameraList loaded =
        runTask([&] { return CameraStore::load(folder(), store, [&](const QString& line) { logged << line; }); });
    EXPECT_EQ(loaded, CameraList {});
    EXPECT_EQ(logged.size(), 1);
}

// A secret store whose first write waits until the test opens the gate.
class GatedSecretStore : public FakeSecretStore {
public:
    Writing write(const QString& key, const QString& secret) override
    {
        // Exchange returns the old value, so only the first caller gets in and later writes pass
        // straight through. It must report its arrival before it waits at the gate; the other way
        // round, the test and the worker would wait for each other.
        if (!m_first.exchange(true)) {
            m_entered.release();
            m_gate.acquire();
        }
        return FakeSecretStore::write(key, secret);
    }

    void awaitEntered() { m_entered.acquire(); }
    void open() { m_gate.release(); }

private:
    // Atomic because writes may come from different worker threads.
    std::atomic<bool> m_first = false;
    // Both semaphores start at zero, so each wait lasts until the other side releases it.
    std::binary_semaphore m_entered {0};
    std::binary_semaphore m_gate {0};
};

// A save held up in the secret store keeps the one asked for after it waiting: the newer list is
// the file.
TEST_F(CameraStoreTest, SavesEndInTheOrderTheyWereAskedFor)
{
    auto store = std::make_shared<GatedSecretStore>();
    CameraList older = withLogin();
    older.rename(first, "Older");
    CameraList newer = withLogin();
    newer.rename(first, "Newer");
    auto olderSave = startTask([&] { return CameraStore::save(older, folder(), store); });
    // The newer save may start only once the older one is known to be inside the store; without
    // this wait the order of the two would be left to chance.
    store->awaitEntered();
    auto newerSave = startTask([&] { return CameraStore::save(newer, folder(), store); });
    QEventLoop loop;
    // For 300 ms the event loop runs with the gate shut, which gives the newer save time to
    // overtake if nothing held it back.
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    store->open();
    runTask(std::move(olderSave));
    runTask(std::move(newerSave));
    // Had the newer save gone first, the older one would have written the file last and the
    // nickname would be Older.
    EXPECT_EQ(load().record(first)->nickname, QStringLiteral("Newer"));
}

// A removed camera's password leaves the secret store with the save that drops it; its profile's
// stays, as the profile does. A store that cannot delete now is asked again at the next save.
TEST_F(CameraStoreTest, ARemovedCamerasPasswordLeavesTheSecretStore)
{
    CameraList list = withLogin();
    CameraStore::saveNow(list, folder(), secrets);
    const QString cameraKey = "camera/" + uuidText(first);

    CameraList loaded = load();
    loaded.remove(first, loadTime);
    // The store is locked during the save, so the list goes to the file but the secret cannot be
    // deleted. The key has to stay remembered, or the next save would not know what to remove.
    secrets.locked = true;
    CameraStore::saveNow(loaded, folder(), secrets);
    secrets.locked = false;
    EXPECT_TRUE(secrets.secrets.contains(cameraKey));
    EXPECT_TRUE(secrets.removed.isEmpty());

    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.removed, QStringList {cameraKey});
    EXPECT_FALSE(secrets.secrets.contains(cameraKey));
    EXPECT_TRUE(secrets.secrets.contains(QStringLiteral("profile/123")));

    // Once the removal has succeeded, another save does not ask for it again.
    CameraStore::saveNow(loaded, folder(), secrets);
    EXPECT_EQ(secrets.removed, QStringList {cameraKey});
}

// A save whose file cannot be written keeps the password of the camera the old file still lists.
TEST_F(CameraStoreTest, AFailedSaveKeepsTheRemovedCamerasPassword)
{
    CameraList list = withLogin();
    CameraStore::saveNow(list, folder(), secrets);
    CameraList loaded = load();
    loaded.remove(first, loadTime);
    // The file has to go first, because a folder of the same name cannot be made beside it.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("cameras.json"))); // the rename onto it fails
    EXPECT_THROW(CameraStore::saveNow(loaded, folder(), secrets), SystemError);
    // The deletion must wait until the new file is in place: if it came earlier, a failed save
    // would leave an old list naming a camera whose password is gone.
    EXPECT_TRUE(secrets.removed.isEmpty());
    EXPECT_EQ(secrets.secrets.value("camera/" + uuidText(first)), QStringLiteral("secret"));
}
