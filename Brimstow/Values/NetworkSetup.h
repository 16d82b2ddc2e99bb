#pragma once

#include "BrimstowKit/CameraLink/ScannedNetwork.h"

#include <QList>
#include <QString>

#include <optional>

namespace app {

// The flow that puts a paired camera on a Wi-Fi network.
struct NetworkSetup {
    struct Step {
        enum class Kind {
            networks,         // the scanned networks are listed; editing names the one whose password is entered
            joining,          // the camera joins the named network
            remote,           // joined the named network; getting the camera ready there and finding it
            waitingForCamera, // waiting for the camera to be switched on and reached over Bluetooth
            notFound,         // joined the named network, but the camera was not found on it in time; the
                              // setup waits to be cancelled and started again
        };
        Kind kind = Kind::waitingForCamera;
        std::optional<QString> editing; // networks
        QString network;                // joining, remote, notFound

        static Step networks(std::optional<QString> editing = std::nullopt)
        {
            return {Kind::networks, std::move(editing), {}};
        }
        static Step joining(QString network) { return {Kind::joining, std::nullopt, std::move(network)}; }
        static Step remote(QString network) { return {Kind::remote, std::nullopt, std::move(network)}; }
        static Step waitingForCamera() { return {Kind::waitingForCamera, std::nullopt, {}}; }
        static Step notFound(QString network) { return {Kind::notFound, std::nullopt, std::move(network)}; }

        friend bool operator==(const Step&, const Step&) = default;
    };

    enum class Failure { wrongPassword, notFound, other };

    Step step;
    QList<kit::ScannedNetwork> networks; // one per SSID, most bars first
    bool scanning = false;
    std::optional<QString> failed; // the network whose last join attempt failed
    std::optional<Failure> failure;

    friend bool operator==(const NetworkSetup&, const NetworkSetup&) = default;
};

} // namespace app
