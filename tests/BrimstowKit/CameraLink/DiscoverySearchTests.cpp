// The SSDP search against our own responder (tests/peers/ssdp_camera.py) in network namespaces
// this test makes: the test's main thread moves into an app namespace with two networks, each
// leading to a camera namespace; neither has a default route or a route for multicast, so a search
// that does not choose its interfaces reaches nobody. Needs root.

#include "BrimstowKit/CameraLink/CameraSearch.h"

#include "support/NetworkNamespace.h"
#include "support/PeerProcess.h"
#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"

#include <QStandardPaths>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

using kit::CameraSearch;
using kit::LANCamera;

namespace {

// One responder process inside a camera namespace.
class Responder {
public:
    bool start(const testsupport::NetworkNamespace& space, const QStringList& arguments)
    {
        const QString script = QStringLiteral(TEST_SOURCE_DIR "/../../peers/ssdp_camera.py");
        const QStringList command = space.inside(QStringList {QStringLiteral("/usr/bin/python3"), script} + arguments);
        m_process.start(command.first(), command.mid(1));
        if (!m_process.waitForStarted(5000))
            return false;
        while (!lines().contains(QStringLiteral("ready"))) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        return true;
    }

    QStringList lines()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (qsizetype end; (end = m_buffer.indexOf('\n')) >= 0;) {
            m_lines.append(QString::fromUtf8(m_buffer.left(end)));
            m_buffer.remove(0, end + 1);
        }
        return m_lines;
    }

    // How much of a streamed description its reader took and for how long, once the reader has
    // gone: the responder says so when its next write fails, which may come a moment after the
    // search returned.
    struct Streamed {
        qint64 bytes = -1;
        double seconds = -1;
    };
    Streamed streamedTo(const QString& host)
    {
        const QString prefix = QStringLiteral("ENDED ") + host + u' ';
        for (int waited = 0; waited < 50; ++waited) {
            for (const QString& line : lines()) {
                if (line.startsWith(prefix)) {
                    const QStringList fields = line.split(u' ');
                    return {fields.value(2).toLongLong(), fields.value(3).toDouble()};
                }
            }
            m_process.waitForReadyRead(100);
        }
        return {};
    }

    qsizetype requestsTo(const QString& host)
    {
        const QStringList all = lines();
        return std::count_if(all.begin(), all.end(), [&](const QString& line) {
            return line.startsWith(QStringLiteral("GET ") + host + u' ');
        });
    }

private:
    testsupport::PeerProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
};

class DiscoverySearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) {
            s_problem = "needs root and iproute2 for its network namespaces";
            return;
        }
        s_app = new testsupport::NetworkNamespace(QStringLiteral("bs-ssdp-app"));
        s_cameraA = new testsupport::NetworkNamespace(QStringLiteral("bs-ssdp-a"));
        s_cameraB = new testsupport::NetworkNamespace(QStringLiteral("bs-ssdp-b"));
        if (!s_app->made() || !s_cameraA->made() || !s_cameraB->made()
            || !s_app->link(QStringLiteral("app0"), QStringLiteral("192.168.122.2/24"), *s_cameraA,
                            QStringLiteral("wlan0"), QStringLiteral("192.168.122.1/24"))
            || !s_app->link(QStringLiteral("app1"), QStringLiteral("192.168.123.2/24"), *s_cameraB,
                            QStringLiteral("wlan0"), QStringLiteral("192.168.123.1/24"))) {
            s_problem = "cannot set up the network namespaces";
            return;
        }
        // The impostors and the other cameras of network A are further addresses of its camera. The
        // flood answers last: a socket's buffer holds only so many answers, and those that come
        // after a flood are lost as on any network.
        for (int last = 3; last <= 10; ++last) {
            if (!s_cameraA->set({"addr", "add", QStringLiteral("192.168.122.%1/24").arg(last), "dev", "wlan0"})) {
                s_problem = "cannot add the impostors' addresses";
                return;
            }
        }
        s_responderA = new Responder;
        s_responderB = new Responder;
        if (!s_responderA->start(*s_cameraA, {"--join",    "192.168.122.1",
                                              "--witness", "192.168.122.9",
                                              "--persona", "192.168.122.1=good:12345678",
                                              "--persona", "192.168.122.3=otherhost",
                                              "--persona", "192.168.122.4=file",
                                              "--persona", "192.168.122.5=huge:55555555",
                                              "--persona", "192.168.122.6=trickle:66666666",
                                              "--persona", "192.168.122.8=failing:88888888",
                                              "--persona", "192.168.122.9=witness",
                                              "--persona", "192.168.122.10=endless:10101010",
                                              "--persona", "192.168.122.7=flood:77777777"})
            || !s_responderB->start(*s_cameraB,
                                    {"--join", "192.168.123.1", "--persona", "192.168.123.1=good:23456789"})) {
            s_problem = "cannot start the SSDP responders";
            return;
        }
        // This thread, and the threads it starts from now on, live in the app namespace.
        if (!s_app->moveIn())
            s_problem = "cannot enter the app namespace";
    }

    static void TearDownTestSuite()
    {
        if (s_app)
            s_app->leave();
        delete s_responderA;
        delete s_responderB;
        s_responderA = s_responderB = nullptr;
        for (testsupport::NetworkNamespace** space : {&s_app, &s_cameraA, &s_cameraB}) {
            delete *space;
            *space = nullptr;
        }
    }

    void SetUp() override
    {
        if (s_problem)
            SKIP_UNLESS_CI(s_problem);
    }

    static inline const char* s_problem = nullptr;
    static inline testsupport::NetworkNamespace* s_app = nullptr;
    static inline testsupport::NetworkNamespace* s_cameraA = nullptr;
    static inline testsupport::NetworkNamespace* s_cameraB = nullptr;
    static inline Responder* s_responderA = nullptr;
    static inline Responder* s_responderB = nullptr;
};

