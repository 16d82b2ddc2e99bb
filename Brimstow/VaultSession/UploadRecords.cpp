/*
 * Concurrent callers share their database commits here. Each one queues a pointer to an entry on
 * its own stack, and one that finds no turn being written takes the whole queue and writes it for
 * all. The others sleep until their entry is marked written, then return the error left in it.
 * m_lock guards the queue and the flag but is released during the database work, so new callers
 * can queue meanwhile.
 */
#include "Brimstow/VaultSession/UploadRecords.h"

#include "BrimstowKit/Base/Error.h"

#include <utility>

namespace app {

std::optional<QString> UploadRecords::record(kit::LibraryDatabase& library, kit::AppDatabase& database,
                                             const kit::AppDatabase::Upload& upload)
{
    Waiting own {upload, std::nullopt, false};
    std::unique_lock hold(m_lock);
    m_waiting.push_back(&own);
    // If A is writing while B and C queue, the end of A's turn wakes both: the first to get the
    // lock takes both entries, and the other sleeps on until its own is written.
    m_changed.wait(hold, [&] { return own.written || !m_writing; });
    if (own.written)
        return own.error;
    // This caller writes the turn, its own rows among them.
    m_writing = true;
    const std::vector<Waiting*> turn = std::exchange(m_waiting, {});
    hold.unlock();
    // However write ends, the turn does: the others of a turn that threw wait for the next one,
    // which one of them writes, so that no record waits for ever.
    struct TurnEnd {
        UploadRecords& records;
        const std::vector<Waiting*>& turn;
        const Waiting& own;
        bool done = false;

        ~TurnEnd()
        {
            const std::lock_guard relock(records.m_lock);
            records.m_writing = false;
            for (Waiting* waiting : turn) {
                // When the turn threw, the writer's entry is about to leave the stack with the
                // exception, so it must not be queued again.
                if (done) {
                    waiting->written = true;
                } else if (waiting != &own) {
                    // An error left from the abandoned turn would otherwise be returned after a
                    // later turn that succeeded.
                    waiting->error.reset();
                    records.m_waiting.push_back(waiting);
                }
            }
            records.m_changed.notify_all();
        }
    } end {*this, turn, own};
    write(library, database, turn);
    end.done = true;
    return own.error;
}

// Backup rows go first, and an uploads row is removed only once its backup row is committed. If
// the second of three fails in the library, only the first and third reach the second transaction.
void UploadRecords::write(kit::LibraryDatabase& library, kit::AppDatabase& database, const std::vector<Waiting*>& turn)
{
    std::vector<Waiting*> backedUp;
    try {
        library.transaction([&] {
            for (Waiting* waiting : turn) {
                const kit::AppDatabase::Upload& upload = waiting->upload;
                try {
                    library.transaction(
                        [&] { library.recordBackup(upload.key, upload.version, upload.path, upload.size); });
                    backedUp.push_back(waiting);
                } catch (const std::exception& error) {
                    waiting->error = kit::errorText(error);
                }
            }
        });
    } catch (const std::exception& error) {
        // With the outer transaction failed, rows that had gone in are lost too, so they take its
        // error; a row with an error of its own keeps that.
        for (Waiting* waiting : turn)
            waiting->error = waiting->error.value_or(kit::errorText(error));
        return;
    }
    try {
        database.sql().transaction([&] {
            for (Waiting* waiting : backedUp) {
                try {
                    database.sql().transaction([&] { database.removeUpload(waiting->upload.path); });
                } catch (const std::exception& error) {
                    waiting->error = kit::errorText(error);
                }
            }
        });
    } catch (const std::exception& error) {
        for (Waiting* waiting : backedUp)
            waiting->error = waiting->error.value_or(kit::errorText(error));
    }
}

} // namespace app
