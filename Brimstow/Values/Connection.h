#pragma once

#include <QString>

#include <array>
#include <optional>

namespace app {

// The stage of a connection to the active camera: reaching the camera, building the network
// channel to it, reading its card in an open session.
enum class ConnectStep { camera = 0, wifi = 1, card = 2 };
inline constexpr std::array<ConnectStep, 3> allConnectSteps {ConnectStep::camera, ConnectStep::wifi, ConnectStep::card};

inline std::optional<ConnectStep> connectStepFromRaw(int raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return ConnectStep(raw);
}

// Why a wanted connection waits: the camera is switched off, or it is on but not yet found on
// the network.
enum class Wait { switchOn, network };

// The connection status of the active camera.
struct Connection {
    enum class Kind { connecting, waiting, failed, offline, pairingLost, connected };
    Kind kind = Kind::offline;
    ConnectStep step = ConnectStep::camera; // connecting, failed
    Wait wait = Wait::switchOn;             // waiting
    QString failure;                        // failed: the text shown to the user

    static Connection connecting(ConnectStep step) { return {Kind::connecting, step, {}, {}}; }
    static Connection waiting(Wait wait) { return {Kind::waiting, {}, wait, {}}; }
    static Connection failed(ConnectStep step, QString failure) { return {Kind::failed, step, {}, std::move(failure)}; }
    static Connection offline() { return {Kind::offline, {}, {}, {}}; }
    static Connection pairingLost() { return {Kind::pairingLost, {}, {}, {}}; }
    static Connection connected() { return {Kind::connected, {}, {}, {}}; }

    // Same case and equal payloads; the payload fields of other cases are always their defaults.
    friend bool operator==(const Connection&, const Connection&) = default;
};

} // namespace app
