// The camera title's connection steps: each step's state, whether the camera step pulses and the
// status said in words, for every case of the connection.
#include "Brimstow/Values/ConnectionSteps.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using app::Connection;
using app::ConnectionSteps;
using app::ConnectStep;
using app::Wait;

TEST(ConnectionSteps, EachConnectionGivesItsStatesPulseAndText)
{
    struct Case {
        Connection connection;
        // Three cases: no value, off and on. While offline they choose between not nearby,
        // switched off and switched on, and only the switched-off one pulses.
        std::optional<bool> power;
        // In these cases this changes the Wi-Fi symbol alone, to "personalhotspot"; the states and
        // the text do not depend on it.
        bool hotspot;
        QString states; // camera, Wi-Fi, card
        bool pulsing;
        QString wifiSymbol;
        QString text;
    };
    // Steps before the current one are done and later ones pending, so connecting at the card
    // gives "done done active". A failure marks its own step: failing at Wi-Fi gives "done failed
    // pending", and a lost pairing fails the camera step. Both waits keep the camera step active
    // and pulsing, even the one for the network.
    const Case cases[] = {
        {Connection::offline(), std::nullopt, false, "pending pending pending", false, "wifi", "Camera Not Nearby"},
        {Connection::offline(), false, false, "done pending pending", true, "wifi", "Camera Nearby, Switched Off"},
        {Connection::offline(), true, false, "done pending pending", false, "wifi", "Camera Nearby, Switched On"},
        {Connection::connecting(ConnectStep::camera), std::nullopt, false, "active pending pending", true, "wifi",
         "Waking camera…"},
        {Connection::connecting(ConnectStep::wifi), true, true, "done active pending", false, "personalhotspot",
         "Joining camera Wi-Fi…"},
        {Connection::connecting(ConnectStep::card), true, false, "done done active", false, "wifi", "Reading card…"},
        {Connection::waiting(Wait::switchOn), false, false, "active pending pending", true, "wifi",
         "Switch the camera on to connect."},
        {Connection::waiting(Wait::network), true, false, "active pending pending", true, "wifi",
         "Waiting for the camera to join your network…"},
        // A failure text arrives from outside and is shown as it is, markup and all.
        {Connection::failed(ConnectStep::wifi, "<b>No route</b> to the camera."), true, false, "done failed pending",
         false, "wifi", "<b>No route</b> to the camera."},
        {Connection::pairingLost(), std::nullopt, false, "failed pending pending", false, "wifi",
         "This camera needs to be paired again."},
        {Connection::connected(), true, true, "done done done", false, "personalhotspot", "Connected"},
    };
    for (const Case& c : cases) {
        const ConnectionSteps steps {c.connection, c.power, c.hotspot};
        QStringList states;
        // The joined text matches only if allConnectSteps runs in the order camera, Wi-Fi, card,
        // so this also pins that order.
        for (ConnectStep step : app::allConnectSteps)
            states.append(ConnectionSteps::stateName(steps.state(step)));
        // Names the case in any failure below, as the checks themselves print only the differing
        // values.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(states.join(' '), c.states);
        EXPECT_EQ(steps.cameraPulsing(), c.pulsing);
        EXPECT_EQ(steps.wifiSymbol(), c.wifiSymbol);
        EXPECT_EQ(steps.statusText(), c.text);
    }
}

TEST(ConnectionSteps, EveryStepIsNamedWhateverItsState)
{
    // stepText takes the step alone, with no connection, so a pending or finished step has the
    // same words as a running one. They are also the status texts expected above while connecting
    // at that step.
    EXPECT_EQ(ConnectionSteps::stepText(ConnectStep::camera), "Waking camera…");
    EXPECT_EQ(ConnectionSteps::stepText(ConnectStep::wifi), "Joining camera Wi-Fi…");
    EXPECT_EQ(ConnectionSteps::stepText(ConnectStep::card), "Reading card…");
}

} // namespace
