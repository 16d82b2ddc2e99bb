#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Remote/RemoteStore.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <memory>
#include <set>

namespace kit {

namespace {

using nlohmann::json;

const QString testFolder = QStringLiteral(".brimstow-rclone-test");

QString inTest(const QString& name)
{
    return testFolder + QLatin1Char('/') + name;
}

QString seconds(const QElapsedTimer& timer, int decimals)
{
    return QString::number(double(timer.nsecsElapsed()) / 1e9, 'f', decimals);
}

QString quotedList(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items)
        quoted.append(QLatin1Char('"') + item + QLatin1Char('"'));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

const json& listIn(const json& reply)
{
    static const json empty = json::array();
    const auto list = reply.find("list");
    return list != reply.end() && list->is_array() ? *list : empty;
}

std::optional<QString> nameOf(const json& entry)
{
    if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string())
        return std::nullopt;
    return QString::fromStdString(entry["Name"].get<std::string>());
}

std::optional<int64_t> sizeOf(const json& reply)
{
    const auto item = reply.find("item");
    if (item == reply.end() || !item->is_object() || !item->contains("Size") || !(*item)["Size"].is_number_integer())
        return std::nullopt;
    return (*item)["Size"].get<int64_t>();
}

bool hasItem(const json& reply)
{
    const auto item = reply.find("item");
    return item != reply.end() && item->is_object();
}

void writeTestFile(const QString& file, int megabytes)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ProtocolError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ") + out.errorString());
    QByteArray buffer(1 << 20, '\0');
    for (int i = 0; i < megabytes; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(buffer.data()), buffer.size() / 4);
        if (out.write(buffer) != buffer.size())
            throw ProtocolError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ") + out.errorString());
    }
    if (!out.flush())
        throw ProtocolError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ") + out.errorString());
}

// Lists the test folder every 0.2 s until told to stop, and answers every name it saw, sorted.
QStringList watchUpload(QString fs, std::shared_ptr<std::atomic_bool> stop)
{
    std::set<QString> seen;
    while (!stop->load()) {
        try {
            const json reply = Rclone::callNow(QStringLiteral("operations/list"),
                                               json {{"fs", fs.toStdString()}, {"remote", testFolder.toStdString()}});
            for (const json& entry : listIn(reply))
                if (const auto name = nameOf(entry))
                    seen.insert(*name);
        } catch (const std::exception&) {
            // A folder not made yet, or a failed listing, adds nothing.
        }
        for (int slept = 0; slept < 200 && !stop->load(); slept += 10)
            QThread::msleep(10);
    }
    return QStringList(seen.begin(), seen.end());
}

