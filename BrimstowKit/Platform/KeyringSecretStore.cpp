#include "BrimstowKit/Platform/SecretStore.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace kit {

namespace {

// The thread every keyring job of the process runs on. qtkeychain queues all jobs in one
// executor that learns of a finished job through the event loop of the thread that first used
// it, and that executor is not safe to use from several threads; one long-lived thread with its
// own event loop meets both needs. It ends when the application object goes.
class KeyringThread {
public:
    static KeyringThread& instance()
    {
        static KeyringThread* thread = new KeyringThread;
        return *thread;
    }

    // Runs `start` on the keyring thread; false when that thread is gone.
    bool post(std::function<void(QObject* context)> start)
    {
        std::lock_guard lock(m_mutex);
        if (!m_context)
            return false;
        QObject* context = m_context;
        return QMetaObject::invokeMethod(context, [context, start = std::move(start)] { start(context); });
    }

private:
    KeyringThread()
    {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.setObjectName(QStringLiteral("keyring"));
        m_thread.start();
        qAddPostRoutine([] { instance().stop(); });
    }

    void stop()
    {
        QObject* context = nullptr;
        {
            std::lock_guard lock(m_mutex);
            context = std::exchange(m_context, nullptr);
        }
        m_thread.quit();
        m_thread.wait();
        // Jobs still running are the context's children and go with it.
        delete context;
    }

    std::mutex m_mutex;
    QThread m_thread;
    QObject* m_context = nullptr;
};

// What a job answered, filled in on the keyring thread and read by the caller that waits.
struct Outcome {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
    QString errorText;
};

class KeyringSecretStore : public SecretStore {
public:
    KeyringSecretStore(std::chrono::milliseconds limit, QString service) : m_limit(limit), m_service(std::move(service))
    {
    }

    Reading read(const QString& key) override
    {
        const std::optional<Answer> answer = run([key, service = m_service](QObject* parent) {
            auto* job = new QKeychain::ReadPasswordJob(service, parent);
            job->setKey(key);
            return job;
        });
        if (!answer)
            return {};
        switch (answer->error) {
        case QKeychain::NoError:
            return {Status::found, answer->text};
        case QKeychain::EntryNotFound:
            // qtkeychain says the same of an item in a locked collection.
            return defaultCollectionUnlocked() ? Reading {Status::absent, {}} : Reading {};
        default:
            return {};
        }
    }

    Writing write(const QString& key, const QString& secret) override
    {
        const std::optional<Answer> answer = run([key, secret, service = m_service](QObject* parent) {
            auto* job = new QKeychain::WritePasswordJob(service, parent);
            job->setKey(key);
            job->setTextData(secret);
            return job;
        });
        if (!answer)
            return {false, QKeychain::OtherError,
                    QStringLiteral("no answer within %1 ms").arg(qint64(m_limit.count()))};
        if (answer->error != QKeychain::NoError)
            return {false, answer->error, answer->errorText};
        return {true, QKeychain::NoError, {}};
    }

    bool remove(const QString& key) override
    {
        const std::optional<Answer> answer = run([key, service = m_service](QObject* parent) {
            auto* job = new QKeychain::DeletePasswordJob(service, parent);
            job->setKey(key);
            return job;
        });
        if (!answer)
            return false;
        if (answer->error == QKeychain::EntryNotFound)
            return defaultCollectionUnlocked();
        return answer->error == QKeychain::NoError;
    }

private:
    struct Answer {
        QKeychain::Error error;
        QString text;
        QString errorText;
    };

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

    // Makes the job with `make` on the keyring thread, starts it there and waits for its answer;
    // nothing when the limit passed first. A job that finishes later deletes itself there and its
    // answer goes unread.
    std::optional<Answer> run(std::function<QKeychain::Job*(QObject* parent)> make) const
    {
        assertMayBlock();
        auto outcome = std::make_shared<Outcome>();
        const bool posted = KeyringThread::instance().post([make = std::move(make), outcome](QObject* context) {
            QKeychain::Job* job = make(context);
            job->setAutoDelete(true);
            // Without a Secret Service the job fails: secrets never go to a plain file instead.
            job->setInsecureFallback(false);
            QObject::connect(job, &QKeychain::Job::finished, job, [job, outcome] {
                std::lock_guard lock(outcome->mutex);
                outcome->finished = true;
                outcome->error = job->error();
                outcome->errorText = job->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                    outcome->text = read->textData();
                outcome->changed.notify_all();
            });
            job->start();
        });
        if (!posted)
            return std::nullopt;
        std::unique_lock lock(outcome->mutex);
        if (!outcome->changed.wait_for(lock, m_limit, [&] { return outcome->finished; }))
            return std::nullopt;
        return Answer {outcome->error, outcome->text, outcome->errorText};
    }

    std::chrono::milliseconds m_limit;
    QString m_service;
};

} // namespace

std::unique_ptr<SecretStore> SecretStore::keyring(std::chrono::milliseconds limit, QString service)
{
    return std::make_unique<KeyringSecretStore>(limit, std::move(service));
}

} // namespace kit