// Each camera as "host model serial MAC", sorted, so that a difference reads plainly.
std::vector<std::string> described(const std::vector<LANCamera>& cameras)
{
    std::vector<std::string> lines;
    for (const LANCamera& camera : cameras)
        lines.push_back(
            QStringList {camera.host, camera.model, camera.serialTail, camera.wifiMAC}.join(u' ').toStdString());
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// The cameras of both networks answer, each once, the flooding one included; the impostors give
// nothing, the witness that another host's LOCATION names is never asked, the huge description is
// refused, the trickling one cannot hold the search beyond its fetch limit, and of the endless one
// little more than the bound is taken (what the kernel's buffers hold on the way) before its reply
// is dropped, at once: neither its bytes nor the memory they take grow with the time it is given.
TEST_F(DiscoverySearchTest, FindsTheCamerasOfEveryNetworkAndNoImpostor)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<LANCamera> cameras = runTask([] { return CameraSearch::search(2); });
    const auto took = std::chrono::steady_clock::now() - start;

    const std::vector<std::string> expected {
        "192.168.122.1 ILCE-7M4 12345678 aa:bb:cc:dd:ee:ff", "192.168.122.7 ILCE-7M4 77777777 aa:bb:cc:dd:ee:ff",
        "192.168.122.8 ILCE-7M4 88888888 aa:bb:cc:dd:ee:ff", "192.168.123.1 ILCE-7M4 23456789 aa:bb:cc:dd:ee:ff"};
    EXPECT_EQ(described(cameras), expected);
    EXPECT_EQ(s_responderA->requestsTo(QStringLiteral("192.168.122.9")), 0);
    EXPECT_EQ(s_responderA->requestsTo(QStringLiteral("192.168.122.7")), 2); // one description of each kind
    EXPECT_LT(took, std::chrono::seconds(2 + 3 + 3));

    const Responder::Streamed endless = s_responderA->streamedTo(QStringLiteral("192.168.122.10"));
    EXPECT_GT(endless.bytes, CameraSearch::bodyLimit);
    EXPECT_LT(endless.bytes, 8 << 20);
    EXPECT_GE(endless.seconds, 0);
    EXPECT_LT(endless.seconds, 1);
    // The trickle's next byte, half a second after its reader went, is the write that fails.
    const Responder::Streamed trickle = s_responderA->streamedTo(QStringLiteral("192.168.122.6"));
    EXPECT_GE(trickle.seconds, CameraSearch::fetchLimit - 0.5);
    EXPECT_LT(trickle.seconds, CameraSearch::fetchLimit + 2.5);
}

// A search without time for answers sends and gives nothing at once.
TEST_F(DiscoverySearchTest, NoTimeGivesNothing)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(runTask([] { return CameraSearch::search(0); }).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}
