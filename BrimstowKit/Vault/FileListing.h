#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace kit {

// One file of a store's full listing.
struct StoredFile {
    QString path;                      // relative to the vault folder, "/"-separated
    qint64 size = 0;                   // bytes, never negative
    std::optional<QDateTime> modified; // none when the store gave none or it did not parse
    bool operator==(const StoredFile&) const = default;
};

// A store that lists every file below its vault folder in one call (a vault on a share), for the
// vault check. The store must outlive the call.
class FileListing {
public:
    virtual ~FileListing() = default;
    // Every file below the vault folder, in the store's order; a failure throws.
    virtual QCoro::Task<QList<StoredFile>> listAll() const = 0;
};

} // namespace kit
