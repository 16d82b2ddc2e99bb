#include "LibraryVault.h"

#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>

using namespace librarytest;

namespace {

const char* const vaultVariable = "BRIMSTOW_CRASH_VAULT";
const char* const copiesVariable = "BRIMSTOW_CRASH_COPIES";

// The thumbnail of a shot: 10 KB that only its key gives.
QByteArray thumbnailOf(const QString& key)
{
    std::mt19937 random(uint32_t(qHash(key)));
    QByteArray bytes(10 * 1024, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

QMap<QString, QByteArray> filesOutsideHidden(const QString& vault)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(vault + "/.brimstow/"))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, file.readAll());
    }
    return files;
}

// The environment of a child computer: the vault, the copies folder and a home of its own, the
// same in every round, so that a killed computer comes back as itself and this process's hold on
// its own computer id does not stop it.
QProcessEnvironment childEnvironment(const TempFolder& temp, const QString& vault, const QString& copies)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(vaultVariable, vault);
    environment.insert(copiesVariable, copies);
    const QString home = temp.path("home");
    for (const auto& [name, folder] : {std::pair {"BRIMSTOW_TEST_HOME", ""},
                                       {"HOME", ""},
                                       {"XDG_DATA_HOME", "/.local/share"},
                                       {"XDG_CACHE_HOME", "/.cache"},
                                       {"XDG_STATE_HOME", "/.local/state"},
                                       {"XDG_CONFIG_HOME", "/.config"}})
        environment.insert(name, home + folder);
    return environment;
}

// Runs one test of this program as a child and waits for it to end.
void runChild(QProcess& child, const QProcessEnvironment& environment, const char* test)
{
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=LibraryCrash.") + test, "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(120000));
}

// The files a vault holds outside its hidden folder in these tests.
const QMap<QString, QByteArray> outsideFiles = {{"DCIM/100MSDCF/DSC00001.JPG", "photo"}, {"notes.txt", "notes"}};

void append(const QString& path, const QString& line)
{
    QFile file(path);
    file.open(QIODevice::Append);
    file.write(line.toUtf8() + '\n');
}

} // namespace

// One computer publishing its working copy over and over, each time with a new shot and its
// thumbnail, until it is killed: run as this program again by the test below.
TEST(LibraryCrash, DISABLED_PublishingComputer)
{
    const QString vault = qEnvironmentVariable(vaultVariable);
    const QString copies = qEnvironmentVariable(copiesVariable);
    ASSERT_FALSE(vault.isEmpty());
    FolderLocation location(vault);
    const auto library = VaultLibrary::open("folder-crash", copies);
    try {
        runTask([&] { return library->take(location); });
    } catch (const std::exception& error) {
        append(copies + "/failures", QString::fromUtf8(error.what()));
    }
    append(copies + "/ready", "ready");
    for (int n = 0;; ++n) {
        const QString key = QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(n);
        TwoComputers::shot(*library, key, n, thumbnailOf(key));
        try {
            runTask([&] { return library->publish(location, holds); });
        } catch (const std::exception& error) {
            append(copies + "/failures", QString::fromUtf8(error.what()));
        }
    }
}

