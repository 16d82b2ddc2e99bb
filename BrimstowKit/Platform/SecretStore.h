#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace kit {

// The system's store of secrets (the keyring), holding passwords of the application under a key.
// Every call blocks, so callers run it off the main thread; each gives up after its time limit.
class SecretStore {
public:
    // found: the secret is there; absent: the store answered that there is none; unknown: the
    // store could not answer (locked, missing, or out of time).
    enum class Status { found, absent, unknown };
    struct Reading {
        Status status = Status::unknown;
        QString secret;
    };

    virtual ~SecretStore() = default;

    // What a write answered: stored, or the store's error code and text (never the secret).
    struct Writing {
        bool stored = false;
        int code = 0;
        QString text;

        explicit operator bool() const noexcept { return stored; }
    };

    virtual Reading read(const QString& key) = 0;
    // Not stored when the store did not confirm the write.
    virtual Writing write(const QString& key, const QString& secret) = 0;
    // Deletes the secret; true when the store confirmed it is gone (or was never there).
    virtual bool remove(const QString& key) = 0;

    // The Secret Service of the session through qtkeychain, the secrets under `service`, each job
    // limited to `limit`. A write that got no answer in time has qtkeychain's OtherError code.
    static std::unique_ptr<SecretStore> keyring(std::chrono::milliseconds limit = std::chrono::seconds(5),
                                                QString service = QStringLiteral("Brimstow"));
};

} // namespace kit
