// The camera runner against real peers: the scripted Bluetooth camera on the BlueZ mock, our
// SSDP responder, sshd and the camera emulator behind it in a camera network namespace. The runner
// connects the camera over Bluetooth, finds it on the LAN by its serial, builds the channel
// through sshd, opens a session and lists the emulator's card into the fake model.
//
// Every thread of the process that talks to the LAN must sit in one namespace (the search runs on
// the main thread, a session's handshake on the worker pool, the tunnel on a thread of its own),
// so the test runs its body again as a child process started inside the app namespace. Needs
// root.
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "RunnerFakes.h"

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/CameraLink/CameraSearch.h"
#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Transfer/SSHServer.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "support/NetworkNamespace.h"
#include "support/PeerProcess.h"
#include "support/SkipUnlessCI.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr char childVariable[] = "BRIMSTOW_CAMERA_ROAD";

// Lists the card's first slot through the lane and keeps the number of files.
QCoro::Task<app::SessionChannelRunner::Listed> listInto(std::shared_ptr<kit::PTPSession> session, kit::Lane lane,
                                                        std::shared_ptr<qsizetype> count)
{
    std::function<void(int)> noProgress;
    const QList<kit::ContentFile> files =
        co_await session->listContents(1, 100, std::move(lane), std::move(noProgress));
    *count = files.size();
    co_return app::SessionChannelRunner::Listed {};
}

// The child's part: the whole road inside the app namespace, with the peers' coordinates from the
// parent.
void driveTheRoad()
{
    const QStringList peers = qEnvironmentVariable(childVariable).split(u' ');
    ASSERT_EQ(peers.size(), 5);
    testsupport::CameraPeer peer;
    START_CAMERA_PEER(peer);

    const runnertest::Journal journal = std::make_shared<std::vector<std::string>>();
    kit::BlueZCentral central;
    kit::FakeWiFiNetwork wifi;
    const QUuid camera = kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                                         QBluetoothAddress(testsupport::CameraPeer::address));
    runnertest::FakeModel model(journal);
    kit::CameraRecord record = kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, testsupport::testGUID);
    record.serial = QStringLiteral("4012345678");
    record.ssh = kit::SSHCredentials {peers[2], peers[3], peers[4]};
    model.cameras.cameras = {record};
    model.cameras.active = camera;
    auto listedFiles = std::make_shared<qsizetype>(-1);
    model.lister = [listedFiles](std::shared_ptr<kit::PTPSession> session, kit::Lane lane) {
        return listInto(std::move(session), std::move(lane), listedFiles);
    };
    app::CameraRunnerServices services;
    services.search = kit::CameraSearch::search;
    services.canLogIn = [](QString host, kit::SSHCredentials credentials, double timeout) {
        return kit::SSHTunnel::canLogIn(std::move(host), std::move(credentials), timeout);
    };
    const kit::SSHRoute tunnelRoute {
        uint16_t(peers[0].toUInt()), QStringLiteral("127.0.0.1"), uint16_t(peers[1].toUInt()), {}, {}};
    auto runner = runnertest::runnerOverTheAdapter(central, wifi, std::move(services), model, camera, tunnelRoute);
    kit::AdvertisementState on;
    on.poweredOn = true;
    runner->notePresence(camera, on);
    EXPECT_TRUE(testsupport::waitUntil([&] { return *listedFiles >= 0; }));
    EXPECT_EQ(*listedFiles, 3);
    EXPECT_EQ(runner->nodeID(camera, QStringLiteral("传输链路")), QStringLiteral("UP_LAN"));
    EXPECT_EQ(runner->answers().at(camera).host, QStringLiteral("192.168.122.1"));
    const auto has = [&](const std::string& line) {
        return std::find(journal->begin(), journal->end(), line) != journal->end();
    };
    const std::string shortID = runnertest::shortOf(camera);
    EXPECT_TRUE(has("session opened " + shortID));
    EXPECT_TRUE(has("list " + shortID));
    runner.reset();
    // The gone runner's session and tunnel end in tasks of their own, which leave nothing in this
    // process to wait on: time lets them end before the model and the journal they use go.
    testsupport::spin(500ms);
}

TEST(CameraRoadTest, theRunnerConnectsOpensASessionAndListsTheCard)
{
    if (qEnvironmentVariableIsSet(childVariable)) {
        driveTheRoad();
        return;
    }
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
        SKIP_UNLESS_CI("needs root and iproute2 for its network namespaces");
    const testsupport::NetworkNamespace app(QStringLiteral("bs-road-app"));
    const testsupport::NetworkNamespace cameraSpace(QStringLiteral("bs-road-cam"));
    ASSERT_TRUE(app.made() && cameraSpace.made());
    ASSERT_TRUE(app.link(QStringLiteral("app0"), QStringLiteral("192.168.122.2/24"), cameraSpace,
                         QStringLiteral("wlan0"), QStringLiteral("192.168.122.1/24")));

    testsupport::PeerProcess responder;
    ASSERT_TRUE(responder.startUntil(
        cameraSpace.inside({QStringLiteral("/usr/bin/python3"),
                            QStringLiteral(TEST_SOURCE_DIR "/../../peers/ssdp_camera.py"), QStringLiteral("--join"),
                            QStringLiteral("192.168.122.1"), QStringLiteral("--persona"),
                            QStringLiteral("192.168.122.1=good:12345678")}),
        "ready"));

    // sshd and the emulator are started from inside the camera namespace, so they live there.
    testsupport::CardFolder card;
    card.add(QStringLiteral("DCIM/100MSDCF/DSC00001.JPG"), 2000, 1'700'000'000);
    card.add(QStringLiteral("DCIM/100MSDCF/DSC00002.JPG"), 3000, 1'700'000'100);
    card.add(QStringLiteral("DCIM/100MSDCF/DSC00003.ARW"), 4000, 1'700'000'200);
    std::unique_ptr<testsupport::SSHServer> server;
    std::unique_ptr<testsupport::CameraEmulator> emulator;
    ASSERT_TRUE(cameraSpace.enter([&] {
        server = std::make_unique<testsupport::SSHServer>(QStringLiteral("ed25519"),
                                                          QStringList {QStringLiteral("ListenAddress 192.168.122.1")});
        emulator = std::make_unique<testsupport::CameraEmulator>(QStringList {card.path()});
    }));
    if (!server->running)
        SKIP_UNLESS_CI(server->why());

    testsupport::PeerProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable),
                       QStringList {QString::number(server->port), QString::number(emulator->port()), server->user(),
                                    server->password(), server->fingerprint}
                           .join(u' '));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command =
        app.inside({QCoreApplication::applicationFilePath(),
                    QStringLiteral("--gtest_filter=CameraRoadTest.theRunnerConnectsOpensASessionAndListsTheCard")});
    child.start(command.first(), command.mid(1));
    ASSERT_TRUE(child.waitForStarted(5000));
    const bool ended = child.waitForFinished(120'000);
    const QByteArray said = child.readAll();
    if (!ended)
        child.kill();
    EXPECT_TRUE(ended);
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("answers on the LAN at 192.168.122.1.")) << said.toStdString();
    EXPECT_TRUE(said.contains("connected over the LAN at 192.168.122.1.")) << said.toStdString();
}

} // namespace