// A publication killed at any moment leaves a vault whose manifest names a sound index with
// every thumbnail it lists, and the files outside the hidden folder as they were.
TEST(LibraryCrash, APublicationKilledAtAnyMomentLeavesASoundVault)
{
    TempFolder temp;
    const QString vault = temp.path("vault");
    const QString copies = temp.path("copies");
    Vault::open(vault);
    temp.make("vault/DCIM/100MSDCF/DSC00001.JPG", "photo");
    temp.make("vault/notes.txt", "notes");
    const auto outside = filesOutsideHidden(vault);
    FolderLocation location(vault);

    std::mt19937 random(2024);
    int published = 0;
    // Under load a child may be killed before its first publication ends; rounds go on until more
    // than half of the planned number found a publication, so the kills land in publications.
    constexpr int rounds = 48;
    for (int round = 0; (round < rounds || published <= rounds / 2) && round < 4 * rounds; ++round) {
        QFile::remove(copies + "/ready");
        QProcess child;
        child.setProcessEnvironment(childEnvironment(temp, vault, copies));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LibraryCrash.DISABLED_PublishingComputer", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(testsupport::waitUntil([&] { return QFileInfo::exists(copies + "/ready"); })) << "round " << round;
        QThread::msleep(random() % 400);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "round " << round;

        // A fresh computer finds the vault whole.
        const auto manifest = Vault::readManifest(vault);
        ASSERT_TRUE(manifest) << "round " << round;
        EXPECT_EQ(filesOutsideHidden(vault), outside) << "round " << round;
        if (!manifest->publication)
            continue;
        ++published;
        const auto checker = VaultLibrary::open(QString("folder-check-%1").arg(round), copies);
        EXPECT_NO_THROW(runTask([&] { return checker->take(location); })) << "round " << round;
        EXPECT_EQ(checker->database().publication(), manifest->publication) << "round " << round;
        const auto rows = checker->database().packedThumbnails();
        QStringList read;
        runTask([&] {
            return ThumbnailPacks::unpack(checker->database(), checker->thumbsFolder(), location, copies + "/scratch",
                                          [&](const QStringList& keys) { read += keys; });
        });
        EXPECT_EQ(read.size(), rows.size()) << "round " << round;
        for (const auto& row : rows) {
            QFile file(ThumbnailPacks::localFile(row.key, checker->thumbsFolder()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.key.toStdString();
            EXPECT_EQ(file.readAll(), thumbnailOf(row.key)) << row.key.toStdString();
        }
        checker->close();
    }
    // Every run of the killed computer went on from where the last one ended: none took its own
    // publication for another's.
    const QByteArray failures = temp.read("copies/failures").value_or(QByteArray());
    EXPECT_FALSE(failures.contains("written from elsewhere")) << failures.toStdString();
    EXPECT_GT(published, rounds / 2) << failures.toStdString();
    EXPECT_GE(Vault::readManifest(vault)->generation, rounds / 2);
    const auto library = VaultLibrary::open("folder-crash", copies);
    EXPECT_TRUE(QDir(library->directory()).entryList({"snapshot-*", "incoming-*"}).isEmpty());
    runTask([&] { return library->take(location); });
    TwoComputers::shot(*library, "last", 0, thumbnailOf("last"));
    EXPECT_TRUE(runTask([&] { return library->publish(location, holds); }));
    library->close();
}

namespace {

const char* const killAtVariable = "BRIMSTOW_CRASH_KILL_AT";

} // namespace

// One computer taking the vault's index and publishing one new shot, killing itself at the
// given point of its calls on the vault (before or after each), or ending when it passes them all.
TEST(LibraryCrash, DISABLED_PublishingOnce)
{
    const QString copies = qEnvironmentVariable(copiesVariable);
    HookedLocation location(qEnvironmentVariable(vaultVariable));
    const int killAt = qEnvironmentVariableIntValue(killAtVariable);
    int point = 0;
    const auto step = [&](const QString&, const QString&) {
        if (point++ == killAt)
            ::raise(SIGKILL);
    };
    location.before = step;
    location.after = step;
    const auto library = VaultLibrary::open("folder-sweep", copies);
    runTask([&] { return library->take(location); });
    const QString key = QString("sweep-%1").arg(killAt);
    TwoComputers::shot(*library, key, 1, thumbnailOf(key));
    EXPECT_TRUE(runTask([&] { return library->publish(location, holds); }));
    library->close();
}

// A fresh computer's look at the vault: the manifest names an index that opens and passes
// quick_check, every thumbnail it lists reads back, and the files outside the hidden folder are
// as they were.
TEST(LibraryCrash, DISABLED_CheckingComputer)
{
    const QString vault = qEnvironmentVariable(vaultVariable);
    const QString copies = qEnvironmentVariable(copiesVariable);
    QMap<QString, QByteArray> outside;
    for (const auto& [path, bytes] : filesOutsideHidden(vault).asKeyValueRange())
        outside.insert(QDir(vault).relativeFilePath(path), bytes);
    EXPECT_EQ(outside, outsideFiles);
    const auto manifest = Vault::readManifest(vault);
    ASSERT_TRUE(manifest);
    if (!manifest->publication)
        return;
    FolderLocation location(vault);
    const auto checker = VaultLibrary::open("folder-check", copies);
    ASSERT_NO_THROW(runTask([&] { return checker->take(location); }));
    EXPECT_EQ(checker->database().publication(), manifest->publication);
    EXPECT_EQ(checker->database().texts("PRAGMA quick_check"), QStringList {"ok"});
    const auto rows = checker->database().packedThumbnails();
    EXPECT_FALSE(rows.isEmpty());
    QStringList read;
    runTask([&] {
        return ThumbnailPacks::unpack(checker->database(), checker->thumbsFolder(), location, copies + "/scratch",
                                      [&](const QStringList& keys) { read += keys; });
    });
    EXPECT_EQ(read.size(), rows.size());
    for (const auto& row : rows) {
        QFile file(ThumbnailPacks::localFile(row.key, checker->thumbsFolder()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.key.toStdString();
        EXPECT_EQ(file.readAll(), thumbnailOf(row.key)) << row.key.toStdString();
    }
    checker->close();
}

// A publication killed at each of its calls on the vault in turn, and the take that recovers
// from the kill before it: after each, a fresh process finds the vault sound.
TEST(LibraryCrash, APublicationKilledAtEachStepLeavesASoundVault)
{
    TempFolder temp;
    const QString vault = temp.path("vault");
    const QString copies = temp.path("copies");
    Vault::open(vault);
    for (const auto& [path, bytes] : outsideFiles.asKeyValueRange())
        temp.make("vault/" + path, bytes);
    QProcessEnvironment environment = childEnvironment(temp, vault, copies);
    int killAt = 0;
    for (;; ++killAt) {
        ASSERT_LT(killAt, 200) << "the publication never ends";
        environment.insert(killAtVariable, QString::number(killAt));
        QProcess publishing;
        runChild(publishing, environment, "DISABLED_PublishingOnce");
        const bool killed = publishing.exitStatus() == QProcess::CrashExit;
        if (!killed) {
            EXPECT_EQ(publishing.exitCode(), 0) << "point " << killAt;
        }

        QDir(copies + "/folder-check").removeRecursively();
        QProcess checking;
        runChild(checking, environment, "DISABLED_CheckingComputer");
        EXPECT_EQ(checking.exitStatus(), QProcess::NormalExit) << "point " << killAt;
        EXPECT_EQ(checking.exitCode(), 0) << "point " << killAt;
        if (!killed)
            break;
    }
    EXPECT_GT(killAt, 5);
    EXPECT_GE(Vault::readManifest(vault)->generation, 1);
}
