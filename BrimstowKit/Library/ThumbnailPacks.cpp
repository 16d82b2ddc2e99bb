/*
 * Moves thumbnails between loose files, one per key, and pack files that hold many of them back to
 * back, and carries those packs to and from a vault. For publishing, packLoose gathers rows that
 * have no pack into a new file in an outgoing folder, repack merges small packs there, and
 * uploadMissing puts what the vault lacks from that same folder; unpack goes the other way. The
 * thumbs rows are the shared state: a new pack is complete on disk before a transaction points
 * rows at it, so a failed write leaves the rows as they were. Rows that lose their pack become
 * loose again and wait for a later packLoose. The coroutines pass file and database work to
 * offMain and hold the database and location by reference, so both must outlive the task.
 */
#include "BrimstowKit/Library/ThumbnailPacks.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Values/Fnv1a64.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <limits>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::ThumbnailPacks {

namespace {

const QString extension = QStringLiteral(".heic");
// Counted in UTF-8 bytes with the extension included, so ".heic" leaves 250 bytes for the
// written-out key.
constexpr qsizetype nameLimit = 255;

} // namespace

QString localName(const QString& key)
{
    // Replaces one character at a time, so an escape just written is never escaped again: "a/b|c"
    // becomes "a|b%7Cc.heic". Escaping "%" itself is what lets keyOfLocalFile tell an escape from
    // a key that holds the text "%7C".
    QString name;
    name.reserve(key.size() + extension.size());
    for (const QChar c : key) {
        switch (c.unicode()) {
        case '/':
            name += u'|';
            break;
        case '|':
            name += u"%7C";
            break;
        case '%':
            name += u"%25";
            break;
        case '#':
            name += u"%23";
            break;
        case 0:
            name += u"%00";
            break;
        default:
            name += c;
        }
    }
    name += extension;
    // Measured after encoding, since the limit is in bytes: 100 characters of three UTF-8 bytes
    // each already need 300 and take the hashed form.
    if (name.toUtf8().size() <= nameLimit)
        return name;
    // Zero padding keeps the hash at 16 digits, so each hashed name is 22 characters long; a hash
    // of 0x1a gives "#000000000000001a.heic".
    return u'#' + QString::number(fnv1a64(key), 16).rightJustified(16, u'0') + extension;
}

QString localFile(const QString& key, const QString& folder)
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + localName(key);
}

std::optional<QString> keyOfLocalFile(const QString& fileName)
{
    // A leading "#" marks a hashed name, because localName writes a key's own "#" as "%23".
    if (!fileName.endsWith(extension) || fileName.startsWith(u'#'))
        return std::nullopt;
    const QStringView name = QStringView(fileName).chopped(extension.size());
    QString key;
    key.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'|') {
            key += u'/';
        } else if (c != u'%') {
            key += c;
        } else {
            // Near the end of the name this view is shorter than two characters, matches no code
            // and so refuses the name. Lower-case "%7c" is refused as well.
            const QStringView code = name.mid(i + 1, 2);
            if (code == u"7C")
                key += u'|';
            else if (code == u"25")
                key += u'%';
            else if (code == u"23")
                key += u'#';
            else if (code == u"00")
                key += QChar(0);
            else
                return std::nullopt;
            // Skips the two code characters; the loop's own step passes the "%".
            i += 2;
        }
    }
    // Only the name the key gives back names it: this refuses the spellings no key is written as.
    if (localName(key) != fileName)
        return std::nullopt;
    return key;
}

