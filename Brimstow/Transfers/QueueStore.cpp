/*
 * Runs the calls on the app database off the main thread, one after another in the order they were
 * made. A call takes one of two ways through the line: run() waits for its work and throws the
 * work's error, while enqueue() and dequeue() return at once and leave their outcome unheard. The
 * reads go through run(), so they see the queue changes asked for before them.
 */
#include "Brimstow/Transfers/QueueStore.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Base/Error.h"

#include <QCoreApplication>

#include <exception>

namespace app {

namespace {

// What became of one call: its error, or none. A value of its own, because a task's or a
// one-shot's own error slot is an exception_ptr too.
struct Outcome {
    // Null means that the work succeeded.
    std::exception_ptr error;
};

// One call in the line: the work off the main thread, its outcome handed to the waiter.
QCoro::Task<> doInOrder(std::shared_ptr<kit::AppDatabase> database, std::function<void(kit::AppDatabase&)> work,
                        std::optional<kit::Completion<Outcome>> done)
{
    auto job = [database, work]() -> Outcome {
        try {
            work(*database);
            return {};
        } catch (...) {
            // The exception is caught where the work runs and carried back as a value, so a failed
            // call does not stop the line for those behind it.
            return {std::current_exception()};
        }
    };
    const Outcome outcome = co_await kit::offMain(std::move(job));
    if (done)
        done->complete(outcome);
}

} // namespace

// The limit of one running task is what keeps the order; with more, a dequeue could overtake the
// enqueue before it.
QueueStore::QueueStore(std::shared_ptr<kit::AppDatabase> database)
    : m_database(std::move(database)), m_order(std::make_unique<kit::TaskGroup>(kit::CancellationToken {}, 1))
{
}

// With no database the error is thrown to whoever awaits the task, and nothing is put in the line.
QCoro::Task<> QueueStore::run(Work work)
{
    if (!m_database)
        throw kit::Error(QCoreApplication::translate("QueueStore", "This computer’s database is not open."));
    kit::OneShot<Outcome> outcome;
    m_order->add(doInOrder, m_database, std::move(work), std::optional<kit::Completion<Outcome>>(outcome.completion()));
    const Outcome done = co_await outcome.wait();
    if (done.error)
        std::rethrow_exception(done.error);
}

void QueueStore::enqueue(QList<kit::AppDatabase::QueuedShot> entries, kit::AppDatabase::End end)
{
    if (!m_database || entries.isEmpty())
        return;
    Work work = [entries = std::move(entries), end](kit::AppDatabase& database) { database.enqueue(entries, end); };
    m_order->add(doInOrder, m_database, std::move(work), std::optional<kit::Completion<Outcome>> {});
}

void QueueStore::dequeue(QStringList keys)
{
    if (!m_database || keys.isEmpty())
        return;
    Work work = [keys = std::move(keys)](kit::AppDatabase& database) { database.dequeue(keys); };
    m_order->add(doInOrder, m_database, std::move(work), std::optional<kit::Completion<Outcome>> {});
}

QCoro::Task<std::optional<QList<kit::AppDatabase::QueuedShot>>> QueueStore::rows()
{
    if (!m_database)
        co_return std::nullopt;
    // Work returns nothing, so the rows come back through this shared list. The work holds a share
    // of it too, and it is read only after run() has ended.
    auto read = std::make_shared<QList<kit::AppDatabase::QueuedShot>>();
    Work work = [read](kit::AppDatabase& database) { *read = database.queuedShots(); };
    try {
        co_await run(std::move(work));
    } catch (const std::exception&) {
        // No value means that the rows could not be read, which differs from an empty list.
        co_return std::nullopt;
    }
    co_return std::move(*read);
}

QCoro::Task<> QueueStore::addUploads(QList<kit::AppDatabase::Upload> uploads)
{
    Work work = [uploads = std::move(uploads)](kit::AppDatabase& database) { database.addUploads(uploads); };
    co_await run(std::move(work));
}

QCoro::Task<std::optional<QList<kit::AppDatabase::Upload>>> QueueStore::pendingUploads()
{
    if (!m_database)
        co_return std::nullopt;
    auto read = std::make_shared<QList<kit::AppDatabase::Upload>>();
    Work work = [read](kit::AppDatabase& database) { *read = database.pendingUploads(); };
    try {
        co_await run(std::move(work));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    co_return std::move(*read);
}

QCoro::Task<> QueueStore::written()
{
    if (!m_database)
        co_return;
    // Empty work takes its place at the end of the line, so its turn comes when all calls before
    // it have run, whether they succeeded or not.
    Work nothing = [](kit::AppDatabase&) {};
    co_await run(std::move(nothing));
}

} // namespace app
