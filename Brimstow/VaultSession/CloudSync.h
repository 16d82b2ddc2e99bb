#pragma once

#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>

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

    virtual ~CloudSync() = default;

    virtual void install(Hooks hooks) = 0;
    virtual bool post(const QString& word) = 0;
};

} // namespace app
