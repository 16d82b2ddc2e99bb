/*
 * Keeps the camera list in a JSON file and its passwords apart in a secret store. The coroutines
 * run the blocking load and save off the main thread, one at a time under a shared mutex. Loading
 * reads and decodes the file, sets a damaged one aside and fills in the passwords; saving stores
 * passwords, replaces the file and then drops passwords no longer listed. What the store held
 * travels inside the list from a load to the next save, so a caller should save the list it was
 * last given.
 */
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/Base/Error.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Platform/SecretStore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>

#include <nlohmann/json.hpp>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

const QByteArray fileName = "cameras.json";
// Far above any real list; a larger file is not read into memory.
constexpr off_t largestFile = 16 * 1024 * 1024;

enum class ReadResult { read, missing, failed };

ReadResult readFile(int folder, QByteArray& bytes, int& error)
{
    // Opened relative to the folder's descriptor, so that reading and setting aside act on the
    // same directory even if its path changes meanwhile. A symbolic link under the file's name is
    // refused, and that counts as failed, not missing.
    const FileDescriptor file(::openat(folder, fileName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isOpen()) {
        error = errno;
        return error == ENOENT ? ReadResult::missing : ReadResult::failed;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        error = errno;
        return ReadResult::failed;
    }
    // Anything but a regular file is refused with the same error as one that is too large.
    if (!S_ISREG(status.st_mode) || status.st_size > largestFile) {
        error = EFBIG;
        return ReadResult::failed;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = errno;
            return ReadResult::failed;
        }
        if (count == 0)
            return ReadResult::read;
        bytes.append(buffer, count);
        // Checked again while reading because the file can grow after its size was taken.
        if (bytes.size() > largestFile) {
            error = EFBIG;
            return ReadResult::failed;
        }
    }
}

// The first attempt carries no number and the second ends in "-2", so files set aside within the
// same second get different names.
QByteArray asideName(const QDateTime& now, int attempt)
{
    QByteArray name = fileName + ".unreadable-" + now.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1();
    if (attempt > 1)
        name += '-' + QByteArray::number(attempt);
    return name;
}

// Moves the file aside under a name not yet taken; says what became of it.
QString moveAside(int folder, const QDateTime& now)
{
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QByteArray name = asideName(now, attempt);
        const int error = DurableWrite::renameNoReplace(folder, fileName, folder, name);
        if (error == 0)
            return QStringLiteral("it was moved aside as ") + QString::fromLatin1(name);
        // Only a taken name is worth another attempt; any other error would meet the next name
        // too.
        if (error != EEXIST)
            return QStringLiteral("it could not be moved aside: ") + systemErrorText(error);
    }
    return QStringLiteral("it could not be moved aside: every name is taken");
}

// Keeps a copy of the file's bytes under a name not yet taken; says what became of it.
QString copyAside(int folder, const QByteArray& bytes, const QDateTime& now)
{
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QByteArray name = asideName(now, attempt);
        const DurableWrite::Outcome outcome =
            DurableWrite::write(folder, name, "." + name + ".tmp", bytes, false, 0600);
        if (outcome.ok())
            return QStringLiteral("the file was kept as ") + QString::fromLatin1(name);
        // EEXIST means a taken name only when it comes from the final rename; from an earlier step
        // it ends the attempts like any other error.
        if (outcome.step != DurableWrite::Step::rename || outcome.error != EEXIST)
            return QStringLiteral("no copy could be kept: ") + systemErrorText(outcome.error);
    }
    return QStringLiteral("no copy could be kept: every name is taken");
}

// A password carried in the file wins and gets no bookkeeping entry, so the next save sees it as
// not yet stored and writes it. An absent one gets no entry either, while a failed read is
// recorded as an entry without a value.
void joinPassword(std::optional<SSHCredentials>& ssh, const QString& key, const QStringList& inFile,
                  SecretStore& secrets, CameraList& list)
{
    if (!ssh || inFile.contains(key))
        return;
    const SecretStore::Reading reading = secrets.read(key);
    switch (reading.status) {
    case SecretStore::Status::found:
        ssh->password = reading.secret;
        list.storedSecrets.insert(key, reading.secret);
        break;
    case SecretStore::Status::absent:
        break;
    case SecretStore::Status::unknown:
        list.storedSecrets.insert(key, std::nullopt);
        break;
    }
}

void storePassword(const std::optional<SSHCredentials>& ssh, const QString& key, SecretStore& secrets, CameraList& list)
{
    if (!ssh)
        return;
    // With a known stored value, any difference is written, including a password that was cleared.
    // Without one, only a non-empty password is written, so the blank left by a failed read does
    // not wipe what the store may still hold. Stored "a" and now "a" writes nothing; stored "a"
    // and now empty writes the empty text.
    const auto stored = list.storedSecrets.constFind(key);
    const bool known = stored != list.storedSecrets.cend() && stored->has_value();
    if (known ? **stored == ssh->password : ssh->password.isEmpty())
        return;
    // The bookkeeping changes only after a successful write, so a failed one is tried again at the
    // next save.
    if (secrets.write(key, ssh->password))
        list.storedSecrets.insert(key, ssh->password);
}

// Loads and saves take turns in the order they were asked for, so an older list never replaces
// a newer file and each sees the secret store as the one before left it.
AsyncMutex& turns()
{
    static AsyncMutex mutex;
    return mutex;
}

