// gphoto2, an independent PTP/IP client, lists and downloads the emulator's files: the
// emulator's standard operations and framing are checked against a client that is not ours.

#include "CameraEmulator.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// One finished run. The text is kept with the exit code so that a failing check can print what the
// client said.
struct ClientRun {
    int exitCode = -1;
    QString output;
};

ClientRun gphoto2(const QString& home, const QString& folder, uint16_t port, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home); // its settings file, GUID included, stays in the test
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Error text goes into the same stream, so readAll() below returns it too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("gphoto2", QStringList {"--port", QString("ptpip:127.0.0.1:%1:%1").arg(port)} + arguments);
    // ASSERT cannot be used in a function that returns a value, so a timeout is recorded here and
    // the run still returns what it has.
    EXPECT_TRUE(process.waitForFinished(60'000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

} // namespace

TEST(Gphoto2, ListsAndDownloadsTheEmulatorsFiles)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("gphoto2").isEmpty()) << "gphoto2 is in tools/packages/transfer.list";
    CardFolder first;
    CardFolder second;
    // add() hands back the bytes it stored, kept for comparison with the downloads. Raw and still
    // share a stem, so only the extension tells them apart.
    const QByteArray raw = first.add("DCIM/100MSDCF/DSC00001.ARW", 3'000'000, 1'700'000'000);
    const QByteArray still = first.add("DCIM/100MSDCF/DSC00001.JPG", 4321, 1'700'000'000);
    const QByteArray video = second.add("PRIVATE/M4ROOT/CLIP/C0001.MP4", 1'500'000, 1'700'000'500);
    CameraEmulator camera({first.path(), second.path()});

    QTemporaryDir home;
    QDir().mkpath(home.filePath(".gphoto"));
    QFile settings(home.filePath(".gphoto/settings"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // A fixed GUID lets the test recognise the client in the emulator's first request, where the
    // same 16 bytes appear without colons.
    settings.write("ptp2_ip=guid=de:ad:be:ef:00:01:02:03:04:05:06:07:08:09:0a:0b\n");
    // Closing flushes the buffered line to disk before the client process reads it.
    settings.close();

    const ClientRun listing = gphoto2(home.path(), home.path(), camera.port(), {"--list-files"});
    ASSERT_EQ(listing.exitCode, 0) << listing.output.toStdString();
    EXPECT_TRUE(listing.output.contains("There are 2 files in folder '/store_00010001'"))
        << listing.output.toStdString();
    EXPECT_TRUE(listing.output.contains("There is 1 file in folder '/store_00020001'")) << listing.output.toStdString();
    EXPECT_TRUE(listing.output.contains("DSC00001.JPG"));
    EXPECT_EQ(camera.requests().first()["init_command"].toString(), "deadbeef000102030405060708090a0b");

    const ClientRun info = gphoto2(home.path(), home.path(), camera.port(), {"--storage-info"});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains("description=Memory Card 2")) << info.output.toStdString();

    QTemporaryDir downloads;
    // A separate folder keeps the downloads apart from the client's settings.
    const ClientRun download = gphoto2(home.path(), downloads.path(), camera.port(), {"--get-all-files"});
    ASSERT_EQ(download.exitCode, 0) << download.output.toStdString();
    const std::pair<const char*, const QByteArray*> expected[] = {
        {"DSC00001.ARW", &raw}, {"DSC00001.JPG", &still}, {"C0001.MP4", &video}};
    // Downloads land under their bare names, without the card's folders, so the three names have
    // to differ.
    for (const auto& [name, bytes] : expected) {
        QFile file(downloads.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of file content.
        EXPECT_TRUE(file.readAll() == *bytes) << name;
    }
    // A standard client opens and closes a PTP session; the emulator answered both.
    EXPECT_FALSE(camera.operations("0x1002").isEmpty());
    EXPECT_FALSE(camera.operations("0x1009").isEmpty());
}
