/*
 * Queues every write to the settings file on one lock. Each store spawns a task that takes the
 * lock and writes on a worker thread, while written only waits for its own turn on that lock. The
 * tasks share ownership of the lock and carry their own file name, so they may outlive the writer.
 */
#include "BrimstowKit/Async/SettingsWriter.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/PrivateSettings.h"
#include "BrimstowKit/Log/AppLog.h"

namespace kit {

namespace {

QCoro::Task<> writeInTurn(std::shared_ptr<AsyncMutex> lock, QString file, QString key, QVariant value)
{
    // Held across the offMain wait, so the next write starts only once this one has ended or
    // failed.
    auto guard = co_await lock->scopedLock();
    auto write = [file = std::move(file), key = std::move(key), value = std::move(value)] {
        PrivateSettings::write(file, key, value);
    };
    try {
        co_await offMain(std::move(write));
    } catch (const std::exception& error) {
        // The error stops here, so written() resolves normally after a failed write too.
        appLog(errorText(error));
    }
}

QCoro::Task<> waitForTurn(std::shared_ptr<AsyncMutex> lock)
{
    // Spawned writes start on the next turn of the loop; let them queue on the lock first.
    auto turn = [] {};
    co_await offMain(std::move(turn));
    auto guard = co_await lock->scopedLock();
}

} // namespace

SettingsWriter::SettingsWriter(QString file) : m_file(std::move(file)), m_lock(std::make_shared<AsyncMutex>())
{
}

void SettingsWriter::store(QString key, QVariant value) const
{
    spawn(writeInTurn, m_lock, m_file, std::move(key), std::move(value));
}

QCoro::Task<> SettingsWriter::write(QString key, QVariant value) const
{
    store(std::move(key), std::move(value));
    return written();
}

QCoro::Task<> SettingsWriter::written() const
{
    return waitForTurn(m_lock);
}

} // namespace kit
