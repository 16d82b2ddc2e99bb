#pragma once

#include "Brimstow/Values/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// How far reaching the active camera has got, step by step (camera, Wi-Fi, card), and the status
// said in words: a pure function of the connection, the camera's last seen power and whether the
// camera's own Wi-Fi is the data path.
struct ConnectionSteps {
    enum class State { done, active, failed, pending };

    Connection connection;
    std::optional<bool> power; // switched on, switched off, or not heard
    bool hotspot = false;

    State state(ConnectStep step) const;
    // The camera step pulses while it is under way, and while the camera is nearby but off.
    bool cameraPulsing() const;
    // The symbol of the Wi-Fi step.
    QString wifiSymbol() const { return hotspot ? QStringLiteral("personalhotspot") : QStringLiteral("wifi"); }
    QString statusText() const;

    // The state names of the camera, Wi-Fi and card steps, in this order, as the views read them.
    QStringList stateNames() const;

    // The words of a step, whatever its state: "Waking camera…", "Joining camera Wi-Fi…", "Reading card…".
    static QString stepText(ConnectStep step);
    // The words of the three steps, in their order.
    static QStringList stepTexts();
    static QString stateName(State state);
};

} // namespace app
