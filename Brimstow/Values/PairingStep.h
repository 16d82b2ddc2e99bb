#pragma once

#include <QString>

namespace app {

// Pairing a new camera over Bluetooth.
struct PairingStep {
    enum class Kind {
        searching,  // looking for a camera in pairing mode
        confirming, // pairing requested; the user confirms it on the camera
        found,      // text: the found camera's name, waiting for the go-ahead
        failed,     // text: the failure shown to the user
        staleBond,  // text: the camera whose old pairing the user must remove in the Bluetooth settings
    };
    Kind kind = Kind::searching;
    QString text;

    static PairingStep searching() { return {Kind::searching, {}}; }
    static PairingStep confirming() { return {Kind::confirming, {}}; }
    static PairingStep found(QString name) { return {Kind::found, std::move(name)}; }
    static PairingStep failed(QString failure) { return {Kind::failed, std::move(failure)}; }
    static PairingStep staleBond(QString name) { return {Kind::staleBond, std::move(name)}; }

    friend bool operator==(const PairingStep&, const PairingStep&) = default;
};

} // namespace app
