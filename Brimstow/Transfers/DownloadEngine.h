#pragma once

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Transfer/DownloadCallbacks.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QPointer>
#include <QUuid>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kit {
class VaultLibrary;
}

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
    // The rows of the open vault that the index's writer has yet to write: their files are already
    // at their final names.
    QList<kit::AppDatabase::Upload> rowsBeingWritten() const;
    // At quit: writes the rows the index's writer has yet to write (their names made durable
    // first), the main thread waiting up to `limit`; past it, no further row is written. A row
    // the writer commits meanwhile is written again, which leaves it one row: the row is an
    // upsert, and both go through the index's one connection.
    void finishBeforeQuit(std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    // The fixed values of one run of downloadOriginal, and what the run downloads.
    struct Run;
    struct Plan;

    // The run of the shot, when the open vault may be written and the shot's camera is the
    // session's camera with a folder in it.
    std::optional<Run> startRun(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                kit::Lane lane) const;
    // The path choice: the versions to download and their paths; none when the run ends here.
    QCoro::Task<std::optional<Plan>> makePlan(Run run);
    // Makes the share vault's cache folder again before a download lands in it; false when the
    // run ends.
    QCoro::Task<bool> makeShareCache(Run run);
    void startCurrent(const Run& run, uint64_t total);
    // One version from the camera into the vault and its record; false when the run ends. The
    // shot's last version in a folder vault is recorded by the index's writer, which then ends
    // the shot, while the run ends at once (false).
    QCoro::Task<bool> downloadVersion(Run run, kit::Version version, kit::ContentFile file, std::optional<QString> path,
                                      bool last);
    // Downloads may go on: not paused, the shot still queued, the vault writable, writing not
    // stopped.
    bool mayDownload(const Run& run) const;
    // The per-version space check: false (and the downloads held) when the file and the margin do
    // not fit.
    QCoro::Task<bool> hasRoomFor(Run run, uint64_t size);
    // The room left on the run's volume after `size` more bytes, from the last measure, when that
    // measure may stand in for a new one: recent, of the same vault, and ample enough that the
    // downloads since (and other writers) cannot have brought the volume near the margin.
    std::optional<int64_t> roomFromLastMeasure(const Run& run, uint64_t size) const;
    // Has the session write the version to its path, reporting progress and giving way between
    // chunks; `flush` says whether the folder is flushed after the final name or by the caller.
    QCoro::Task<> transfer(Run run, kit::ContentFile file, QString path, kit::CameraDownload::NameFlush flush);
    // Ends the run after a failed transfer, as the failure asks.
    QCoro::Task<> endOnFailure(Run run, kit::ContentFile file, QString path, std::exception_ptr failure);
    // After a failure: the run's vault is still the open one and still a vault; false when the
    // run ends. `current`: the run's download is the current one, which then stops here.
    QCoro::Task<bool> vaultStillThere(Run run, bool current);
    // The run's own download failed to write: it stops, and so does the writing.
    void stopOnWriteFailure(const Run& run, uint64_t size, std::exception_ptr failure);
    // A write of the run failed: logged, the downloads held for room or the writing stopped. The
    // current download is left alone: it may be the next shot's.
    void stopWriting(const Run& run, uint64_t size, std::exception_ptr failure);
    void recordSkip(const Run& run, std::exception_ptr failure);
    // The share and folder records of a written version; false when the run ends.
    QCoro::Task<bool> recordUpload(Run run, kit::Version version, uint64_t size, QString path);
    QCoro::Task<bool> recordInFolder(Run run, kit::Version version, uint64_t size, QString path);
    // The index's writer makes the final name of the shot's last version in a folder vault
    // durable and records it once no path choice reads the index, then the shot counts as backed
    // up and leaves the queue (or leaves it with its failure text); a failed flush is a failed
    // write: the shot stays queued and the writing stops.
    QCoro::Task<> recordLast(QPointer<AppModel> model, Run run, kit::Version version, uint64_t size, QString path);
    // The recorded version counts as backed up.
    void countBackedUp(const Run& run, kit::Version version, uint64_t size, const QString& path);
    void postVaultLost();
    // The current download ends without a word: its vault was replaced meanwhile.
    void stopQuietly();

    // The shot leaves the queue and is no longer the current download: the end of a done or
    // skipped shot.
    void finish(const kit::CameraItem& shot, Archive* vault);
    // The shot leaves the queue; the current download, perhaps already the next shot's, stays.
    void leaveQueue(const kit::CameraItem& shot, Archive* vault);
    void setFailure(uint64_t id, const QString& text);
    void resetBase();
    // Holds the downloads for lack of room and watches the vault's volume until `size` bytes and
    // the margin fit again, then lets them go on: nothing else would notice the room coming back.
    void stopForSpace(const QString& root, uint64_t size);

    AppModel& m_model;
    // The free space last measured on the vault's volume, less the bytes downloaded since.
    struct RoomSeen {
        uint64_t vault = 0;
        QString root;
        int64_t free = 0;
        kit::BootTime::time_point at;
    };
    std::optional<RoomSeen> m_roomSeen;
    // The watch of the vault session `m_roomWatchVault`, once there was a stop for room.
    std::optional<kit::TaskGroup> m_roomWatch;
    uint64_t m_roomWatchVault = 0;
    // Held while a path choice reads the index: the writer's row waits for it rather than the
    // choice for the row's commit, which holds the index's one connection while it reaches the disk.
    kit::AsyncMutex m_pathChoice;
    // A row the writer has yet to write, with the vault session, index and folder it belongs to.
    struct PendingRow {
        uint64_t vault = 0;
        std::shared_ptr<kit::VaultLibrary> library;
        QString root;
        // The shot's name, for the log.
        QString name;
        kit::AppDatabase::Upload row;
    };
    std::vector<PendingRow> m_rowsBeingWritten;
    // The index's writer for the shots' last rows in a folder vault: one at a time, in the order
    // their files were written, beside the downloads that follow.
    kit::TaskGroup m_indexWriter {{}, 1};
};

} // namespace app
