#pragma once

#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QPointer>
#include <QUuid>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>

namespace app {

class AppModel;
class Archive;

// Copies the queued versions of one shot from the camera into the vault, one version at a time,
// smallest first: it places the shot, tests before every version that downloads may go on and
// that the volume has room, has the session write the file, records it in the vault's index (or,
// for a vault on a share, as an upload of this computer) and takes the shot off the queue. Every
// end leaves the shot either queued for a later try or off the queue with its failure text.
// Between chunks it gives way to more urgent work of the camera and stops once the vault can no
// longer be written. Main thread only.
class DownloadEngine {
public:
    // The chunk the camera is read in.
    static constexpr qint64 chunkSize = 8'388'608;

    explicit DownloadEngine(AppModel& model) : m_model(model) {}

    // Throws ChannelStopped when the channel stopped the transfer, and passes on the errors of the
    // camera connection.
    QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                   kit::Lane lane);
    // The speed and byte count of the current download after a report of its bytes.
    void updateTransferSpeed(uint64_t id, uint64_t bytes);
    // Whether the camera has work more urgent than the rank.
    bool moreUrgentWork(const QUuid& camera, int rank) const;
    // The current download is interrupted: its partial bytes are kept while the shot stays queued.
    void clearCurrent();

private:
    // The shot leaves the queue: the end of a done or skipped shot.
    QCoro::Task<> finish(kit::CameraItem shot, Archive* vault);
    void setFailure(uint64_t id, const QString& text);
    void resetBase();
    // Holds the downloads for lack of room and watches the vault's volume until `size` bytes and
    // the margin fit again, then lets them go on: nothing else would notice the room coming back.
    void stopForSpace(const QString& root, uint64_t size);

    AppModel& m_model;
    // The watch of the vault session `m_roomWatchVault`, once there was a stop for room.
    std::optional<kit::TaskGroup> m_roomWatch;
    uint64_t m_roomWatchVault = 0;
};

} // namespace app
