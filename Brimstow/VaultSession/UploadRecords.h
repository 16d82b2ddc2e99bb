#pragma once

#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace app {

// The index rows of the copies that ended, written in turns on the worker pool: a commit waits
// until the disk holds it, and the rows that gather meanwhile go together in the next turn, one
// transaction in the library and one in this computer's database, each row in a savepoint of its
// own, so that one that cannot be written leaves the others.
class UploadRecords {
public:
    // Writes the upload's rows, with those of the uploads that wait meanwhile; blocking. The
    // failure of its own rows, if any: a shot whose backup row is not in keeps its uploads row.
    std::optional<QString> record(kit::LibraryDatabase& library, kit::AppDatabase& database,
                                  const kit::AppDatabase::Upload& upload);

private:
    struct Waiting {
        const kit::AppDatabase::Upload& upload;
        std::optional<QString> error;
        bool written = false;
    };

    static void write(kit::LibraryDatabase& library, kit::AppDatabase& database, const std::vector<Waiting*>& turn);

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Waiting*> m_waiting;
    bool m_writing = false;
};

} // namespace app
