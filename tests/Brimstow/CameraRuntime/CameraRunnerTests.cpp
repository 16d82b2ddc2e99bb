// The camera runner over the real camera, channel and app-wide machines, with fakes of the
// transports, the model and the LAN search, in virtual time.
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "RunnerFakes.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/VirtualClock.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using app::CameraEvent;
using app::PairedCameraRunner;
using Kind = app::CameraEvent::Kind;
using In = machine::CameraWords::Inputs;
using namespace std::chrono_literals;
using runnertest::FakeModel;
using runnertest::FakeTransport;
using runnertest::Journal;

namespace {

const QUuid cameraA = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001"));
const QUuid cameraB = QUuid::fromString(QStringLiteral("5e6f7a8b-0000-4000-8000-000000000002"));

kit::SSHCredentials login(const char* user)
{
    return {QString::fromUtf8(user), QStringLiteral("secret"), QStringLiteral("SHA256:abc")};
}

kit::CameraRecord record(const QUuid& id, const char* name, std::optional<QString> serial,
                         std::optional<kit::SSHCredentials> ssh = login("camera"))
{
    kit::CameraRecord made = kit::CameraRecord::make(QString::fromUtf8(name), id, kit::CameraRecord::makePTPGUID());
    made.serial = std::move(serial);
    made.ssh = std::move(ssh);
    return made;
}

kit::AdvertisementState advertisement(bool poweredOn, std::optional<bool> woken = std::nullopt)
{
    kit::AdvertisementState state;
    state.poweredOn = poweredOn;
    state.wokenOverBluetooth = woken;
    return state;
}

// What the LAN search finds and whom the SSH probes let in, with what was asked of them.
struct FakeLAN {
    std::vector<kit::LANCamera> answers;
    std::set<std::pair<QString, QString>> logins; // (host, user) that may log in
    std::vector<std::string> probes;              // "host user", in order
    int searches = 0;
};

QCoro::Task<std::vector<kit::LANCamera>> searchIn(std::shared_ptr<FakeLAN> lan, double timeout)
{
    ++lan->searches;
    co_await kit::sleepFor(std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(timeout)));
    co_return lan->answers;
}

QCoro::Task<bool> logInTo(std::shared_ptr<FakeLAN> lan, QString host, kit::SSHCredentials credentials, double timeout)
{
    lan->probes.push_back(host.toStdString() + " " + credentials.user.toStdString());
    co_await kit::sleepFor(std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(timeout / 8)));
    co_return lan->logins.contains({host, credentials.user});
}

class CameraRunnerTest : public ::testing::Test {
protected:
    CameraRunnerTest()
    {
        kit::Clock::use(&clock);
        auto made = std::make_unique<FakeTransport>(journal);
        transport = made.get();
        app::CameraRunnerServices services;
        services.transport = std::move(made);
        services.search = [lan = lan](double timeout) { return searchIn(lan, timeout); };
        services.canLogIn = [lan = lan](QString host, kit::SSHCredentials credentials, double timeout) {
            return logInTo(lan, std::move(host), std::move(credentials), timeout);
        };
        runner = std::make_unique<PairedCameraRunner>(std::move(services));
        model.cameras.cameras = {record(cameraA, "ILCE-7M4", QStringLiteral("00012345")),
                                 record(cameraB, "ILCE-7C", std::nullopt, login("second"))};
        model.cameras.active = cameraA;
        runner->setRunnerModel(&model, &model);
    }
    ~CameraRunnerTest() override
    {
        runner.reset();
        clock.settle();
        kit::Clock::use(nullptr);
    }

    // The node id the camera's domain holds, "-" without a state.
    std::string node(const QUuid& camera, const char* domain) const
    {
        return runner->nodeID(camera, QString::fromUtf8(domain)).value_or(QStringLiteral("-")).toStdString();
    }
    void post(const QUuid& camera, const char* input) { runner->post(camera, std::string_view(input)); }
    // The journal's lines since the last call.
    std::vector<std::string> taken()
    {
        std::vector<std::string> lines(journal->begin() + qsizetype(seen), journal->end());
        seen = journal->size();
        return lines;
    }
    bool tookLine(const std::string& line)
    {
        const std::vector<std::string> lines = taken();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The log written while `work` runs, one entry per line.
    template<typename Work>
    static QStringList logOf(Work work)
    {
        const QString out = QString::fromUtf8(testsupport::standardOutputOf(std::move(work)));
        QStringList lines;
        for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
            lines.append(line);
        return lines;
    }

    kit::VirtualClock clock;
    Journal journal = std::make_shared<std::vector<std::string>>();
    size_t seen = 0;
    std::shared_ptr<FakeLAN> lan = std::make_shared<FakeLAN>();
    FakeModel model {journal};
    FakeTransport* transport = nullptr;
    std::unique_ptr<PairedCameraRunner> runner;
};

TEST_F(CameraRunnerTest, explore)
{
    const QStringList log = logOf([&] {
        runner->postGlobal(QStringLiteral("可用"));
        runner->track(cameraA);
        runner->start();
        runner->notePresence(cameraA, advertisement(true));
        lan->answers = {{QStringLiteral("192.168.1.20"), QStringLiteral("ILCE-7M4"), QStringLiteral("00012345"), {}}};
        clock.advance(5s);
        transport->report(cameraA, Kind::linkUp);
        clock.advance(5s);
        transport->openChannel(cameraA);
        clock.advance(5s);
    });
    for (const QString& line : log)
        std::printf("%s\n", qUtf8Printable(line));
    for (const std::string& line : *journal)
        std::printf("J %s\n", line.c_str());
}

} // namespace
