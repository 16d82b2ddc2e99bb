/*
 * Works out what the connection row shows from the connection and the last heard power, without
 * storing anything. state() is the base: cameraPulsing and stateNames are built on it, while
 * statusText chooses by the connection's kind and borrows stepText for a connection under way.
 * Texts for the user go through translation; the state names do not.
 */
#include "Brimstow/Values/ConnectionSteps.h"

#include <QCoreApplication>

namespace app {

namespace {

// The state of `step` in a row that has got to `reached`, which is in `there`.
ConnectionSteps::State along(ConnectStep step, ConnectStep reached, ConnectionSteps::State there)
{
    // Relies on the enum's numbers following the order of the steps. With wifi (1) reached and
    // failed, camera (0) is done, wifi is failed and card (2) is pending.
    if (int(step) < int(reached))
        return ConnectionSteps::State::done;
    return step == reached ? there : ConnectionSteps::State::pending;
}

} // namespace

ConnectionSteps::State ConnectionSteps::state(ConnectStep step) const
{
    switch (connection.kind) {
    case Connection::Kind::connecting:
        return along(step, connection.step, State::active);
    case Connection::Kind::failed:
        return along(step, connection.step, State::failed);
    case Connection::Kind::waiting:
        return step == ConnectStep::camera ? State::active : State::pending;
    case Connection::Kind::offline:
        // Having heard the power at all is what counts, so a camera known to be off still gives
        // done here.
        return step == ConnectStep::camera && power.has_value() ? State::done : State::pending;
    case Connection::Kind::pairingLost:
        return step == ConnectStep::camera ? State::failed : State::pending;
    case Connection::Kind::connected:
        return State::done;
    }
    return State::pending;
}

bool ConnectionSteps::cameraPulsing() const
{
    if (state(ConnectStep::camera) == State::active)
        return true;
    // An empty optional does not equal false, so a camera that was not heard does not pulse. One
    // heard as off does, although its step is done.
    return connection.kind == Connection::Kind::offline && power == false;
}

QString ConnectionSteps::statusText() const
{
    switch (connection.kind) {
    case Connection::Kind::connecting:
        return stepText(connection.step);
    case Connection::Kind::waiting:
        return connection.wait == Wait::switchOn
            ? QCoreApplication::translate("ConnectionSteps", "Switch the camera on to connect.")
            : QCoreApplication::translate("ConnectionSteps", "Waiting for the camera to join your network…");
    case Connection::Kind::failed:
        // The text is passed on as stored; the step that failed shows only through state().
        return connection.failure;
    case Connection::Kind::offline:
        // Tests whether a power state is known, not whether it is on, and has to precede the
        // dereference below.
        if (!power)
            return QCoreApplication::translate("ConnectionSteps", "Camera Not Nearby");
        return *power ? QCoreApplication::translate("ConnectionSteps", "Camera Nearby, Switched On")
                      : QCoreApplication::translate("ConnectionSteps", "Camera Nearby, Switched Off");
    case Connection::Kind::pairingLost:
        return QCoreApplication::translate("ConnectionSteps", "This camera needs to be paired again.");
    case Connection::Kind::connected:
        return QCoreApplication::translate("ConnectionSteps", "Connected");
    }
    return {};
}

QString ConnectionSteps::stepText(ConnectStep step)
{
    switch (step) {
    case ConnectStep::camera:
        return QCoreApplication::translate("ConnectionSteps", "Waking camera…");
    case ConnectStep::wifi:
        return QCoreApplication::translate("ConnectionSteps", "Joining camera Wi-Fi…");
    case ConnectStep::card:
        return QCoreApplication::translate("ConnectionSteps", "Reading card…");
    }
    return {};
}

// These names are fixed identifiers that the views read, so changing one means changing its
// readers too.
QString ConnectionSteps::stateName(State state)
{
    switch (state) {
    case State::done:
        return QStringLiteral("done");
    case State::active:
        return QStringLiteral("active");
    case State::failed:
        return QStringLiteral("failed");
    case State::pending:
        return QStringLiteral("pending");
    }
    return {};
}

QStringList ConnectionSteps::stateNames() const
{
    QStringList names;
    // The position in the list tells the views which step a name belongs to, so the order of
    // allConnectSteps matters.
    for (ConnectStep step : allConnectSteps)
        names.append(stateName(state(step)));
    return names;
}

QStringList ConnectionSteps::stepTexts()
{
    QStringList texts;
    for (ConnectStep step : allConnectSteps)
        texts.append(stepText(step));
    return texts;
}

} // namespace app
