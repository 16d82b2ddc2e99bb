#include "BrimstowKit/Platform/SecretStore.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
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
            // qtkeychain says the same of an item in a locked collection.
            return defaultCollectionUnlocked() ? Reading {Status::absent, {}} : Reading {};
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

    bool remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(service);
        job.setKey(key);
        if (!run(job))
            return false;
        if (job.error() == QKeychain::EntryNotFound)
            return defaultCollectionUnlocked();
        return job.error() == QKeychain::NoError;
    }

private:
    // Whether the Secret Service's default collection is there and unlocked; false when the
    // service does not answer.
    bool defaultCollectionUnlocked() const
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
                                           "org.freedesktop.DBus.Properties", "Get");
        call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, int(m_limit.count()));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        const QVariant locked = reply.arguments().first().value<QDBusVariant>().variant();
        return locked.typeId() == QMetaType::Bool && !locked.toBool();
    }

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
