#include "BrimstowKit/Remote/RemoteStore.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Remote/TemporarySightings.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace kit {

namespace {

using nlohmann::json;

std::string text(const QString& value)
{
    return value.toStdString();
}

QString upperUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The folder part of a vault-relative path ("" at the top) and its last component.
QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString nameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString joined(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// A temporary name beside a vault path, with this computer's id in it. Blocking on first use.
QString temporaryBeside(const QString& path)
{
    return joined(parentOf(path), FolderLocation::temporaryName(nameOf(path)));
}

std::optional<QDateTime> parseTime(const json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QString time = QString::fromStdString(value.get<std::string>());
    QDateTime parsed = QDateTime::fromString(time, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(time, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toUTC();
}

const json& listOf(const json& reply)
{
    static const json empty = json::array();
    const auto list = reply.find("list");
    return list != reply.end() && list->is_array() ? *list : empty;
}

// The blocking calls of one share folder, run by the store on the worker pool.
class Share {
public:
    Share(QString fs, Rclone::Calling calling) : m_fs(std::move(fs)), m_calling(calling) {}

    json call(const QString& method, json params, const CancellationToken& token = {}) const
    {
        return Rclone::callNow(method, std::move(params), m_calling, token);
    }

    // A path on this share ("" is the vault folder itself). Paths come from the index, which a
    // peer may have written, so every one is held to the vault's path rule before rclone sees it.
    json on(const QString& path) const { return json {{"fs", text(m_fs)}, {"remote", text(checked(path))}}; }

    // A copy or move; the side on this share is held to the path rule, a local side is ours.
    json copyParams(const QString& sourceFs, const QString& sourcePath, const QString& targetFs,
                    const QString& targetPath) const
    {
        return json {{"srcFs", text(sourceFs)},
                     {"srcRemote", text(sourceFs == m_fs ? checked(sourcePath) : sourcePath)},
                     {"dstFs", text(targetFs)},
                     {"dstRemote", text(targetFs == m_fs ? checked(targetPath) : targetPath)}};
    }

    static json keepExisting(json params)
    {
        params["_config"] = json {{"IgnoreExisting", true}};
        return params;
    }

    VaultFiles::Presence stat(const QString& path) const
    {
        // A refused path is refused, not merely unknown.
        json params = on(path);
        json reply;
        try {
            reply = call(QStringLiteral("operations/stat"), std::move(params));
        } catch (const Rclone::Failure& failure) {
            throwIfRefused(failure);
            return VaultFiles::Presence::unknown();
        } catch (const std::exception&) {
            return VaultFiles::Presence::unknown();
        }
        return presenceOf(reply);
    }

    // What a stat's reply tells: no item is nothing there, a folder is unknown.
    static VaultFiles::Presence presenceOf(const json& reply)
    {
        const auto item = reply.find("item");
        if (item == reply.end() || !item->is_object())
            return VaultFiles::Presence::absent();
        if (item->value("IsDir", false))
            return VaultFiles::Presence::unknown();
        const auto size = item->find("Size");
        if (size == item->end() || !size->is_number_integer() || size->get<int64_t>() < 0)
            return VaultFiles::Presence::unknown();
        return VaultFiles::Presence::present(size->get<uint64_t>());
    }

    // The presence of a file, where a folder at the path counts as absent: the library answers
    // it with one look at the path, where a stat that may find a folder lists the parent folder
    // whenever nothing is there, a cost that grows with the files beside it.
    VaultFiles::Presence fileStat(const QString& path) const
    {
        json params = on(path);
        params["opt"] = json {{"filesOnly", true}};
        json reply;
        try {
            reply = call(QStringLiteral("operations/stat"), std::move(params));
        } catch (const Rclone::Failure& failure) {
            throwIfRefused(failure);
            return VaultFiles::Presence::unknown();
        } catch (const std::exception&) {
            return VaultFiles::Presence::unknown();
        }
        return presenceOf(reply);
    }

    // A refused sign-in is never taken for an unknown or absent file: it ends the work.
    static void throwIfRefused(const Rclone::Failure& failure)
    {
        if (failure.cause() == Rclone::Failure::Cause::signInRefused)
            throw failure;
    }

    // Whether a folder is there; a folder that is not is no listing's error (which the library
    // would log and count).
    bool hasFolder(const QString& folder) const
    {
        if (folder.isEmpty())
            return true;
        json params = on(folder);
        params["opt"] = json {{"dirsOnly", true}};
        const json reply = call(QStringLiteral("operations/stat"), params);
        const auto item = reply.find("item");
        return item != reply.end() && item->is_object();
    }

    void deleteFile(const QString& path) const { call(QStringLiteral("operations/deletefile"), on(path)); }

    // Deletes a file that may not be there, for clean-ups whose failure changes nothing.
    void dropQuietly(const QString& path) const
    {
        try {
            deleteFile(path);
        } catch (const std::exception&) {
            // Nothing to report: the file may never have been there.
        }
    }

    void removeIfPresent(const QString& path) const
    {
        try {
            deleteFile(path);
        } catch (const Rclone::Failure&) {
            if (stat(path).kind != VaultFiles::Presence::Kind::absent)
                throw;
        }
    }

    // Copies a local file to a temporary name beside `path`; returns that name. A failed copy
    // leaves nothing there, except on a share that is gone: its connections would only wait, and
    // the stale sweep takes the temporary should the share come back.
    QString putTemporary(const QString& localFile, const QString& path) const
    {
        const QFileInfo local(localFile);
        // Refused as the caller named it, not as the temporary beside it.
        const QString temporary = temporaryBeside(checked(path));
        // A temporary's name is new, so the library need not look for a file there first.
        json params = copyParams(local.absolutePath(), local.fileName(), m_fs, temporary);
        params["_config"] = json {{"NoCheckDest", true}};
        try {
            call(QStringLiteral("operations/copyfile"), std::move(params));
        } catch (const Rclone::Failure& failure) {
            if (failure.cause() != Rclone::Failure::Cause::shareGone)
                dropQuietly(temporary);
            throw;
        } catch (...) {
            dropQuietly(temporary);
            throw;
        }
        return temporary;
    }

    // Copies a local file to a temporary beside `path` and moves it there unless a file is
    // there already, so the name never holds a part of the file; leaves no temporary. Whether
    // the copy took the name. On a share (a connection string, where a local folder is a path)
    // the entry module's upload writes the temporary through one handle, sets its time and renames
    // it with the server's own rename, which refuses a taken name: the library's copy and move
    // cost the share four times the operations, looking at the folder, the file and the
    // connection around each one.
    // A folder's rename replaces a file, so there the library looks first, and a move that found
    // the name taken renames nothing, which the move's own count of renames tells without
    // another look.
    bool placeNew(const QString& localFile, const QString& path) const
    {
        if (m_fs.startsWith(QLatin1Char(':')))
            return uploadNew(localFile, path);
        const QString temporary = putTemporary(localFile, path);
        try {
            const std::string group = "brimstow/" + text(upperUUID());
            json move = keepExisting(copyParams(m_fs, temporary, m_fs, path));
            move["_group"] = group;
            call(QStringLiteral("operations/movefile"), std::move(move));
            const json counted = call(QStringLiteral("core/stats"), json {{"group", group}});
            if (counted.value("renames", int64_t(0)) > 0)
                return true;
        } catch (...) {
            dropQuietly(temporary);
            throw;
        }
        dropQuietly(temporary);
        return false;
    }

    // placeNew on a share; the entry module leaves no temporary where the share still answers.
    bool uploadNew(const QString& localFile, const QString& path) const
    {
        const QString& target = checked(path);
        json params {{"fs", text(m_fs)},
                     {"remote", text(target)},
                     {"temporary", text(temporaryBeside(target))},
                     {"local", text(QFileInfo(localFile).absoluteFilePath())}};
        try {
            call(QString::fromLatin1(Rclone::uploadMethod), std::move(params));
        } catch (const Rclone::Failure& failure) {
            if (failure.cause() == Rclone::Failure::Cause::nameTaken)
                return false;
            throw;
        }
        return true;
    }

    void fetch(const QString& path, const QString& localFile) const
    {
        const QFileInfo local(localFile);
        // A refused path leaves the local file as it was.
        json params = copyParams(m_fs, path, local.absolutePath(), local.fileName());
        QFile::remove(localFile);
        call(QStringLiteral("operations/copyfile"), std::move(params));
    }

    QList<RemoteStore::File> listAll() const
    {
        json params = on(QString());
        params["opt"] = json {{"recurse", true}, {"filesOnly", true}, {"noMimeType", true}};
        const json reply = call(QStringLiteral("operations/list"), params);
        QList<RemoteStore::File> files;
        for (const json& entry : listOf(reply)) {
            if (!entry.is_object())
                continue;
            const auto path = entry.find("Path");
            const auto size = entry.find("Size");
            if (path == entry.end() || !path->is_string() || size == entry.end() || !size->is_number_integer()
                || size->get<int64_t>() < 0)
                continue;
            const auto modified = entry.find("ModTime");
            files.append({QString::fromStdString(path->get<std::string>()), size->get<int64_t>(),
                          modified == entry.end() ? std::nullopt : parseTime(*modified)});
        }
        return files;
    }

    // The entries directly in a folder (files only), with their modification times.
    QList<std::pair<QString, std::optional<QDateTime>>> files(const QString& folder) const
    {
        json params = on(folder);
        params["opt"] = json {{"filesOnly", true}, {"noMimeType", true}};
        const json reply = call(QStringLiteral("operations/list"), params);
        QList<std::pair<QString, std::optional<QDateTime>>> names;
        for (const json& entry : listOf(reply)) {
            if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string())
                continue;
            names.append({QString::fromStdString(entry["Name"].get<std::string>()),
                          entry.contains("ModTime") ? parseTime(entry["ModTime"]) : std::nullopt});
        }
        return names;
    }

    const QString& fs() const noexcept { return m_fs; }

private:
    static const QString& checked(const QString& path)
    {
        if (!path.isEmpty() && !VaultFiles::isCleanPath(path))
            throw VaultFiles::refusal(path);
        return path;
    }

    QString m_fs;
    Rclone::Calling m_calling;
};

// Runs a blocking operation of the share on the worker pool.
template<typename Work>
auto onPool(Work work)
{
    return offMain(std::move(work));
}

QByteArray readLocal(const QString& file)
{
    QFile local(file);
    if (!local.open(QIODevice::ReadOnly))
        throw ProtocolError(QStringLiteral("Cannot read ") + file + QStringLiteral(": ") + local.errorString());
    return local.readAll();
}

void writeLocal(const QString& file, const QByteArray& bytes)
{
    QFile local(file);
    if (!local.open(QIODevice::WriteOnly | QIODevice::Truncate) || local.write(bytes) != bytes.size() || !local.flush())
        throw ProtocolError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ") + local.errorString());
}

// A local temporary folder that goes with its contents when the value goes.
class ScratchFolder {
public:
    ScratchFolder() : m_path(RemoteStore::temporaryFolder()) {}
    ~ScratchFolder()
    {
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString file() const { return m_path + QStringLiteral("/file"); }
    // Hands the folder to the caller, who removes it.
    QString release() { return std::exchange(m_path, QString()); }
    const QString& path() const noexcept { return m_path; }

private:
    QString m_path;
};

std::optional<QByteArray> readWholeNow(const Share& share, const QString& path)
{
    assertMayBlock();
    const VaultFiles::Presence presence = share.stat(path);
    if (presence.kind == VaultFiles::Presence::Kind::absent)
        return std::nullopt;
    if (presence.kind == VaultFiles::Presence::Kind::unknown)
        throw VaultFiles::Failure(VaultFiles::Failure::Kind::notOnRemote,
                                  path + QStringLiteral(" cannot be checked on the remote."));
    if (presence.size > quint64(VaultLocation::readLimit))
        throw VaultLocation::NotAVaultFile(path + QStringLiteral(" is too large to be a vault file."));
    ScratchFolder scratch;
    share.fetch(path, scratch.file());
    return readLocal(scratch.file());
}

// Whether a temporary of the file beside it is a move onto it under way, as this process has
// seen it (TemporarySightings). A failed listing says no.
bool replacementUnderWay(const Share& share, const QString& path)
{
    static TemporarySightings sightings(RemoteStore::replacementWindow);
    const QString prefix = nameOf(path) + QLatin1Char('.');
    QList<TemporarySightings::Listed> temporaries;
    try {
        for (const auto& [name, modified] : share.files(parentOf(path))) {
            if (name.startsWith(prefix) && name.endsWith(QStringLiteral(".tmp")))
                temporaries.append({name, modified});
        }
    } catch (const Rclone::Failure& failure) {
        Share::throwIfRefused(failure);
    } catch (const std::exception&) {
        // A folder that cannot be listed shows no replacement under way.
        return false;
    }
    return sightings.underWay(path, temporaries, Clock::current().now());
}

// The manifest or the lease, read again after 1 s and 3 s when it is absent while a replacement
// of it is under way. Blocking.
std::optional<QByteArray> readAcrossReplacement(const Share& share, const QString& path)
{
    std::optional<QByteArray> bytes = readWholeNow(share, path);
    if (bytes || (path != Vault::markerFile && path != VaultLease::file))
        return bytes;
    // Without a fresh temporary the file is absent, unless a move ended between the read and
    // the listing: one more read tells.
    if (!replacementUnderWay(share, path))
        return readWholeNow(share, path);
    for (const auto wait : {std::chrono::seconds(1), std::chrono::seconds(2)}) {
        std::this_thread::sleep_for(wait);
        bytes = readWholeNow(share, path);
        if (bytes)
            return bytes;
    }
    return bytes;
}

void putNow(const Share& share, const QString& localFile, const QString& path)
{
    const QString temporary = share.putTemporary(localFile, path);
    // A failed move leaves the temporary beside the destination, for the stale sweep.
    share.call(QStringLiteral("operations/movefile"), share.copyParams(share.fs(), temporary, share.fs(), path));
}

} // namespace

QString RemoteStore::temporaryFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/brimstow-remote-") + upperUUID();
    if (!QDir().mkpath(folder))
        throw ProtocolError(QStringLiteral("Cannot create the temporary folder ") + folder + QStringLiteral("."));
    return folder;
}

namespace {

// Each password's obscured form, made once: one password then always gives one connection
// string, so that the library's cached connections are reused and a refused sign-in is known
// again for a store made anew from the same password.
class ObscuredPasswords {
public:
    std::optional<QString> find(const QByteArray& key)
    {
        const std::lock_guard hold(m_lock);
        const auto found = m_obscured.find(key);
        return found == m_obscured.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    // The form kept for the key: the first one given.
    QString keep(const QByteArray& key, const QString& obscured)
    {
        const std::lock_guard hold(m_lock);
        return m_obscured.try_emplace(key, obscured).first->second;
    }

private:
    std::mutex m_lock;
    std::map<QByteArray, QString> m_obscured;
};

ObscuredPasswords& obscuredPasswords()
{
    static ObscuredPasswords kept;
    return kept;
}

} // namespace

QCoro::Task<QString> RemoteStore::connectionString(RemoteConfig config, QString password, Rclone::Calling calling)
{
    // An interactive string, a sign-in's or the browser's, is obscured afresh: a new string is a
    // new connection, which tells of the server as it is now.
    const bool kept = calling != Rclone::Calling::interactive;
    const QByteArray key = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
    std::optional<QString> secret = kept ? obscuredPasswords().find(key) : std::nullopt;
    if (!secret) {
        json params {{"clear", text(password)}};
        const json reply = co_await Rclone::call(QStringLiteral("core/obscure"), std::move(params), calling);
        const auto obscured = reply.find("obscured");
        // An answer without the obscured form is not kept: the next string asks again.
        if (obscured == reply.end() || !obscured->is_string())
            secret = QString();
        else if (kept)
            secret = obscuredPasswords().keep(key, QString::fromStdString(obscured->get<std::string>()));
        else
            secret = QString::fromStdString(obscured->get<std::string>());
    }
    const auto quoted = [](QString value) {
        return QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    const QString folder = config.path.isEmpty() ? config.share : config.share + QLatin1Char('/') + config.path;
    // The top level of a share is the one root where the default encoding's Dot turns the
    // parent "." of a file into "．"; a folder below it never is.
    const QString encoding = config.path.isEmpty() && !config.share.isEmpty()
        ? QStringLiteral(",encoding=\"Slash,BackSlash,LtGt,DoubleQuote,Colon,Question,Asterisk,Pipe,Ctl,RightSpace,"
                         "InvalidUtf8\"")
        : QString();
    co_return QStringLiteral(":smb,host=") + quoted(config.host) + QStringLiteral(",user=") + quoted(config.user)
        + QStringLiteral(",pass=") + quoted(*secret) + encoding + QLatin1Char(':') + folder;
}

QCoro::Task<RemoteStore> RemoteStore::open(RemoteConfig config, QString password)
{
    QString fs = co_await connectionString(config, std::move(password));
    co_return RemoteStore(std::move(config), std::move(fs));
}

QCoro::Task<RemoteStore> RemoteStore::signIn(RemoteConfig config, QString password)
{
    RemoteStore store = co_await open(std::move(config), std::move(password));
    // The manifest's stat signs in at the share's top as well as below it.
    auto work = [fs = store.m_fs] {
        Rclone::callNow(QStringLiteral("operations/stat"), Share(fs, Rclone::Calling::signIn).on(Vault::markerFile),
                        Rclone::Calling::signIn);
    };
    co_await onPool(std::move(work));
    co_return store;
}

QCoro::Task<QList<RemoteStore::File>> RemoteStore::listAll() const
{
    auto work = [share = Share(m_fs, m_calling)] { return share.listAll(); };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<VaultFiles::Presence> RemoteStore::stat(QString path) const
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { return share.stat(path); };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<VaultFiles::Presence> RemoteStore::fileStat(QString path) const
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { return share.fileStat(path); };
    co_return co_await onPool(std::move(work));
}

// The size is not looked at again here: the library's copy fails when the sizes differ.
QCoro::Task<RemoteStore::Upload> RemoteStore::upload(QString localFile, qint64, QString path) const
{
    auto work = [share = Share(m_fs, m_calling), localFile = std::move(localFile), path = std::move(path)] {
        if (share.placeNew(localFile, path))
            return Upload::stored();
        // Another file holds the name; even one of the same size is not taken for this one.
        const VaultFiles::Presence there = share.fileStat(path);
        if (there.kind != VaultFiles::Presence::Kind::present)
            throw VaultFiles::Failure(VaultFiles::Failure::Kind::notOnRemote,
                                      path + QStringLiteral(" is not on the remote after uploading it."));
        return Upload::conflict(qint64(there.size));
    };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<QString> RemoteStore::download(QString path, CancellationToken token) const
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path), token = std::move(token)] {
        ScratchFolder scratch;
        const QString local = scratch.path() + QLatin1Char('/') + nameOf(path);
        share.call(QStringLiteral("operations/copyfile"),
                   share.copyParams(share.fs(), path, scratch.path(), nameOf(path)), token);
        scratch.release();
        return local;
    };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<QByteArray> RemoteStore::readRange(QString path, uint64_t offset, int64_t count) const
{
    json params {{"fs", text(m_fs)}, {"remote", text(path)}, {"offset", offset}, {"count", count}};
    const json reply = co_await Rclone::call(QStringLiteral("brimstow/read"), std::move(params), m_calling);
    const auto data = reply.find("data");
    if (data != reply.end() && data->is_string()) {
        const std::string encoded = data->get<std::string>();
        auto decoded =
            QByteArray::fromBase64Encoding(QByteArray::fromStdString(encoded), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            co_return *decoded;
    }
    throw ProtocolError(QStringLiteral("The remote gave no data for ") + path + QStringLiteral("."));
}

namespace {

QCoro::Task<QByteArray> readWith(std::shared_ptr<const RemoteStore> store, QString path, uint64_t offset,
                                 uint64_t count)
{
    co_return co_await store->readRange(std::move(path), offset, int64_t(count));
}

} // namespace

std::function<QCoro::Task<QByteArray>(QString, uint64_t, uint64_t)> RemoteStore::rangedRead() const
{
    return [store = std::make_shared<const RemoteStore>(*this)](QString path, uint64_t offset, uint64_t count) {
        return readWith(store, std::move(path), offset, count);
    };
}

QCoro::Task<std::optional<QByteArray>> RemoteStore::readWhole(QString path) const
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { return readWholeNow(share, path); };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<bool> RemoteStore::writeNew(QByteArray bytes, QString path)
{
    auto work = [share = Share(m_fs, m_calling), bytes = std::move(bytes), path = std::move(path)] {
        // The bytes go to a temporary first: the share writes a copy in place, so a copy straight
        // onto the name would let another computer read a part of the file.
        {
            ScratchFolder scratch;
            writeLocal(scratch.file(), bytes);
            share.placeNew(scratch.file(), path);
        }
        // The move succeeds whether or not a file was there: what is there now tells.
        const std::optional<QByteArray> there = readWholeNow(share, path);
        return there && *there == bytes;
    };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<> RemoteStore::removeStaleTemporaries(QString folder) const
{
    auto work = [share = Share(m_fs, m_calling), folder = std::move(folder)] {
        try {
            json params = share.on(folder);
            params["opt"] = json {{"recurse", true}, {"filesOnly", true}, {"noMimeType", true}};
            const json reply = share.call(QStringLiteral("operations/list"), params);
            const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(
                -std::chrono::duration_cast<std::chrono::seconds>(FolderLocation::staleAfter).count());
            for (const json& entry : listOf(reply)) {
                if (!entry.is_object() || !entry.contains("Path") || !entry["Path"].is_string())
                    continue;
                const QString path = QString::fromStdString(entry["Path"].get<std::string>());
                const std::optional<QDateTime> modified =
                    entry.contains("ModTime") ? parseTime(entry["ModTime"]) : std::nullopt;
                if (modified && *modified <= cutoff && FolderLocation::isOwnTemporary(nameOf(path)))
                    share.dropQuietly(joined(folder, path));
            }
        } catch (const std::exception&) {
            // The next round sweeps again.
        }
    };
    co_await onPool(std::move(work));
}

QCoro::Task<bool> RemoteStore::hasVault()
{
    try {
        const std::optional<QByteArray> bytes = co_await read(Vault::markerFile);
        co_return bytes&& Vault::Manifest::decode(*bytes).format == Vault::format;
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<VaultFiles::Presence> RemoteStore::presence(QString path)
{
    co_return co_await stat(std::move(path));
}

QCoro::Task<VaultFiles::Disposal> RemoteStore::trash(QString)
{
    co_return VaultFiles::Disposal::noTrash();
}

QCoro::Task<> RemoteStore::deleteFile(QString path)
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { share.deleteFile(path); };
    co_await onPool(std::move(work));
}

QCoro::Task<std::optional<QByteArray>> RemoteStore::read(QString path)
{
    // One piece of blocking work, its waits included, so that a read also ends where offMain
    // runs in place (the lease given back while the quitting main thread waits).
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { return readAcrossReplacement(share, path); };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<> RemoteStore::write(QByteArray bytes, QString path)
{
    auto work = [share = Share(m_fs, m_calling), bytes = std::move(bytes), path = std::move(path)] {
        ScratchFolder scratch;
        writeLocal(scratch.file(), bytes);
        putNow(share, scratch.file(), path);
    };
    co_await onPool(std::move(work));
}

QCoro::Task<> RemoteStore::put(QString localFile, QString path)
{
    auto work = [share = Share(m_fs, m_calling), localFile = std::move(localFile), path = std::move(path)] {
        putNow(share, localFile, path);
    };
    co_await onPool(std::move(work));
}

QCoro::Task<> RemoteStore::fetch(QString path, QString localFile)
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path), localFile = std::move(localFile)] {
        share.fetch(path, localFile);
    };
    co_await onPool(std::move(work));
}

QCoro::Task<> RemoteStore::remove(QString path)
{
    auto work = [share = Share(m_fs, m_calling), path = std::move(path)] { share.removeIfPresent(path); };
    co_await onPool(std::move(work));
}

QCoro::Task<QStringList> RemoteStore::list(QString folder)
{
    auto work = [share = Share(m_fs, m_calling), folder = std::move(folder)] {
        QStringList names;
        try {
            if (share.hasFolder(folder))
                for (const auto& entry : share.files(folder))
                    names.append(entry.first);
        } catch (const Rclone::Failure& failure) {
            Share::throwIfRefused(failure);
        } catch (const std::exception&) {
            // A folder that cannot be listed has no names to give; the callers clean up later.
        }
        return names;
    };
    co_return co_await onPool(std::move(work));
}

std::optional<QString> RemoteStore::url(const QString&) const
{
    return std::nullopt;
}

} // namespace kit
