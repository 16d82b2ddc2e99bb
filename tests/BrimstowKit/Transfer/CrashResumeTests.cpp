#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/CameraDownload.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace kit;
using namespace testsupport;

namespace {

QCoro::Task<bool> never()
{
    co_return false;
}

// The downloading process of the crash test: started by the test below in a process of its own,
// it downloads the one file of the camera at BRIMSTOW_CRASH_PORT into BRIMSTOW_CRASH_VAULT and
// prints the bytes on disk as they grow, until it is killed or done.
TEST(DownloadCrash, DISABLED_Child)
{
    const uint16_t port = uint16_t(qEnvironmentVariableIntValue("BRIMSTOW_CRASH_PORT"));
    const QString vault = qEnvironmentVariable("BRIMSTOW_CRASH_VAULT");
    ASSERT_NE(port, 0);
    PTPSession session("127.0.0.1", port, testGUID);
    runTask([&] { return connectSession(session); });
    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
    ASSERT_EQ(files.size(), 1);
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    CameraDownload::Progress progress = [](uint64_t bytes) {
        std::printf("at %llu\n", static_cast<unsigned long long>(bytes));
        std::fflush(stdout);
    };
    const QString written = runTask(
        [&] {
            return CameraDownload::download(session, files[0], vault, std::nullopt, 1 << 20, std::nullopt,
                                            std::move(progress), std::move(shouldYield), {});
        },
        std::chrono::minutes(5));
    std::printf("done %s\n", written.toUtf8().constData());
    std::fflush(stdout);
    session.cancel();
}

// Runs the child against the camera; kills it (SIGKILL) once it reports `killAt` bytes, or
// lets it finish when there is none. Returns its last line.
QByteArray runChild(uint16_t port, const QString& vault, std::optional<uint64_t> killAt)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRIMSTOW_CRASH_PORT"), QString::number(port));
    environment.insert(QStringLiteral("BRIMSTOW_CRASH_VAULT"), vault);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=DownloadCrash.DISABLED_Child")});
    EXPECT_TRUE(child.waitForStarted(10'000));
    QByteArray last;
    while (child.state() == QProcess::Running || child.canReadLine()) {
        if (!child.canReadLine() && !child.waitForReadyRead(60'000))
            break;
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (!line.startsWith("at ") && !line.startsWith("done "))
                continue;
            last = line;
            if (killAt && line.startsWith("at ") && line.mid(3).toULongLong() >= *killAt) {
                child.kill();
                child.waitForFinished(10'000);
                return last;
            }
        }
    }
    child.waitForFinished(60'000);
    return last;
}

QStringList filesUnder(const QString& root)
{
    QStringList found;
    QDirIterator entries(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        found.append(QDir(root).relativeFilePath(entries.next()));
    found.sort();
    return found;
}

TEST(DownloadCrash, KilledTwentyTimesItStillEndsByteIdentical)
{
    CardFolder card;
    // Three checkpoints' worth, so that resumes start at different offsets.
    const qint64 size = 200 << 20;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00009.ARW", size, 1'700'000'900);
    CameraEmulator camera({card.path()});
    QTemporaryDir vault;
    const QString finalPath = vault.filePath("DCIM/100MSDCF/DSC00009.ARW");

    std::random_device seeds;
    const unsigned seed = seeds();
    SCOPED_TRACE(seed);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<uint64_t> point(1, uint64_t(size) - 1);
    int runs = 1;
    for (int kill = 0; kill < 20; ++kill, ++runs) {
        SCOPED_TRACE(kill);
        const QByteArray last = runChild(camera.port(), vault.path(), point(random));
        // Killed mid-download, or done before the kill came: never a partial under the final name.
        if (last.startsWith("done "))
            break;
        EXPECT_FALSE(QFile::exists(finalPath));
    }
    EXPECT_TRUE(runChild(camera.port(), vault.path(), std::nullopt).startsWith("done "));
    QFile file(finalPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes);
    EXPECT_EQ(filesUnder(vault.path()), QStringList {QStringLiteral("DCIM/100MSDCF/DSC00009.ARW")});
    // Later runs went on from durable bytes rather than from the start every time.
    int fromStart = 0;
    for (const QJsonObject& read : camera.operations("0x923D"))
        fromStart += CameraEmulator::parameters(read).value(2) == 0 ? 1 : 0;
    EXPECT_LT(fromStart, runs);
}

} // namespace
