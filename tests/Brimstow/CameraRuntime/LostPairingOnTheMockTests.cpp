// The camera runner over the real adapter against the scripted camera on the BlueZ mock, when the
// camera has dropped this computer's bond: in each form BlueZ answers the connection with, the
// camera's pairing is shown as lost, the user is told once, and no further connection is tried.
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "RunnerFakes.h"

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"

#include "CameraMachine/Models/CameraWords.h"

#include "support/VirtualTime.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

QCoro::Task<std::vector<kit::LANCamera>> nobodyOnTheLAN(double)
{
    co_return std::vector<kit::LANCamera> {};
}

QCoro::Task<kit::SSHLogin> noLogin(QString, kit::SSHCredentials, double)
{
    co_return kit::SSHLogin::refused;
}

} // namespace

TEST(LostPairingOnTheMock, aCameraThatDroppedTheBondWaitsToBePairedAgainWithoutRetrying)
{
    for (const char* form : {"forget-pairing", "lost-key", "auth-failed"}) {
        SCOPED_TRACE(form);
        testsupport::CameraPeer peer;
        START_CAMERA_PEER(peer, {"--paired", "--misbehave", form});
        // Made before the runner, so that the runner goes first and its waits then run out.
        testsupport::VirtualTime time;

        const runnertest::Journal journal = std::make_shared<std::vector<std::string>>();
        kit::BlueZCentral central;
        kit::FakeWiFiNetwork wifi;
        const QUuid camera = kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                                             QBluetoothAddress(testsupport::CameraPeer::address));
        runnertest::FakeModel model(journal);
        model.cameras.cameras = {
            kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, kit::CameraRecord::makePTPGUID())};
        model.cameras.active = camera;
        app::CameraRunnerServices services;
        services.search = nobodyOnTheLAN;
        services.canLogIn = noLogin;
        auto runner = runnertest::runnerOverTheAdapter(central, wifi, std::move(services), model, camera);

        // The camera stays switched on for two minutes, well past the 30 s after which a failed
        // connection is tried again; virtual time goes in small steps so that the bus keeps up.
        kit::AdvertisementState on;
        on.poweredOn = true;
        for (auto passed = 0ms; passed < 120s; passed += 100ms) {
            if (passed % 1s == 0ms)
                runner->notePresence(camera, on);
            time.clock.advance(100ms);
            testsupport::spin(5ms);
        }
        EXPECT_EQ(runner->nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::pairing)),
                  QString::fromUtf8(machine::CameraWords::Pairing::lost));
        const std::string told = "notify pairing-lost " + runnertest::shortOf(camera);
        EXPECT_EQ(std::count(journal->begin(), journal->end(), told), 1);
        EXPECT_EQ(peer.lines().count(QStringLiteral("connect")), 1);
        runner.reset();
    }
}
