#pragma once

#include "BrimstowKit/CameraLink/BluetoothRecords.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace kit {
class CameraBLE;
}

namespace app {

class AppModel;

// The camera runtime, as the model sees it: the camera runner with its app-wide run.
class CameraRuntime {
public:
    virtual ~CameraRuntime() = default;

    // The model the runner works for; it keeps it weakly.
    virtual void setModel(AppModel* model) = 0;
    // Starts the presence ticker and the discovery task.
    virtual void start() = 0;
    // An advertisement the watcher heard from a paired camera.
    virtual void watcherReport(const QUuid& camera, const kit::AdvertisementState& state) = 0;
    // Creates the app-wide run.
    virtual void createGlobal() = 0;
    // Posts a word to the app-wide run; false when it has stopped or is not made yet.
    virtual bool postGlobal(const QString& word) = 0;
    // Posts a word to the machine of every tracked camera.
    virtual void broadcast(const QString& word) = 0;
    // The display name of the node the app-wide run's domain (by display name) holds; none before
    // the run is made.
    virtual std::optional<QString> globalNode(const QString& domain) const = 0;
    // Posts "停下当前" to the run of every open channel that has not ended.
    virtual void stopCurrentWork() = 0;
    // The camera's queue changed: its machine hears when its user or backup work has run out.
    virtual void queueChanged(const QUuid& camera) = 0;

    // Per camera. The cameras the runner holds a machine state for, in the order of its table.
    virtual QList<QUuid> trackedCameras() const = 0;
    // The node id of the domain (by display name) in the camera's state; none without a state.
    virtual std::optional<QString> nodeID(const QUuid& camera, const QString& domain) const = 0;
    // The failure text the runner keeps for the camera.
    virtual std::optional<QString> failure(const QUuid& camera) const = 0;
    virtual void post(const QUuid& camera, const QString& word) = 0;
    // Starts the camera's machine unless it runs already.
    virtual void track(const QUuid& camera) = 0;
    // Forgets the camera: its link, channel, timers and state.
    virtual void remove(const QUuid& camera) = 0;
    // The camera's Bluetooth client while its "蓝牙链路" node is CONNECTED, for the network setup
    // to borrow; none otherwise.
    virtual std::shared_ptr<kit::CameraBLE> sharedLink(const QUuid& camera) const = 0;
    // Some camera has a user or backup session open.
    virtual bool inSession() const = 0;
    // Called after each change of the states or the failure texts.
    virtual void setOnStatesChanged(std::function<void()> changed) = 0;
};

} // namespace app