FileDescriptor openFolder(const QString& folder)
{
    return FileDescriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

QString CameraStore::folder()
{
    return AppPaths::support();
}

CameraList CameraStore::loadNow(const QString& folder, SecretStore& secrets, const LogLine& log, const QDateTime& now)
{
    const FileDescriptor directory = openFolder(folder);
    if (!directory.isOpen()) {
        // A folder that does not exist yet is the normal first start and is not logged.
        if (errno != ENOENT)
            log(QStringLiteral("Cannot read the camera list: ") + systemErrorText(errno));
        return {};
    }
    QByteArray bytes;
    int error = 0;
    const ReadResult read = readFile(directory.get(), bytes, error);
    if (read == ReadResult::missing)
        return {};
    QString problem;
    DecodedCameraList decoded;
    if (read == ReadResult::failed) {
        problem = systemErrorText(error);
    } else {
        // Covers both text that is not JSON and JSON that lacks the document's required parts, as
        // both throw nlohmann's exceptions.
        try {
            decoded = decodeCameraList(nlohmann::json::parse(bytes.cbegin(), bytes.cend()));
        } catch (const nlohmann::json::exception& failure) {
            problem = errorText(failure);
        }
    }
    if (!problem.isEmpty()) {
        // Moving the file away keeps the next save from overwriting it with the nearly empty list
        // that follows.
        log(QStringLiteral("The camera list cannot be read (%1); %2.").arg(problem, moveAside(directory.get(), now)));
        return {};
    }
    // The next save writes only the entries that decoded, so the copy is what preserves the
    // others. The original stays in place because the rest of it is still in use.
    if (decoded.dropped > 0) {
        log(QStringLiteral("The camera list has %1 entries that cannot be read, which were left out; %2.")
                .arg(decoded.dropped)
                .arg(copyAside(directory.get(), bytes, now)));
    }
    CameraList list = std::move(decoded.list);
    for (CameraRecord& record : list.cameras)
        joinPassword(record.ssh, recordSecretKey(record), decoded.passwordsInFile, secrets, list);
    for (CameraProfile& profile : list.profiles)
        joinPassword(profile.ssh, profileSecretKey(profile), decoded.passwordsInFile, secrets, list);
    return list;
}

void CameraStore::saveNow(CameraList& list, const QString& folder, SecretStore& secrets)
{
    if (!QDir().mkpath(folder))
        throw SystemError(QStringLiteral("Cannot create the folder “%1” for the camera list.").arg(folder), EIO);
    const FileDescriptor directory = openFolder(folder);
    if (!directory.isOpen()) {
        const int error = errno;
        throw SystemError(
            QStringLiteral("Cannot open the folder “%1” for the camera list: %2").arg(folder, systemErrorText(error)),
            error);
    }
    // Passwords go first because the encoded file leaves them out: replacing a file that still
    // carried one before the store has it could lose it if the save stopped in between.
    for (const CameraRecord& record : list.cameras)
        storePassword(record.ssh, recordSecretKey(record), secrets, list);
    for (const CameraProfile& profile : list.profiles)
        storePassword(profile.ssh, profileSecretKey(profile), secrets, list);
    const std::string text = encodeCameraList(list).dump(2) + '\n';
    // The random part keeps a temporary file left by an interrupted save from blocking this one.
    const QByteArray temporary =
        "." + fileName + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
    const DurableWrite::Outcome outcome =
        DurableWrite::write(directory.get(), fileName, temporary, QByteArray::fromStdString(text), true, 0600);
    // Throwing here leaves the passwords of unlisted cameras in the store, where the old file may
    // still need them.
    if (!outcome.ok())
        throw SystemError(QStringLiteral("Cannot write the camera list: ") + systemErrorText(outcome.error),
                          outcome.error);
    // The passwords of cameras and profiles no longer listed, once the file no longer lists
    // them; one the store cannot delete now is tried again at the next save.
    QSet<QString> listed;
    // A key counts as listed even when its record has no credentials.
    for (const CameraRecord& record : list.cameras)
        listed.insert(recordSecretKey(record));
    for (const CameraProfile& profile : list.profiles)
        listed.insert(profileSecretKey(profile));
    // keys() returns a copy, so entries can be removed during the loop. Only keys that a load or
    // save has noted are considered.
    for (const QString& key : list.storedSecrets.keys()) {
        if (!listed.contains(key) && secrets.remove(key))
            list.storedSecrets.remove(key);
    }
}

QCoro::Task<CameraList> CameraStore::load(QString folder, std::shared_ptr<SecretStore> secrets, LogLine log)
{
    // The guard lasts until the coroutine ends, so the log lines are written before the next load
    // or save gets its turn.
    auto guard = co_await turns().scopedLock();
    // The lines are written on this thread once the work is done.
    auto work = [folder = std::move(folder), secrets = std::move(secrets)] {
        QStringList lines;
        CameraList list = loadNow(folder, *secrets, [&lines](const QString& line) { lines.append(line); });
        return std::pair(std::move(list), std::move(lines));
    };
    auto [list, lines] = co_await offMain(std::move(work));
    for (const QString& line : lines)
        log(line);
    // A structured binding is not moved implicitly on return; without the explicit move the whole
    // list would be copied.
    co_return std::move(list);
}

QCoro::Task<CameraList> CameraStore::save(CameraList list, QString folder, std::shared_ptr<SecretStore> secrets)
{
    // The work owns its own copy of the list, so later changes by the caller do not reach this
    // save, and the updated bookkeeping comes back only in the returned list.
    auto work = [list = std::move(list), folder = std::move(folder), secrets = std::move(secrets)]() mutable {
        saveNow(list, folder, *secrets);
        return std::move(list);
    };
    auto guard = co_await turns().scopedLock();
    co_return co_await offMain(std::move(work));
}

} // namespace kit
