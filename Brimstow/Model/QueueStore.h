#pragma once

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QList>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace app {

// The app database's download queue, upload rows and damaged files as the model writes them: every call is done
// off the main thread, one after the other in the order made, so a read sees every write asked
// before it. Main thread only.
class QueueStore {
public:
    explicit QueueStore(std::shared_ptr<kit::AppDatabase> database);
    QueueStore(const QueueStore&) = delete;
    QueueStore& operator=(const QueueStore&) = delete;

    bool isOpen() const { return m_database != nullptr; }

    // Writes whose failure leaves the table as it was; the model's queue stays as changed.
    void enqueue(QList<kit::AppDatabase::QueuedShot> entries, kit::AppDatabase::End end);
    void dequeue(QStringList keys);
    // The queue's rows in position order; none without a database or when they cannot be read.
    QCoro::Task<std::optional<QList<kit::AppDatabase::QueuedShot>>> rows();
    // Records the uploads in one transaction; throws the database's error, or "This computer's
    // database is not open." without one.
    QCoro::Task<> addUploads(QList<kit::AppDatabase::Upload> uploads);
    // Every pending upload; none without a database or when they cannot be read.
    QCoro::Task<std::optional<QList<kit::AppDatabase::Upload>>> pendingUploads();
    // The damaged files kept for a vault: writes whose failure leaves the table as it was, and
    // the rows, none without a database or when they cannot be read. Marks made while earlier
    // calls wait join the last call when it is a mark of the same vault not yet begun, so that a
    // thumbnail pass over many unreadable files commits a batch per write, not one per file.
    void markDamaged(QString vault, kit::AppDatabase::DamagedFile file);
    void forgetDamaged(QString vault, QStringList keys);
    QCoro::Task<std::optional<QList<kit::AppDatabase::DamagedFile>>> damagedFiles(QString vault);
    // Completes once every call made so far has been done.
    QCoro::Task<> written();
    // Quitting: the writes still waiting are done on a thread of their own after the running one,
    // the main thread waiting for them without its event loop for at most `limit`.
    void finishBeforeQuit(std::chrono::milliseconds limit = quitWait);
    static constexpr std::chrono::seconds quitWait {10};

private:
    using Work = std::function<void(kit::AppDatabase&)>;
    // What became of one call: its error, or none. A value of its own, because a task's or a
    // one-shot's own error slot is an exception_ptr too.
    struct Outcome {
        std::exception_ptr error;
    };
    struct Line;
    // Runs the work after every earlier one; its error is handed back, never thrown here.
    QCoro::Task<> run(Work work);
    // Puts the work at the end of the line; `done` hears its outcome.
    void add(Work work, std::optional<kit::Completion<Outcome>> done);
    static QCoro::Task<> doNext(std::shared_ptr<Line> line, std::optional<kit::Completion<Outcome>> done);

    std::shared_ptr<kit::AppDatabase> m_database;
    std::shared_ptr<Line> m_line;
    std::unique_ptr<kit::TaskGroup> m_order;
};

} // namespace app
