#pragma once

#include "Brimstow/Model/LibraryRows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <variant>

namespace app {

// What a reload read, kept in this computer's cache folder so that the next start shows the
// gallery before it reads the index. It is trusted only under the key its writer can prove: the
// working copy's folder and database file, the process that wrote it, and that process's counts
// of the writes to the copy's shots, of the copy's adoptions of a vault's index and of the writes
// to the pending uploads when the rows were read. The same key written at the end of that
// process (the seal) says that nothing was written after; a start removes the seal before
// anything is written, so that a run that ends without one leaves no snapshot to trust.
struct LibrarySnapshot {
    struct Key {
        QString copy; // the working copy's folder
        uint64_t device = 0;
        uint64_t inode = 0; // of the copy's database file
        QUuid session;
        int64_t shotWrites = 0;
        int64_t adoptions = 0;
        int64_t appWrites = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // The copy's database file and its write-ahead log as the seal found them: a write by
    // anything after the seal changes them.
    struct Files {
        int64_t size = 0;
        int64_t modified = 0; // nanoseconds since 1970
        int64_t logSize = -1; // -1: no log
        int64_t logModified = 0;

        friend bool operator==(const Files&, const Files&) = default;
    };
    // The seal: the key of the run's last state of the copy and the copy's files after it.
    struct Seal {
        Key key;
        Files files;

        friend bool operator==(const Seal&, const Seal&) = default;
    };

    Key key;
    LibraryRows rows;
    QSet<QString> linkedPaths; // of a folder vault, as found when the rows were read

    friend bool operator==(const LibrarySnapshot&, const LibrarySnapshot&) = default;

    // The file's content: a magic, a format version, the payload's length and checksum, the
    // payload.
    QByteArray encoded() const;
    // The snapshot, or why these bytes are not one: a wrong magic or version, a length or
    // checksum that does not match, a count beyond what is left.
    static std::variant<LibrarySnapshot, QString> decoded(QByteArrayView bytes);
    // The 16-byte checksum of a payload, as the header holds it.
    static QByteArray checksum(QByteArrayView payload);
    // The seal's content and its reading, checked as the snapshot's.
    static QByteArray encodedSeal(const Seal& seal);
    static std::variant<Seal, QString> decodedSeal(QByteArrayView bytes);

    // The snapshot and seal files of a working copy in `folder`.
    static QString fileOf(const QString& folder, const QString& copy);
    static QString sealOf(const QString& folder, const QString& copy);
    // The copy's database file's device and inode; none when it cannot be looked at. Blocking.
    static std::optional<std::pair<uint64_t, uint64_t>> identityOf(const QString& copy);
    // The copy's files now; none when the database file cannot be looked at. Blocking.
    static std::optional<Files> filesOf(const QString& copy);

    // Blocking. Written whole or not at all (DurableWrite); a failure is logged.
    static void save(const QString& folder, const LibrarySnapshot& snapshot);
    static void seal(const QString& folder, const Seal& seal);
    // The largest snapshot file take reads, room for a million shots: a larger one is no snapshot
    // of this program's and is not read into memory.
    static constexpr qint64 largestFile = qint64(1) << 30;
    // Blocking. The copy's snapshot when its seal and identity prove it. The folder is cleared
    // first whatever is found (clearAtStart); a snapshot that is not trusted is removed (logged,
    // with why) so that the next reload writes it again.
    static std::optional<LibrarySnapshot> take(const QString& folder, const QString& copy);
    // Blocking. Removes every seal in the folder, since this run may write any copy, and the
    // temporary files of writes that a killed run cut short (this run owns the folder); take
    // does it, and a start without a working copy to read.
    static void clearAtStart(const QString& folder);
};

} // namespace app
