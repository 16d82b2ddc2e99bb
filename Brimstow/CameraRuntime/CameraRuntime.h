#pragma once

#include "Brimstow/Runners/CameraMachines.h"

#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/PTPSession/Lane.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace kit {
class CameraBLE;
}

namespace app {

class CameraRunnerModel;

// The camera runtime, as the model sees it: the camera runner with its app-wide run. The work
// picker the runner gives each session channel asks AppModel::nextCameraWork for the next piece
// and hands the channel the piece wrapped in AppModel::runCameraWork, so that a failed piece is
// passed over; nothing else calls runCameraWork.
class CameraRuntime : public CameraMachines {
public:
    // The model the runner works for, held weakly through `owner`; every callback into it is
    // skipped once it is gone.
    virtual void setRunnerModel(CameraRunnerModel* model, QObject* owner) = 0;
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
    // As the application quits: leaves every camera network a channel joined, the main thread
    // waiting for it.
    virtual void leaveCameraNetworks() = 0;
    // Posts "停下当前" to the run of every open channel that has not ended.
    virtual void stopCurrentWork() = 0;
    // The camera's queue changed: its machine hears when its user or backup work has run out.
    virtual void queueChanged(const QUuid& camera) = 0;

    // Per camera. The cameras the runner holds a machine state for, in the order of its table.
    virtual QList<QUuid> trackedCameras() const = 0;
    // The failure text the runner keeps for the camera.
    virtual std::optional<QString> failure(const QUuid& camera) const = 0;
    // Starts the camera's machine unless it runs already.
    virtual void track(const QUuid& camera) = 0;
    // Forgets the camera: its link, channel, timers and state.
    virtual void remove(const QUuid& camera) = 0;
    // Some camera has a user or backup session open.
    virtual bool inSession() const = 0;
    // A lane on the video line of the camera's open session channel, for the preview's video
    // reads; none without a channel.
    virtual std::optional<kit::Lane> videoLane(std::optional<QUuid> camera) = 0;
    // Called after each change of the states or the failure texts.
    virtual void setOnStatesChanged(std::function<void()> changed) = 0;
};

} // namespace app
