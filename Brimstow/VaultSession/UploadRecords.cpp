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
    m_changed.wait(hold, [&] { return own.written || !m_writing; });
    if (own.written)
        return own.error;
    // This caller writes the turn, its own rows among them.
    m_writing = true;
    const std::vector<Waiting*> turn = std::exchange(m_waiting, {});
    hold.unlock();
    write(library, database, turn);
    hold.lock();
    m_writing = false;
    for (Waiting* waiting : turn)
        waiting->written = true;
    m_changed.notify_all();
    return own.error;
}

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
