#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace app {

class Archive;

// The upload engine of a vault on a share, as the model sees it: its run, the callbacks through
// which it reaches the model, and the cache operations the model's file work uses.
class CloudSync {
public:
    struct Hooks {
        std::function<Archive*()> vault;                           // the vault in use, if any
        std::function<void()> onChange;                            // the library may have changed
        std::function<void(const QSet<QString>& keys)> onFailures; // keys whose upload met another file
        std::function<QCoro::Task<QSet<QString>>()> keep;          // vault paths to keep in the cache
        std::function<void(const QStringList& paths)> onTrimmed;   // cache paths a trim deleted
        std::shared_ptr<kit::AppDatabase> appDatabase;             // this computer's uploads rows
    };

    // The upload in progress.
    struct Transfer {
        QString name;
        int64_t done = 0;
        int64_t total = 0;
        bool operator==(const Transfer&) const = default;
    };

    // The upper-cased cache paths one caller holds between waitUntilIdle and release.
    struct Hold {
        QSet<QString> keys;
    };

    virtual ~CloudSync() = default;

    virtual void install(Hooks hooks) = 0;
    virtual bool post(const QString& word) = 0;
    // Forgets the uploads it skipped, so the next round tries them again.
    virtual void clearSkipped() = 0;
    // Forgets the failed uploads of the shots, so the next round tries them again.
    virtual void retry(const QSet<QString>& keys) = 0;
    // The uploads rows waiting, without those that failed for good.
    virtual int64_t pendingUploads() const = 0;
    // The file names being fetched from the share, in the order started.
    virtual QStringList downloading() const = 0;
    // File name -> fraction done (0 to 1) of the fetches and the upload.
    virtual QHash<QString, double> progress() const = 0;
    virtual std::optional<Transfer> transfer() const = 0;
    // Called after each change of downloading, progress, transfer or pendingUploads.
    virtual void setOnProgress(std::function<void()> changed) = 0;

    // The cached copy of a file of the vault on a share, fetched when the cache does not hold it
    // with `size` bytes (any size with anySize); none when it cannot be had. Callers asking for
    // the same file share one transfer; a caller whose token is cancelled stops waiting with
    // kit::CancellationError, and the transfer stops, leaving nothing in the cache, once every
    // caller waiting for it has been cancelled.
    virtual QCoro::Task<std::optional<QString>> fetch(QString path, uint64_t size, bool anySize,
                                                      kit::CancellationToken token) = 0;
    // Holds the vault paths at once (no upload of them starts), then answers when none of them
    // is being uploaded.
    virtual QCoro::Task<Hold> waitUntilIdle(QSet<QString> paths) = 0;
    // Gives a hold back and pokes the run.
    virtual void release(const Hold& hold) = 0;
};

} // namespace app
