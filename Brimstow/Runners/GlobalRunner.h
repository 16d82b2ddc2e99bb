#pragma once

#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/Values/DownloadStop.h"

#include "CameraMachine/Models/GlobalAction.h"

#include <QUuid>

#include <cstdint>
#include <deque>

namespace app {

class CameraRunner;

// What the app-wide runner changes on the application model: whether downloads are held, and
// the download-stop notice.
class DownloadHolds {
public:
    virtual ~DownloadHolds() = default;

    virtual bool downloadsHeld() const = 0;
    // Stores the value and notifies only when it changed.
    virtual void setDownloadsHeld(bool held) = 0;
    virtual void notifyDownloadStop(DownloadStop stop) = 0;
    virtual void clearDownloadStop() = 0;
};

// Drives the app-wide machine: what belongs to no single camera (whether the vault takes
// downloads, the user's pause, a failed write, which camera may build its data channel). It
// builds the granted channels, raises and withdraws the download-stop notice, tells every camera
// whether the vault is available, stops the current work of every open channel, and keeps the
// model's `downloadsHeld` in line with the "写入" domain. Made and owned by the camera runner.
// Main thread only.
class GlobalRunner {
public:
    explicit GlobalRunner(CameraRunner& runner);
    GlobalRunner(const GlobalRunner&) = delete;
    GlobalRunner& operator=(const GlobalRunner&) = delete;

    MachineRun<machine::GlobalAction>& run() { return m_run; }

    // A camera asks for its data channel (over its access point when `hotspot`). Requests wait in
    // arrival order; each channel the machine grants serves the oldest. A request whose input the
    // machine does not take is answered with the camera machine's "建立失败" for that camera.
    void requestChannel(const QUuid& camera, bool hotspot);

    // The requests still waiting, oldest first.
    struct Request {
        QUuid camera;
        bool hotspot = false;
        std::uint64_t number = 0;
    };
    const std::deque<Request>& waiting() const { return m_waiting; }

private:
    void react(const std::vector<machine::GlobalAction>& actions);
    void perform(machine::GlobalAction action);
    void answerRefused(std::uint64_t number);

    MachineRun<machine::GlobalAction> m_run;
    CameraRunner* m_runner;
    std::deque<Request> m_waiting;
    std::uint64_t m_nextNumber = 1;
};

} // namespace app
