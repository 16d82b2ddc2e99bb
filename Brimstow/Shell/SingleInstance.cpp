#include "Brimstow/Shell/SingleInstance.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QLocalSocket>

#include <future>
#include <optional>
#include <utility>

namespace app {

namespace {

constexpr QByteArrayView showWord = "show\n";
constexpr QByteArrayView shownWord = "shown\n";
constexpr QByteArrayView endingWord = "ending\n";

enum class Answer { shown, ending, none };

// Asks the holder on its socket to show itself. Blocking: a short connect and a short wait.
Answer askToShow(const QString& socket)
{
    kit::assertMayBlock();
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(500))
        return Answer::none;
    connection.write(showWord.data(), showWord.size());
    if (!connection.waitForBytesWritten(500))
        return Answer::none;
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() < 64) {
        if (!connection.waitForReadyRead(2000))
            break;
        reply += connection.readAll();
    }
    if (reply == shownWord)
        return Answer::shown;
    if (reply == endingWord)
        return Answer::ending;
    return Answer::none;
}

struct Look {
    std::optional<kit::InstanceLock> lock;
    std::optional<kit::InstanceLock::Holder> holder;
    Answer answer = Answer::none;
};

// One look at the lock: take it, or read the holder's note and, unless it is ending, ask it.
Look lookOnce(const QString& lockPath)
{
    Look look;
    look.lock = kit::InstanceLock::tryTake(lockPath);
    if (look.lock)
        return look;
    look.holder = kit::InstanceLock::holder(lockPath);
    if (!look.holder || !look.holder->ending)
        look.answer = askToShow(SingleInstance::socketPath(lockPath));
    return look;
}

} // namespace

QString SingleInstance::socketPath(const QString& lockPath)
{
    return lockPath + QStringLiteral(".socket");
}

QCoro::Task<std::unique_ptr<SingleInstance>>
SingleInstance::ensureSingleInstance(QString lockPath, kit::BootTime::duration patience,
                                     kit::BootTime::duration endingPatience)
{
    const kit::BootTime::time_point start = kit::Clock::current().now();
    std::optional<kit::BootTime::time_point> endingSince;
    for (;;) {
        auto once = [lockPath] { return lookOnce(lockPath); };
        Look look = co_await kit::offMain(std::move(once));
        if (look.lock)
            co_return std::unique_ptr<SingleInstance>(new SingleInstance(std::move(*look.lock), socketPath(lockPath)));
        const kit::BootTime::time_point now = kit::Clock::current().now();
        // An ending holder is waited for from when it was first seen so; a holder that answers
        // "ending" before its note says so counts the same.
        const bool ending = (look.holder && look.holder->ending) || look.answer == Answer::ending;
        if (ending && !endingSince)
            endingSince = now;
        const bool gaveUp = endingSince ? now - *endingSince >= endingPatience : now - start >= patience;
        if (look.answer == Answer::shown || gaveUp) {
            const QString pid = look.holder ? QString::number(look.holder->pid) : QStringLiteral("unknown");
            kit::appLog(QStringLiteral("Brimstow is already running (pid ") + pid
                        + QStringLiteral("); this copy quits."));
            co_return std::unique_ptr<SingleInstance>();
        }
        co_await kit::sleepFor(std::chrono::milliseconds(100));
    }
}

SingleInstance::SingleInstance(kit::InstanceLock lock, QString socket) : m_lock(std::move(lock))
{
    // The lock is ours, so a socket file left there is a dead copy's.
    QLocalServer::removeServer(socket);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(socket))
        kit::appLog(QStringLiteral("Cannot listen for other copies of Brimstow on ") + socket + QStringLiteral(": ")
                    + m_server.errorString());
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection())
            answer(socket);
    });
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

void SingleInstance::answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() != showWord) {
            socket->disconnectFromServer();
            return;
        }
        const QByteArrayView reply = m_ending ? endingWord : shownWord;
        socket->write(reply.data(), reply.size());
        socket->flush();
        socket->disconnectFromServer();
        if (!m_ending)
            emit showRequested();
    });
}

void SingleInstance::endNow()
{
    if (m_ending)
        return;
    m_ending = true;
    // A thread of its own: a pool's future may run the work on the waiting thread itself.
    kit::InstanceLock* lock = &m_lock;
    std::async(std::launch::async, [lock] { lock->markEnding(true); }).wait();
}

} // namespace app
