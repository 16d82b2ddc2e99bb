#pragma once

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace kit {
class CameraBLE;
}

namespace app {

// The cameras' machines, as the network setup sees them: what their states hold, a word posted to
// one of them, and the Bluetooth link a camera's machine has open.
class CameraMachines {
public:
    virtual ~CameraMachines() = default;

    // The node id of the domain (by display name) in the camera's state; none without a state.
    virtual std::optional<QString> nodeID(const QUuid& camera, const QString& domain) const = 0;
    virtual void post(const QUuid& camera, const QString& word) = 0;
    // The camera's Bluetooth client while its "蓝牙链路" node is CONNECTED, for the network setup
    // to borrow; none otherwise.
    virtual std::shared_ptr<kit::CameraBLE> sharedLink(const QUuid& camera) const = 0;
};

} // namespace app
