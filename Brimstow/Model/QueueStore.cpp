#include "Brimstow/Model/QueueStore.h"

#include "Brimstow/Values/UserError.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QCoreApplication>

#include <deque>
#include <mutex>

namespace app {

// The damaged-file marks of one call, open to more while the call is last in line and not begun.
struct DamagedMarks {
    QString vault;
    QList<kit::AppDatabase::DamagedFile> files;
};

// The calls not done yet, in the order made. The running call holds `running`, so calls done at
// quit on a thread of their own come after it; `lock` guards only the list and the open marks,
// never a write.
struct QueueStore::Line {
    std::shared_ptr<kit::AppDatabase> database;
    std::mutex running;
    std::mutex lock;
    std::deque<Work> waiting;
    // The marks of the last call waiting when it is a mark call; none once any other call follows
    // it or it is taken to run.
    std::shared_ptr<DamagedMarks> openMarks;

    void push(Work work)
    {
        const std::lock_guard guard(lock);
        waiting.push_back(std::move(work));
        openMarks.reset();
    }

    // Adds the mark to the open marks of this vault; false when there are none, and the caller
    // makes a call of its own.
    bool joinMarks(const QString& vault, const kit::AppDatabase::DamagedFile& file)
    {
        const std::lock_guard guard(lock);
        if (!openMarks || openMarks->vault != vault)
            return false;
        openMarks->files.append(file);
        return true;
    }

    void pushMarks(std::shared_ptr<DamagedMarks> marks)
    {
        const std::lock_guard guard(lock);
        waiting.push_back([marks](kit::AppDatabase& database) { database.markDamaged(marks->vault, marks->files); });
        openMarks = std::move(marks);
    }

    // Does the first call waiting; none when there is none (the quit took it).
    std::optional<Outcome> runNext()
    {
        const std::lock_guard guard(running);
        Work work;
        {
            const std::lock_guard taking(lock);
            if (waiting.empty())
                return std::nullopt;
            work = std::move(waiting.front());
            waiting.pop_front();
            if (waiting.empty())
                openMarks.reset(); // the call taken was the last one, open marks or not
        }
        try {
            work(*database);
            return Outcome {};
        } catch (...) {
            return Outcome {std::current_exception()};
        }
    }
};

QueueStore::QueueStore(std::shared_ptr<kit::AppDatabase> database)
    : m_database(database), m_line(std::make_shared<Line>()),
      m_order(std::make_unique<kit::TaskGroup>(kit::CancellationToken {}, 1))
{
    m_line->database = std::move(database);
}

QCoro::Task<> QueueStore::doNext(std::shared_ptr<Line> line, std::optional<kit::Completion<Outcome>> done)
{
    auto job = [line] { return line->runNext(); };
    const std::optional<Outcome> outcome = co_await kit::offMain(std::move(job));
    if (done && outcome)
        done->complete(*outcome);
}

void QueueStore::add(Work work, std::optional<kit::Completion<Outcome>> done)
{
    m_line->push(std::move(work));
    m_order->add(doNext, m_line, std::move(done));
}

void QueueStore::finishBeforeQuit(std::chrono::milliseconds limit)
{
    if (!m_database)
        return;
    auto writeAll = [line = m_line]() mutable {
        while (const std::optional<Outcome> outcome = line->runNext()) {
            if (!outcome->error)
                continue;
            try {
                std::rethrow_exception(outcome->error);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot write the download queue: ") + kit::errorText(error));
            }
        }
        line.reset();
    };
    if (!kit::finishInline(std::move(writeAll), limit))
        kit::appLog(QStringLiteral("Writing the download queue took too long; quitting without the rest."));
}

QCoro::Task<> QueueStore::run(Work work)
{
    if (!m_database)
        throw UserError(QCoreApplication::translate("QueueStore", "This computer's database is not open."));
    kit::OneShot<Outcome> outcome;
    add(std::move(work), std::optional<kit::Completion<Outcome>>(outcome.completion()));
    const Outcome done = co_await outcome.wait();
    if (done.error)
        std::rethrow_exception(done.error);
}

void QueueStore::enqueue(QList<kit::AppDatabase::QueuedShot> entries, kit::AppDatabase::End end)
{
    if (!m_database || entries.isEmpty())
        return;
    Work work = [entries = std::move(entries), end](kit::AppDatabase& database) { database.enqueue(entries, end); };
    add(std::move(work), std::nullopt);
}

void QueueStore::dequeue(QStringList keys)
{
    if (!m_database || keys.isEmpty())
        return;
    Work work = [keys = std::move(keys)](kit::AppDatabase& database) { database.dequeue(keys); };
    add(std::move(work), std::nullopt);
}

QCoro::Task<std::optional<QList<kit::AppDatabase::QueuedShot>>> QueueStore::rows()
{
    if (!m_database)
        co_return std::nullopt;
    auto read = std::make_shared<QList<kit::AppDatabase::QueuedShot>>();
    Work work = [read](kit::AppDatabase& database) { *read = database.queuedShots(); };
    try {
        co_await run(std::move(work));
    } catch (const std::exception&) {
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

void QueueStore::markDamaged(QString vault, kit::AppDatabase::DamagedFile file)
{
    if (!m_database || m_line->joinMarks(vault, file))
        return;
    m_line->pushMarks(std::make_shared<DamagedMarks>(DamagedMarks {std::move(vault), {std::move(file)}}));
    m_order->add(doNext, m_line, std::nullopt);
}

void QueueStore::forgetDamaged(QString vault, QStringList keys)
{
    if (!m_database || keys.isEmpty())
        return;
    Work work = [vault = std::move(vault), keys = std::move(keys)](kit::AppDatabase& database) {
        database.forgetDamaged(vault, keys);
    };
    add(std::move(work), std::nullopt);
}

QCoro::Task<std::optional<QList<kit::AppDatabase::DamagedFile>>> QueueStore::damagedFiles(QString vault)
{
    if (!m_database)
        co_return std::nullopt;
    auto read = std::make_shared<QList<kit::AppDatabase::DamagedFile>>();
    Work work = [read, vault = std::move(vault)](kit::AppDatabase& database) { *read = database.damagedFiles(vault); };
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
    Work nothing = [](kit::AppDatabase&) {};
    co_await run(std::move(nothing));
}

} // namespace app