namespace {

const QString packSuffix = QStringLiteral(".pack");

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString vaultPath(const QString& pack)
{
    return folder + QLatin1Char('/') + pack;
}

bool isRegularFile(const QString& path)
{
    // lstat does not follow a symbolic link, so a link named like a pack does not count, in
    // agreement with O_NOFOLLOW in openPack.
    struct stat status {};
    return ::lstat(native(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString joined(const QString& folderPath, const QString& name)
{
    return (folderPath.endsWith(u'/') ? folderPath : folderPath + u'/') + name;
}

void makeFolder(const QString& path)
{
    if (const int error = VaultFiles::makeFolders(path); error != 0)
        throw SystemError(QStringLiteral("Cannot create ") + path + QStringLiteral(": ") + systemErrorText(error)
                              + QLatin1Char('.'),
                          error);
}

// Reads up to `length` bytes at `offset`: fewer only at the end of the file. Throws on a failure.
QByteArray readAt(int descriptor, int64_t offset, int64_t length, const QString& path)
{
    // The buffer starts uninitialized; the truncate at the end cuts off whatever was not filled.
    // For 100 bytes asked at offset 50 of a 120-byte file, the loop gets 70, then 0, and returns
    // 70 bytes. Callers that need the full length must compare sizes.
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        // pread takes an explicit offset and leaves the descriptor's position alone, so rows can
        // be read in whatever order they come. A partial read only advances `done` and the loop
        // asks for the rest.
        const ssize_t got = ::pread(descriptor, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw SystemError(QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + systemErrorText(errno)
                                  + QLatin1Char('.'),
                              errno);
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// A pack file open for reading with its size, measured once.
struct OpenPack {
    // Owns the descriptor: resetting or destroying the OpenPack closes the file.
    FileDescriptor file;
    // The bound that isReadable checks rows against. It is not refreshed, so a file that shrinks
    // afterwards shows up as a short result from readAt.
    int64_t size = 0;
};

std::optional<OpenPack> openPack(const QString& path)
{
    // The type and size come from fstat on the opened descriptor, not from the path, so they
    // describe the very file that will be read even if the path is replaced meanwhile. Any failure
    // gives an empty result rather than an exception, and the caller decides what a pack that
    // cannot be opened means.
    FileDescriptor file(::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return OpenPack {std::move(file), int64_t(status.st_size)};
}

QList<LibraryDatabase::PackedThumbnail> byOffset(QList<LibraryDatabase::PackedThumbnail> rows)
{
    // Ascending offsets make the reads run forward through the pack. The sort is stable, so rows
    // with equal offsets keep their input order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    return rows;
}

// Appends bytes to a file in large writes.
class PackWriter {
public:
    // Borrows the descriptor and does not close it. The destructor does not flush, so the owner
    // must call flush() once after the last append, or the buffered tail is lost.
    explicit PackWriter(int descriptor) : m_descriptor(descriptor) { m_buffer.reserve(capacity); }

    void append(const char* data, qsizetype size)
    {
        // A block larger than the capacity also makes this sum exceed it, so the buffer is emptied
        // before the block is written directly and the bytes stay in order. With 3 MiB buffered, a
        // 2 MiB append flushes first and then buffers the 2 MiB; a 5 MiB one is flushed past and
        // written straight out.
        if (m_buffer.size() + size > capacity)
            flush();
        if (size > capacity)
            write(data, size);
        else
            m_buffer.append(data, size);
    }
    void flush()
    {
        write(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
    }

private:
    static constexpr qsizetype capacity = 4 * 1024 * 1024;

    void write(const char* data, qsizetype size) const
    {
        if (const int error = DurableWrite::writeAll(m_descriptor, data, std::size_t(size)); error != 0)
            throw SystemError(
                QStringLiteral("Cannot write a thumbnail pack: ") + systemErrorText(error) + QLatin1Char('.'), error);
    }

    int m_descriptor;
    QByteArray m_buffer;
};

// One new position of a thumbnail in a pack.
struct Entry {
    QString key;
    int64_t offset = 0;
    int64_t length = 0;
};

void recordEntries(LibraryDatabase& database, const QString& pack, const QList<Entry>& entries)
{
    // Runs inside the caller's transaction, so that all rows move to the new pack together. It is
    // an UPDATE: a key whose row has gone in the meantime is not brought back.
    for (const Entry& entry : entries)
        database.sql().run(QStringLiteral("UPDATE thumbs SET pack = ?, offset = ?, length = ? WHERE item_key = ?"),
                           {pack, entry.offset, entry.length, entry.key});
}

// The temporary name of a loose thumbnail's write: this computer's temporary name beside it,
// or beside "thumbnail" where the thumbnail's own name leaves no room for one.
QString looseTemporary(const QString& name)
{
    // The temporary name is measured on its own because it can pass the limit even when the final
    // name fits.
    const QString temporary = FolderLocation::temporaryName(name);
    return temporary.toUtf8().size() <= nameLimit ? temporary
                                                  : FolderLocation::temporaryName(QStringLiteral("thumbnail"));
}

// Fails with the system's error for a loose thumbnail that could not be written.
[[noreturn]] void looseFailed(const QString& thumbs, const QString& name, int error)
{
    throw SystemError(QStringLiteral("Cannot write ") + joined(thumbs, name) + QStringLiteral(": ")
                          + systemErrorText(error) + QLatin1Char('.'),
                      error);
}

} // namespace

QString newPackName()
{
    // The C locale keeps the digits ASCII whatever the user's locale, and the first 8 characters
    // of a UUID come before its first hyphen, so the result has the form isPackName accepts. The
    // random part separates packs made within the same second.
    const QString time = QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyyMMdd-HHmmss"));
    return time + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower() + packSuffix;
}

bool isPackName(const QString& name)
{
    // The pattern leaves no room for "/" or "..", which is why the functions here test a name from
    // a row before they build a path from it. It is compiled once, at the first call.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{8}-[0-9]{6}-[0-9a-f]{8}\\.pack$"));
    return pattern.match(name).hasMatch();
}

bool isReadable(const LibraryDatabase::PackedThumbnail& row, int64_t packSize)
{
    // Written as a subtraction because offset + length could overflow for a row with huge values,
    // while packSize - length cannot once length is known to be small and positive. In a pack of
    // 100 bytes, length 40 passes at offset 60 and fails at 61. Where the pack is shorter than the
    // length, the difference is negative and no offset passes.
    return row.offset >= 0 && row.length > 0 && row.length <= thumbnailLimit && row.offset <= packSize - row.length;
}

void writePack(const QString& path, const std::function<void(int descriptor)>& body)
{
    assertMayBlock();
    const QFileInfo info(path);
    FileDescriptor parent(::open(native(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen())
        throw SystemError(QStringLiteral("Cannot open ") + info.path() + QStringLiteral(": ") + systemErrorText(errno)
                              + QLatin1Char('.'),
                          errno);
    // The fill callback reports to DurableWrite through an error code, so an exception from `body`
    // is kept here and does not travel through that call.
    std::exception_ptr failure;
    const auto fill = [&](int descriptor) {
        try {
            body(descriptor);
            return 0;
        } catch (...) {
            failure = std::current_exception();
            // A nonzero code makes the write count as failed; the caller sees the kept exception
            // instead of this one.
            return EIO;
        }
    };
    // The leading dot and the ".tmp" ending keep an unfinished file from matching isPackName, and
    // the UUID keeps two writers apart.
    const QString temporary = QLatin1Char('.') + info.fileName() + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    const DurableWrite::Outcome written =
        DurableWrite::write(parent.get(), native(info.fileName()), native(temporary), fill, false);
    // Must come before the check of the outcome, or the body's own error would be reported as a
    // plain EIO.
    if (failure)
        std::rethrow_exception(failure);
    if (!written.ok())
        throw SystemError(QStringLiteral("Cannot write the thumbnail pack ") + path + QStringLiteral(": ")
                              + systemErrorText(written.error) + QLatin1Char('.'),
                          written.error);
}

QMap<QString, QList<LibraryDatabase::PackedThumbnail>> groupByPack(const QList<LibraryDatabase::PackedThumbnail>& rows)
{
    // The map is sorted by pack name, which loses the order in which packs first appear; unpack
    // keeps that order in a separate list.
    QMap<QString, QList<LibraryDatabase::PackedThumbnail>> groups;
    for (const auto& row : rows)
        groups[row.pack].append(row);
    return groups;
}

void packLoose(LibraryDatabase& database, const QString& thumbs, const QString& outgoing)
{
    assertMayBlock();
    // The order of the keys is also the order of the bytes in the pack.
    const QStringList keys =
        database.texts(QStringLiteral("SELECT item_key FROM thumbs WHERE pack IS NULL ORDER BY item_key"));
    if (keys.isEmpty())
        return;
    makeFolder(outgoing);
    const QString name = newPackName();
    const QString path = joined(outgoing, name);
    QList<Entry> entries;
    QStringList missing;
    QStringList tooLarge;
    // Rows that cannot be packed are only noted while the file is being written; the database is
    // touched after writePack returns, so a failure leaves the rows untouched.
    writePack(path, [&](int descriptor) {
        PackWriter pack(descriptor);
        QByteArray bytes;
        int64_t offset = 0;
        for (const QString& key : keys) {
            std::optional<OpenPack> loose = openPack(localFile(key, thumbs));
            // An oversized file lands in both lists: its row is deleted like that of a missing
            // one, and the file itself is removed further down.
            if (!loose || loose->size <= 0 || loose->size > thumbnailLimit) {
                missing.append(key);
                if (loose && loose->size > thumbnailLimit)
                    tooLarge.append(key);
                continue;
            }
            bytes = readAt(loose->file.get(), 0, loose->size, localFile(key, thumbs));
            // The file can have been emptied between measuring and reading.
            if (bytes.isEmpty()) {
                missing.append(key);
                continue;
            }
            pack.append(bytes.constData(), bytes.size());
            // Uses the count of bytes actually read, not the measured size, so the offsets stay
            // right if a file got shorter. Thumbnails of 1000 and 500 bytes are recorded at 0 and
            // 1000, and the next one starts at 1500.
            entries.append({key, offset, bytes.size()});
            offset += bytes.size();
        }
        pack.flush();
    });
    // No thumbnail could be read, so the new pack is empty and no row will name it.
    if (entries.isEmpty())
        QFile::remove(path);
    // One transaction covers the new positions and the deletions, so a reader of the index never
    // sees half of the keys moved.
    database.transaction([&] {
        recordEntries(database, name, entries);
        for (const QString& key : missing)
            database.sql().run(QStringLiteral("DELETE FROM thumbs WHERE item_key = ?"), {key});
    });
    // A file over the limit that stayed would be recorded again at the next start and counted as
    // a thumbnail: gone with its record, it is made again from the vault file. One written again
    // meanwhile, within the limit, stays.
    for (const QString& key : tooLarge) {
        const QString file = localFile(key, thumbs);
        if (QFileInfo(file).size() > thumbnailLimit)
            QFile::remove(file);
    }
}

QCoro::Task<QString> localPack(QString pack, std::optional<QString> preferred, VaultLocation& location, QString scratch)
{
    const QString missing = QStringLiteral("Pack ") + pack + QStringLiteral(" is not in the vault.");
    // Checked before the name becomes part of a path. An odd name is reported exactly like a pack
    // that is absent, so callers need one case only.
    if (!isPackName(pack))
        throw ProtocolError(missing);
    // Holds a path only where the location has local files; that decides below between "not there"
    // and "must be fetched".
    const std::optional<QString> own = location.url(vaultPath(pack));
    // `preferred` comes first because a pack still waiting in the outgoing folder may not have
    // reached the vault yet.
    auto look = [pack, preferred, own] {
        if (preferred && isRegularFile(joined(*preferred, pack)))
            return std::optional<QString>(joined(*preferred, pack));
        if (own && isRegularFile(*own))
            return own;
        return std::optional<QString>();
    };
    if (const std::optional<QString> found = co_await offMain(std::move(look)))
        co_return *found;
    // With local files the lookup was conclusive, so there is nothing to fetch.
    if (own)
        throw ProtocolError(missing);
    auto make = [scratch] { makeFolder(scratch); };
    co_await offMain(std::move(make));
    // A fresh UUID per fetch keeps two fetches of the same pack from writing to one file. The
    // caller owns the copy and has to delete it.
    const QString copy =
        joined(scratch, QStringLiteral("pack-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    co_await location.fetch(vaultPath(pack), copy);
    co_return copy;
}

void dropFetchedCopies(const QMap<QString, QString>& fetched, const QString& folderPath)
{
    // The trailing slash confines the match to the folder: with "/s/a" alone, a file in "/s/ab"
    // would match too. Both paths are cleaned first so that "." and ".." parts cannot mislead the
    // comparison.
    const QString inside = QDir::cleanPath(folderPath) + QLatin1Char('/');
    for (const QString& file : fetched) {
        if (QDir::cleanPath(file).startsWith(inside))
            QFile::remove(file);
    }
}

QCoro::Task<> unpack(LibraryDatabase& database, QString thumbs, VaultLocation& location, QString scratch,
                     std::function<void(const QStringList&)> onPack, CancellationToken token)
{
    auto wanted = [&database, thumbs] {
        makeFolder(thumbs);
        QList<LibraryDatabase::PackedThumbnail> rows;
        for (const auto& row : database.packedThumbnails()) {
            // Thumbnails that already have a loose file are left out, so a run that was stopped
            // halfway continues with what is left and fetches no pack that has nothing to give.
            if (!QFileInfo::exists(localFile(row.key, thumbs)))
                rows.append(row);
        }
        return rows;
    };
    const QList<LibraryDatabase::PackedThumbnail> rows = co_await offMain(std::move(wanted));
    // Pack names in order of first appearance, which carries over the order packedThumbnails
    // gives.
    QStringList order;
    QSet<QString> seen;
    for (const auto& row : rows) {
        if (!seen.contains(row.pack)) {
            seen.insert(row.pack);
            order.append(row.pack);
        }
    }
    const auto groups = groupByPack(rows);
    for (const QString& pack : order) {
        // Cancellation is looked at between packs, so packs already finished keep their files and
        // have been reported.
        token.throwIfCancelled();
        const QString unreadable =
            QStringLiteral("Thumbnail pack ") + pack + QStringLiteral(" cannot be read from the vault.");
        std::optional<QString> local;
        try {
            local = co_await localPack(pack, std::nullopt, location, scratch);
        } catch (const Error&) {
            // Logged just below as a pack that cannot be read.
        }
        if (!local) {
            appLog(unreadable);
            continue;
        }
        auto work = [file = *local, rows = byOffset(groups.value(pack)), thumbs, scratch] {
            // Only a copy below the scratch folder is deleted; where localPack returned the
            // vault's own file, this does nothing.
            const auto dropCopy = [&] {
                if (QDir::cleanPath(file).startsWith(QDir::cleanPath(scratch) + QLatin1Char('/')))
                    QFile::remove(file);
            };
            std::optional<OpenPack> open = openPack(file);
            if (!open) {
                dropCopy();
                // An empty optional says the pack could not be opened and gets logged; an empty
                // list says it was opened but held no usable row.
                return std::optional<QStringList>();
            }
            QStringList done;
            try {
                // The pack's thumbnails are made durable together, before they are reported.
                const FileDescriptor folder(::open(native(thumbs).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (!folder.isOpen())
                    looseFailed(thumbs, {}, errno);
                DurableWrite::Batch batch(folder.get());
                for (const auto& row : rows) {
                    if (!isReadable(row, open->size))
                        continue;
                    const QByteArray bytes = readAt(open->file.get(), row.offset, row.length, file);
                    // The pack became shorter after it was measured; a cut image is not written.
                    if (bytes.size() != row.length)
                        continue;
                    const QString name = localName(row.key);
                    if (const int error = batch.add(native(name), native(looseTemporary(name)), bytes))
                        looseFailed(thumbs, name, error);
                    // Collected before the commit but returned only after it succeeds, so onPack
                    // never hears of a file that is not yet in place.
                    done.append(row.key);
                }
                if (const DurableWrite::Outcome written = batch.commit(); !written.ok())
                    looseFailed(thumbs, {}, written.error);
            } catch (...) {
                // The pack is closed before its copy is deleted, here as on the normal path, and
                // the copy goes even when writing the loose files failed.
                open.reset();
                dropCopy();
                throw;
            }
            open.reset();
            dropCopy();
            return std::optional<QStringList>(done);
        };
        const std::optional<QStringList> done = co_await offMain(std::move(work));
        if (!done) {
            appLog(unreadable);
            continue;
        }
        if (onPack)
            onPack(*done);
    }
}

void forgetPack(LibraryDatabase& database, const QString& pack)
{
    assertMayBlock();
    // The single transaction keeps a pack from being left with part of its rows loose.
    database.transaction([&] {
        for (const auto& row : database.packedThumbnails()) {
            if (row.pack == pack)
                database.markThumbnailLocal(row.key);
        }
    });
}

QCoro::Task<> repack(LibraryDatabase& database, QString outgoing, VaultLocation& location, QString folderPath)
{
    auto read = [&database] { return database.packedThumbnails(); };
    const QList<LibraryDatabase::PackedThumbnail> all = co_await offMain(std::move(read));
    // The path of each pack in the vault, looked up once per name. It stays empty for an odd name
    // or a location without local files.
    QMap<QString, std::optional<QString>> places;
    for (const auto& row : all) {
        if (!places.contains(row.pack))
            places.insert(row.pack, isPackName(row.pack) ? location.url(vaultPath(row.pack)) : std::nullopt);
    }
    // Rows come from peers: only those that lie inside their pack (its size measured once, where
    // a copy is at hand) count towards its size; the others go loose.
    auto bound = [&database, all, places, outgoing] {
        QMap<QString, int64_t> sizes;
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            std::optional<OpenPack> open;
            // The outgoing copy is measured first, as in localPack's order with `preferred`.
            if (isPackName(place.key()))
                open = openPack(joined(outgoing, place.key()));
            if (!open && place.value())
                open = openPack(*place.value());
            // With no copy at hand the size is unknown. The maximum lets ordinary rows through for
            // now, while negative offsets and impossible lengths still fail; the merge checks
            // again against the real size once the pack is fetched.
            sizes.insert(place.key(), open ? open->size : std::numeric_limits<int64_t>::max());
        }
        QList<LibraryDatabase::PackedThumbnail> inside;
        QStringList outside;
        std::set<QString> outsidePacks;
        for (const auto& row : all) {
            if (isReadable(row, sizes.value(row.pack))) {
                inside.append(row);
            } else {
                outside.append(row.key);
                outsidePacks.insert(row.pack);
            }
        }
        if (!outside.isEmpty()) {
            database.transaction([&] {
                for (const QString& key : outside)
                    database.markThumbnailLocal(key);
            });
        }
        for (const QString& pack : outsidePacks)
            appLog(QStringLiteral("Thumbnail pack ") + pack
                   + QStringLiteral(" is shorter than the index says; the thumbnails past its end are packed again."));
        return inside;
    };
    const QList<LibraryDatabase::PackedThumbnail> rows = co_await offMain(std::move(bound));
    QMap<QString, int64_t> totals;
    for (const auto& row : rows) {
        int64_t& total = totals[row.pack];
        // Tests the room left before adding and stays at the maximum instead of overflowing, which
        // would make a huge pack look small.
        total = row.length > std::numeric_limits<int64_t>::max() - total ? std::numeric_limits<int64_t>::max()
                                                                         : total + row.length;
    }
    // With mergeAbove at 20, the 21st pack is the first that lets a merge go ahead.
    if (totals.size() <= mergeAbove)
        co_return;
    QSet<QString> small;
    for (auto total = totals.cbegin(); total != totals.cend(); ++total) {
        // Counts the bytes that rows still refer to, not the file's size, so a large pack whose
        // thumbnails were mostly dropped counts as small.
        if (total.value() < smallPack)
            small.insert(total.key());
    }
    // Rewriting a single pack would not lower the number of packs.
    if (small.size() < 2)
        co_return;

    auto prepare = [outgoing] { makeFolder(outgoing); };
    co_await offMain(std::move(prepare));
    const QString name = newPackName();
    const QStringList listing = co_await location.list(folder);
    const QSet<QString> listed(listing.begin(), listing.end());

    // A pack that is nowhere, or that is there but no file that can be read, holds up nothing:
    // its thumbnails become loose.
    QMap<QString, QString> fetched;
    QStringList absent;
    QStringList smallNames = small.values();
    // A QSet has no fixed order; sorting makes the fetches follow the pack names.
    smallNames.sort();
    // A catch block cannot contain co_await, so the exception is kept and the fetched copies are
    // dropped after the loop, before it is thrown on.
    std::exception_ptr failure;
    for (const QString& pack : smallNames) {
        auto inOutgoing = [outgoing, pack] { return isPackName(pack) && isRegularFile(joined(outgoing, pack)); };
        const bool waiting = co_await offMain(std::move(inOutgoing));
        // Asking the listing first spares a fetch that is bound to fail. A pack in the outgoing
        // folder counts as present even when the vault does not list it.
        if (!isPackName(pack) || (!waiting && !listed.contains(pack))) {
            absent.append(pack);
            continue;
        }
        try {
            fetched.insert(pack, co_await localPack(pack, outgoing, location, folderPath));
        } catch (const ProtocolError&) {
            // Only "not in the vault" turns thumbnails loose. Other failures, such as a broken
            // connection, end the repack, since the pack may well still exist.
            absent.append(pack);
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    if (failure) {
        auto drop = [fetched, folderPath] { dropFetchedCopies(fetched, folderPath); };
        co_await offMain(std::move(drop));
        std::rethrow_exception(failure);
    }

    auto merge = [&database, rows, small, fetched, absent, outgoing, name, folderPath] {
        QList<Entry> entries;
        QStringList loose;
        QStringList shortPacks;
        QStringList unreadable;
        const auto groups = groupByPack(rows);
        try {
            writePack(joined(outgoing, name), [&](int descriptor) {
                PackWriter out(descriptor);
                int64_t next = 0;
                for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
                    // Rows of the larger packs are not touched and keep their positions.
                    if (!small.contains(group.key()))
                        continue;
                    // These are the packs in `absent`, so their rows need no file to become loose.
                    if (!fetched.contains(group.key())) {
                        for (const auto& row : group.value())
                            loose.append(row.key);
                        continue;
                    }
                    const QString file = fetched.value(group.key());
                    std::optional<OpenPack> source = openPack(file);
                    if (!source) {
                        for (const auto& row : group.value())
                            loose.append(row.key);
                        unreadable.append(group.key());
                        continue;
                    }
                    bool cut = false;
                    for (const auto& row : byOffset(group.value())) {
                        QByteArray bytes;
                        if (isReadable(row, source->size))
                            bytes = readAt(source->file.get(), row.offset, row.length, file);
                        // Catches both a row refused by isReadable, whose bytes stay empty, and a
                        // read cut off by the end of the file. The other rows of the same pack are
                        // still merged.
                        if (bytes.size() != row.length || bytes.isEmpty()) {
                            loose.append(row.key);
                            cut = true;
                            continue;
                        }
                        out.append(bytes.constData(), bytes.size());
                        // Only bytes that rows refer to are copied, so gaps vanish. Rows of 300
                        // bytes at 0 and 200 at 500 in one pack, then 100 at 0 in the next, end up
                        // at 0, 300 and 500.
                        entries.append({row.key, next, row.length});
                        next += row.length;
                    }
                    if (cut)
                        shortPacks.append(group.key());
                }
                out.flush();
            });
            if (entries.isEmpty())
                QFile::remove(joined(outgoing, name));
            // The new positions and the loose marks are committed together, after the merged file
            // is complete. The old packs stay where they are; no row read for this merge names
            // them any longer.
            database.transaction([&] {
                recordEntries(database, name, entries);
                for (const QString& key : loose)
                    database.markThumbnailLocal(key);
            });
        } catch (...) {
            // The copies are of no use after the merge, whether it succeeded or not.
            dropFetchedCopies(fetched, folderPath);
            throw;
        }
        dropFetchedCopies(fetched, folderPath);
        for (const QString& pack : absent)
            appLog(QStringLiteral("Thumbnail pack ") + pack
                   + QStringLiteral(" is not in the vault; its thumbnails are packed again."));
        for (const QString& pack : shortPacks)
            appLog(QStringLiteral("Thumbnail pack ") + pack
                   + QStringLiteral(" is shorter than the index says; the thumbnails past its end are packed again."));
        for (const QString& pack : unreadable)
            appLog(QStringLiteral("Thumbnail pack ") + pack
                   + QStringLiteral(" cannot be read from the vault; its thumbnails are packed again."));
    };
    co_await offMain(std::move(merge));
}

QCoro::Task<> uploadMissing(LibraryDatabase& database, QString outgoing, VaultLocation& location)
{
    auto read = [&database] { return database.packedThumbnails(); };
    const QList<LibraryDatabase::PackedThumbnail> rows = co_await offMain(std::move(read));
    // An ordered set: each pack is handled once, in name order, however many rows name it.
    std::set<QString> needed;
    for (const auto& row : rows)
        needed.insert(row.pack);
    const QStringList listing = co_await location.list(folder);
    const QSet<QString> listed(listing.begin(), listing.end());
    // No upload of this publication has begun, and only the lease's holder publishes: this
    // computer's temporaries here are what earlier publications left when they were cut off.
    auto own = [listing] {
        QStringList names;
        for (const QString& name : listing)
            if (FolderLocation::isOwnTemporary(name))
                names.append(name);
        return names;
    };
    const QStringList leftovers = co_await offMain(std::move(own));
    for (const QString& name : leftovers) {
        try {
            // Cleaning up leftovers is a side task: a failed removal is passed over so that the
            // uploads still run, but a cancellation must stop the whole task.
            co_await location.remove(vaultPath(name));
        } catch (const CancellationError&) {
            throw;
        } catch (const std::exception&) {
            // A later publication tries again.
        }
    }
    for (const QString& pack : needed) {
        // The name is checked before the listing is trusted, so a row with an odd name is never
        // taken as uploaded; it also fails the next test and ends in forgetPack.
        if (isPackName(pack) && listed.contains(pack))
            continue;
        auto waiting = [outgoing, pack] { return isPackName(pack) && isRegularFile(joined(outgoing, pack)); };
        if (co_await offMain(std::move(waiting))) {
            co_await location.put(joined(outgoing, pack), vaultPath(pack));
            continue;
        }
        appLog(QStringLiteral("Thumbnail pack ") + pack
               + QStringLiteral(" is not in the vault; its thumbnails are packed again."));
        // After this the index no longer names the missing pack. Its thumbnails are not uploaded
        // in this call; they need another packLoose first.
        auto forget = [&database, pack] { forgetPack(database, pack); };
        co_await offMain(std::move(forget));
    }
}

QCoro::Task<> removeUnreferenced(QSet<QString> referenced, VaultLocation& location,
                                 std::function<QCoro::Task<bool>()> stillHolds)
{
    QStringList listing;
    try {
        listing = co_await location.list(folder);
    } catch (const CancellationError&) {
        throw;
    } catch (const std::exception&) {
        // Unreferenced packs only take room: the next publication removes them.
        co_return;
    }
    for (const QString& name : listing) {
        // Anything ending in ".pack" is a candidate, even a name newPackName would not make;
        // temporaries and other files in the folder are left alone.
        if (!name.endsWith(packSuffix) || referenced.contains(name))
            continue;
        // Asked again for each pack, since the answer can change while an earlier removal is under
        // way. Kept packs are skipped before this, so they cost no question.
        if (!co_await stillHolds())
            co_return;
        try {
            co_await location.remove(vaultPath(name));
        } catch (const CancellationError&) {
            throw;
        } catch (const std::exception&) {
            // Unreferenced packs only take room: the next publication removes them.
        }
    }
}

} // namespace kit::ThumbnailPacks
