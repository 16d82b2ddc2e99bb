// The roads through the window onto networks: the camera put on the user's network from the
// Devices page and then found there, and a vault on a share chosen through the share wizard and
// filled from the camera. Each starts as a new user does: a vault chosen, the camera paired on the
// Devices page.
#include "WindowRoad.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using road::WindowRoad;
using testsupport::AccessibleElement;

// The camera's connection as the toolbar and the Devices page say it: each status their steps
// rows gave, in the order each first gave it. The toolbar's lies above the Manage sheet, the
// page's inside it.
class ConnectionWatch {
public:
    void look(const QList<AccessibleElement>& showing)
    {
        QRect sheet;
        for (const AccessibleElement& element : showing)
            if (element.role == QLatin1String("dialog"))
                sheet = element.extents;
        for (const AccessibleElement& element : showing) {
            if (element.role != QLatin1String("status bar"))
                continue;
            QStringList& said = sheet.contains(element.extents.center()) ? m_page : m_toolbar;
            if (!said.contains(element.name))
                said.append(element.name);
        }
    }
    const QStringList& toolbar() const { return m_toolbar; }
    const QStringList& page() const { return m_page; }

private:
    QStringList m_toolbar;
    QStringList m_page;
};

// The buttons that show, by name, composed (the camera names one of its networks both decomposed
// and composed).
QStringList buttons(const QList<AccessibleElement>& showing)
{
    QStringList names;
    for (const AccessibleElement& element : showing)
        if (element.role == QLatin1String("push button"))
            names.append(element.name.normalized(QString::NormalizationForm_C));
    return names;
}

// Road 3: the camera, paired and not on any network yet, is put on the user's network from the
// list it scanned on the Devices page (the network picked, its password typed, Join); once it has
// joined, it is found there, reached through its SSH tunnel and its card read, as the toolbar's
// connection steps and the Devices page's block say.
TEST_F(WindowRoad, TheCameraPutOnANetworkThroughTheViews)
{
    const QString road = QStringLiteral("road-3");
    // The camera is on no network yet: its LAN is down until it joins the one chosen. It answers
    // each packet a little late, so that the steps of its connection last long enough to be read.
    ASSERT_TRUE(m_spaces.setLink(false));
    ASSERT_TRUE(m_side->restartEmulator(m_root.filePath(QStringLiteral("camera.jsonl")), {QStringLiteral("slow:150")}));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseFolderVault(road));
    m_app.key(QStringLiteral("Escape"));
    ASSERT_NO_FATAL_FAILURE(pairCamera(road));

    // The pairing starts the camera's network setup: the camera is asked to scan, and the list
    // shows its networks strongest first, then the row for a network typed by name.
    const QStringList networks {QStringLiteral("home"), QStringLiteral("Café"), QStringLiteral("guest"),
                                QStringLiteral("Other Network…")};
    ASSERT_TRUE(within(90s, [&] { return buttons(m_tree.showing()).join(u'\n').contains(networks.join(u'\n')); }));
    m_timeline.mark(QStringLiteral("networks listed"));
    shot(road, QStringLiteral("networks"));

    // "home" picked: its password row opens, the focus in its password field; the password typed
    // and Return joins, and the list gives way to the joined network and the prompt for PC Remote.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("home")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Join")));
    shot(road, QStringLiteral("password-row"));
    m_app.type(QStringLiteral("wifi-secret"));
    m_app.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("Turn on PC Remote on the camera")));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("home"))) << m_tree.list().toStdString();
    for (const QString& network : networks)
        EXPECT_FALSE(buttons(m_tree.showing()).contains(network)) << network.toStdString();
    // The camera prints the write once it has answered it, which can come after the window shows.
    EXPECT_TRUE(within(10s, [this] { return m_peer.saw(QStringLiteral("write CC72 03000001")); }))
        << "the camera was never asked to join";
    m_timeline.mark(QStringLiteral("camera joined the network"));
    shot(road, QStringLiteral("joined"));

    // Until the camera is on the LAN, nothing reaches it there.
    ConnectionWatch watch;
    watch.look(m_tree.showing());
    EXPECT_FALSE(watch.toolbar().contains(QStringLiteral("Connected"))) << watch.toolbar().join(u'|').toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("connected over the LAN"))) << log().toStdString();

    // The camera comes onto the LAN: found by its answer to the search, reached through the
    // tunnel with the account it handed over Bluetooth, its cards read. The setup's prompt goes,
    // the toolbar and the camera's block say "Connected", the block offers Disconnect and tells
    // what the cards hold.
    ASSERT_TRUE(m_spaces.setLink(true));
    ASSERT_TRUE(within(120s, [&] {
        const QList<AccessibleElement> showing = m_tree.showing();
        watch.look(showing);
        return buttons(showing).contains(QStringLiteral("Disconnect"));
    }));
    m_timeline.mark(QStringLiteral("camera connected on the LAN"));
    shot(road, QStringLiteral("connected"));
    const QRegularExpression cardText(QStringLiteral("^4 files · "));
    const QList<AccessibleElement> connected = m_tree.showing();
    EXPECT_TRUE(std::any_of(connected.cbegin(), connected.cend(), [&](const AccessibleElement& element) {
        return cardText.match(element.name).hasMatch();
    })) << m_tree.list().toStdString();
    // Each steps row went forward only, through no failure, said a step under way, and ends on
    // "Connected".
    const QStringList forward {QStringLiteral("Camera Nearby, Switched On"),
                               QStringLiteral("Waiting for the camera to join your network…"),
                               QStringLiteral("Waking camera…"),
                               QStringLiteral("Joining camera Wi-Fi…"),
                               QStringLiteral("Reading card…"),
                               QStringLiteral("Connected")};
    for (const QStringList& said : {watch.toolbar(), watch.page()}) {
        EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("Connected")) << said.join(u'|').toStdString();
        qsizetype at = 0;
        for (const QString& status : said)
            at = at < 0 ? at : forward.indexOf(status, at);
        EXPECT_GE(at, 0) << said.join(u'|').toStdString();
        EXPECT_TRUE(std::any_of(forward.cbegin() + 2, forward.cend() - 1, [&](const QString& step) {
            return said.contains(step);
        })) << said.join(u'|').toStdString();
    }
    // The network setup sees the camera on the network too, and its prompt goes.
    EXPECT_TRUE(within(
        30s, [this] { return !shows(QStringLiteral("label"), QStringLiteral("Turn on PC Remote on the camera")); }));
    m_timeline.mark(QStringLiteral("network setup done"));
    std::printf("The toolbar said: %s\nThe Devices page said: %s\n",
                qPrintable(watch.toolbar().join(QStringLiteral(" → "))),
                qPrintable(watch.page().join(QStringLiteral(" → "))));
    // The log says it too, once the program has written its line out.
    EXPECT_TRUE(
        within(10s, [this] { return log().contains(QStringLiteral(": connected over the LAN at 10.77.0.1.")); }));
    EXPECT_FALSE(log().contains(QStringLiteral("failed"))) << log().toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    return road::runWindowRoads(argc, argv);
}