// The run in the scratch folder `scratch`, which the caller made and removes.
QCoro::Task<> runSelfTest(RemoteStore store, QString scratch, int megabytes, std::function<void(const QString&)> log)
{
    const Rclone::Calling calling = store.calling();
    const std::string fs = store.fs().toStdString();
    const std::string local = scratch.toStdString();
    const qint64 testSize = qint64(megabytes) * 1'048'576;
    const auto copy = [&](const char* from, const QString& to) {
        return json {{"srcFs", local},
                     {"srcRemote", from},
                     {"dstFs", fs},
                     {"dstRemote", to.toStdString()},
                     {"_config", {{"IgnoreExisting", true}}}};
    };
    const auto onPath = [&](const QString& path) { return json {{"fs", fs}, {"remote", path.toStdString()}}; };
    const QString statMethod = QStringLiteral("operations/stat");
    const QString copyMethod = QStringLiteral("operations/copyfile");
    const QString moveMethod = QStringLiteral("operations/movefile");

    QElapsedTimer timer;
    timer.start();
    const bool vault = co_await store.hasVault();
    log(QStringLiteral("Vault: %1 (%2s)").arg(vault ? QStringLiteral("yes") : QStringLiteral("no"), seconds(timer, 2)));

    timer.restart();
    const QList<RemoteStore::File> files = co_await store.listAll();
    qint64 total = 0;
    for (const RemoteStore::File& file : files)
        total += file.size;
    log(QStringLiteral("Listed %1 files, %2 GB, in %3s")
            .arg(files.size())
            .arg(QString::number(double(total) / 1e9, 'f', 1), seconds(timer, 1)));

    timer.restart();
    json dcimList {{"fs", fs}, {"remote", "DCIM"}};
    const json dcim = co_await Rclone::call(QStringLiteral("operations/list"), std::move(dcimList), calling);
    QStringList firstNames;
    for (const json& entry : listIn(dcim)) {
        if (firstNames.size() == 5)
            break;
        if (const auto name = nameOf(entry))
            firstNames.append(*name);
    }
    log(QStringLiteral("DCIM: %1 entries (%2s): %3")
            .arg(listIn(dcim).size())
            .arg(seconds(timer, 2), firstNames.join(QStringLiteral(", "))));

    auto write = [file = scratch + QStringLiteral("/test.bin"), megabytes] { writeTestFile(file, megabytes); };
    co_await offMain(std::move(write));

    timer.restart();
    const auto stop = std::make_shared<std::atomic_bool>(false);
    auto watch = [fs = store.fs(), stop] { return watchUpload(fs, stop); };
    QCoro::Task<QStringList> watcher = offMain(std::move(watch));
    std::exception_ptr copyFailed;
    try {
        co_await Rclone::call(copyMethod, copy("test.bin", inTest(QStringLiteral("a.bin"))), calling);
    } catch (...) {
        copyFailed = std::current_exception();
    }
    const QString uploadSeconds = seconds(timer, 1);
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    stop->store(true);
    // The watcher's work refers to its task: it is awaited on every way out.
    const QStringList seen = co_await std::move(watcher);
    if (copyFailed)
        std::rethrow_exception(copyFailed);
    log(QStringLiteral("Names seen during the upload: ") + quotedList(seen));

    const json uploaded = co_await Rclone::call(statMethod, onPath(inTest(QStringLiteral("a.bin"))), calling);
    const std::optional<int64_t> remoteSize = sizeOf(uploaded);
    log(QStringLiteral("Uploaded %1 MB in %2s, %3 MB/s; remote size %4")
            .arg(megabytes)
            .arg(uploadSeconds, QString::number(double(testSize) / 1e6 / elapsed, 'f', 1),
                 remoteSize ? QString::number(*remoteSize) : QStringLiteral("missing")));

    co_await Rclone::call(copyMethod, copy("test.bin", inTest(QStringLiteral("a.bin"))), calling);
    log(QStringLiteral("Copying the same file again: accepted"));
    auto other = [file = scratch + QStringLiteral("/other.bin")] {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write("different") != 9)
            throw ProtocolError(QStringLiteral("Cannot write ") + file + QStringLiteral("."));
    };
    co_await offMain(std::move(other));

    try {
        co_await Rclone::call(copyMethod, copy("other.bin", inTest(QStringLiteral("a.bin"))), calling);
        const json after = co_await Rclone::call(statMethod, onPath(inTest(QStringLiteral("a.bin"))), calling);
        log(QStringLiteral("Copying a different file onto it: ")
            + (sizeOf(after) == testSize ? QStringLiteral("skipped, original kept") : QStringLiteral("OVERWRITTEN")));
    } catch (const std::exception& error) {
        log(QStringLiteral("Copying a different file onto it: refused (") + errorText(error) + QLatin1Char(')'));
    }

    co_await Rclone::call(copyMethod, copy("other.bin", inTest(QStringLiteral("b.bin"))), calling);

    try {
        json move {{"srcFs", fs},
                   {"srcRemote", inTest(QStringLiteral("b.bin")).toStdString()},
                   {"dstFs", fs},
                   {"dstRemote", inTest(QStringLiteral("a.bin")).toStdString()},
                   {"_config", {{"IgnoreExisting", true}}}};
        co_await Rclone::call(moveMethod, std::move(move), calling);
        const json b = co_await Rclone::call(statMethod, onPath(inTest(QStringLiteral("b.bin"))), calling);
        const json a = co_await Rclone::call(statMethod, onPath(inTest(QStringLiteral("a.bin"))), calling);
        log(QStringLiteral("Renaming onto an existing file: ")
            + (hasItem(b) && sizeOf(a) == testSize ? QStringLiteral("skipped, both kept")
                                                   : QStringLiteral("OVERWRITTEN")));
    } catch (const std::exception& error) {
        log(QStringLiteral("Renaming onto an existing file: refused (") + errorText(error) + QLatin1Char(')'));
    }

    json rename {{"srcFs", fs},
                 {"srcRemote", inTest(QStringLiteral("a.bin")).toStdString()},
                 {"dstFs", fs},
                 {"dstRemote", inTest(QStringLiteral("c.bin")).toStdString()},
                 {"_config", {{"IgnoreExisting", true}}}};
    co_await Rclone::call(moveMethod, std::move(rename), calling);
    log(QStringLiteral("Renamed a.bin to c.bin"));

    json folderList {{"fs", fs}, {"remote", testFolder.toStdString()}};
    const json listed = co_await Rclone::call(QStringLiteral("operations/list"), std::move(folderList), calling);
    QStringList entries;
    QStringList names;
    for (const json& entry : listIn(listed)) {
        const auto name = nameOf(entry);
        if (!name)
            continue;
        names.append(*name);
        const QString size = entry.contains("Size") && entry["Size"].is_number_integer()
            ? QString::number(entry["Size"].get<int64_t>())
            : QString();
        entries.append(*name + QLatin1Char(' ') + size);
    }
    std::sort(entries.begin(), entries.end());
    log(QStringLiteral("Test folder: ") + quotedList(entries));

    for (const QString& name : names) {
        json remove {{"fs", fs}, {"remote", inTest(name).toStdString()}};
        co_await Rclone::call(QStringLiteral("operations/deletefile"), std::move(remove), calling);
    }
    json folder {{"fs", fs}, {"remote", testFolder.toStdString()}};
    co_await Rclone::call(QStringLiteral("operations/rmdir"), std::move(folder), calling);
    log(QStringLiteral("Deleted the test folder"));
}

} // namespace

QCoro::Task<> RemoteStore::selfTest(int megabytes, std::function<void(const QString&)> log) const
{
    const QString scratch = QDir::tempPath() + QStringLiteral("/brimstow-smb-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    auto make = [scratch] {
        if (!QDir().mkpath(scratch))
            throw ProtocolError(QStringLiteral("Cannot create the folder ") + scratch + QStringLiteral("."));
    };
    co_await offMain(std::move(make));
    std::exception_ptr failed;
    try {
        co_await runSelfTest(*this, scratch, megabytes, std::move(log));
    } catch (...) {
        failed = std::current_exception();
    }
    auto remove = [scratch] { QDir(scratch).removeRecursively(); };
    co_await offMain(std::move(remove));
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace kit
