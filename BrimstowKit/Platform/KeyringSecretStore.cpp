#include "BrimstowKit/Platform/SecretStore.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace kit {

namespace {

const QString service = QStringLiteral("Brimstow");

class KeyringSecretStore : public SecretStore {
public:
    explicit KeyringSecretStore(std::chrono::milliseconds limit) : m_limit(limit) {}

    Reading read(const QString& key) override
    {
        QKeychain::ReadPasswordJob job(service);
        job.setKey(key);
        if (!run(job))
            return {};
        switch (job.error()) {
        case QKeychain::NoError:
            return {Status::found, job.textData()};
        case QKeychain::EntryNotFound:
            return {Status::absent, {}};
        default:
            return {};
        }
    }

    bool write(const QString& key, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(service);
        job.setKey(key);
        job.setTextData(secret);
        return run(job) && job.error() == QKeychain::NoError;
    }

private:
    // Runs the job in an event loop of this thread; false when the limit passed first, in which
    // case the job is left to end by itself and its answer is not used.
    bool run(QKeychain::Job& job) const
    {
        assertMayBlock();
        job.setAutoDelete(false);
        QEventLoop loop;
        bool finished = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(m_limit, &loop, &QEventLoop::quit);
        job.start();
        if (!finished)
            loop.exec();
        return finished;
    }

    std::chrono::milliseconds m_limit;
};

} // namespace

std::unique_ptr<SecretStore> SecretStore::keyring(std::chrono::milliseconds limit)
{
    return std::make_unique<KeyringSecretStore>(limit);
}

} // namespace kit
