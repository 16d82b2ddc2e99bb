#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>

namespace app {

class Archive;

// The upload engine of a vault on a share, as the model sees it: its run and the callbacks
// through which it reaches the model.
class CloudSync {
public:
    struct Hooks {
        std::function<Archive*()> vault;                           // the vault in use, if any
        std::function<void()> onChange;                            // the library may have changed
        std::function<void(const QSet<QString>& keys)> onFailures; // keys whose upload met another file
        std::function<QCoro::Task<QSet<QString>>()> keep;          // vault paths to keep in the cache
    };

    // The upload in progress.
    struct Transfer {
        QString name;
        int64_t done = 0;
        int64_t total = 0;
    };

    virtual ~CloudSync() = default;

    virtual void install(Hooks hooks) = 0;
    virtual bool post(const QString& word) = 0;
    // Forgets the uploads it skipped, so the next round tries them again.
    virtual void clearSkipped() = 0;
    // Forgets the uploads of these shots (by key) that failed for good, so the next round tries
    // them again.
    virtual void retry(const QSet<QString>& keys) = 0;
    // The cache paths being fetched from the share, in the order started.
    virtual QStringList downloading() const = 0;
    // Cache path -> fraction done (0 to 1) of the fetches and the upload.
    virtual QHash<QString, double> progress() const = 0;
    virtual std::optional<Transfer> transfer() const = 0;
    // Called after each change of downloading, progress or transfer.
    virtual void setOnProgress(std::function<void()> changed) = 0;
};

} // namespace app
