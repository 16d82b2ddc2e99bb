#pragma once

#include "Brimstow/Runners/MachineRun.h"

#include "CameraMachine/Models/ChannelAction.h"

#include <QUuid>

#include <string_view>
#include <vector>

namespace app {

class GlobalRunner;
class DownloadHolds;

// The channel runner of one open camera session, as the app-wide runner sees it.
class ChannelRunner {
public:
    virtual ~ChannelRunner() = default;

    // The run of the session's channel machine.
    virtual MachineRun<machine::ChannelAction>& run() = 0;
    // Whether the session's channel has ended.
    virtual bool isEnded() const = 0;
};

// The camera runner, as the app-wide runner sees it: the one object that keeps every camera's
// machine and the channels of their open sessions.
class CameraRunner {
public:
    virtual ~CameraRunner() = default;

    // Posts the input to every camera that has a machine state.
    virtual void broadcast(std::string_view input) = 0;
    // Posts the input to one camera's machine.
    virtual void post(const QUuid& camera, std::string_view input) = 0;
    // The channel runners of the open sessions.
    virtual std::vector<ChannelRunner*> channels() = 0;
    // Builds the camera's data channel, over the camera's access point or over the LAN; the
    // build reports its own failures to the camera's machine.
    virtual void buildChannel(const QUuid& camera, bool hotspot) = 0;
    // The app-wide runner, made on first use.
    virtual GlobalRunner& global() = 0;
    // The application model's download holds; nothing once the model is gone.
    virtual DownloadHolds* model() = 0;
};

} // namespace app
