/*
 * Probes an SMB server and walks its shares before a vault location is settled. Calls that reach
 * the share first build a connection string with RemoteStore::connectionString, then hand it to
 * the Rclone library in interactive mode, so a failing call is not repeated. No connection or
 * listing is kept between calls, which is why each one takes the description and password again.
 * Folder names pass through listFolders, which filters and sorts them. Failures surface
 * differently: signIn turns a failed listing into a SignInFailure, folders and makeFolder let the
 * library's failure through, and contents answers with no value.
 */
#include "BrimstowKit/Remote/SMBBrowser.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Remote/RemoteStore.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace kit::SMBBrowser {

namespace {

using nlohmann::json;
constexpr auto interactive = Rclone::Calling::interactive;

std::chrono::milliseconds limitOf(double seconds)
{
    // Negative limits become 0, and fractions of a millisecond are cut off: 2.5 gives 2500 ms,
    // 0.0004 gives 0.
    return std::chrono::milliseconds(qint64(std::max(0.0, seconds) * 1000));
}

} // namespace

// Judges by substrings of the lower-cased message. A message that matches neither list leaves both
// flags false, and the original text is passed on in every case.
SignInFailure classifySignInError(const QString& message)
{
    const QString lower = message.toLower();
    bool refused = false;
    for (const char* word : {"logon", "access denied", "access_denied", "password", "authentication"}) {
        if (lower.contains(QLatin1String(word))) {
            refused = true;
            break;
        }
    }
    bool unreachable = false;
    for (const char* word :
         {"connection refused", "no route", "timeout", "timed out", "no such host", "unreachable", "dial tcp"}) {
        if (lower.contains(QLatin1String(word))) {
            // Refusal wins when both lists match: "dial tcp: logon failure" is refused, not
            // unreachable.
            unreachable = !refused;
            break;
        }
    }
    return SignInFailure(refused, unreachable, message);
}

namespace {

// Compares runs of digits by their value and other runs by the locale's order without regard to
// case (a collator's numeric mode needs ICU, which Qt may lack); ties go to the plain text order.
int compareForPeople(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digits = a[i].isDigit() && b[j].isDigit();
        qsizetype endA = i;
        qsizetype endB = j;
        // Each run extends while characters stay of the same kind as its first, so it holds at
        // least one character and the outer loop always advances.
        while (endA < a.size() && a[endA].isDigit() == a[i].isDigit())
            ++endA;
        while (endB < b.size() && b[endB].isDigit() == b[j].isDigit())
            ++endB;
        QStringView runA = a.mid(i, endA - i);
        QStringView runB = b.mid(j, endB - j);
        int order = 0;
        if (digits) {
            // With leading zeros gone, the longer run is the larger number, so no conversion is
            // needed that a long run could overflow. "Disk 2" against "Disk 10" compares lengths 1
            // and 2 and puts "Disk 2" first. One digit is kept, so "000" still counts as 0.
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.mid(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.mid(1);
            order = runA.size() != runB.size() ? (runA.size() < runB.size() ? -1 : 1) : runA.compare(runB);
        } else {
            order = QString::localeAwareCompare(runA.toString().toLower(), runB.toString().toLower());
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // Every run so far was equal, so the name with text left over goes last: "disk" before
    // "disk2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Separates names equal by value, such as "Disk 02" and "Disk 2"; the former goes first.
    return a.compare(b);
}

} // namespace

void sortForPeople(QStringList& names)
{
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return compareForPeople(a, b) < 0; });
}

// Tests only whether a TCP connection to the SMB port opens in time; no sign-in is tried.
QCoro::Task<bool> reachable(QString host, double timeout)
{
    if (host.isEmpty())
        co_return false;
    const OneShot<bool> answered;
    const auto socket = std::make_unique<QTcpSocket>();
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer); // a coarse timer may end the limit 5 % early
    const auto completion = answered.completion();
    QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(), [completion] { completion.complete(true); });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, socket.get(),
                     [completion] { completion.complete(false); });
    QObject::connect(&limit, &QTimer::timeout, &limit, [completion] { completion.complete(false); });
    // The handlers are connected and the limit is running before the connection starts, so no
    // outcome is missed and the host name lookup counts towards the limit.
    limit.start(limitOf(timeout));
    socket->connectToHost(host, 445);
    const bool ready = co_await answered.wait();
    socket->abort();
    co_return ready;
}

namespace {

// The sorted names of the folders at `remote` below the connection string, hidden ones left
// out; an unreadable reply gives none. Throws the library's failure.
QCoro::Task<QStringList> listFolders(QString fs, QString remote)
{
    json params {
        {"fs", fs.toStdString()}, {"remote", remote.toStdString()}, {"opt", {{"dirsOnly", true}, {"noModTime", true}}}};
    const json reply = co_await Rclone::call(QStringLiteral("operations/list"), std::move(params), interactive);
    QStringList names;
    const auto list = reply.find("list");
    if (list != reply.end() && list->is_array()) {
        for (const json& entry : *list) {
            if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string())
                continue;
            const QString name = QString::fromStdString(entry["Name"].get<std::string>());
            if (!name.startsWith(QLatin1Char('.')))
                names.append(name);
        }
    }
    sortForPeople(names);
    co_return names;
}

} // namespace

QCoro::Task<QStringList> signIn(QString host, QString user, QString password)
{
    // With no share or folder named, the listing starts at the server's top level, where the
    // folders are its shares.
    RemoteConfig server {QStringLiteral("smb"), std::move(host), QString(), QString(), std::move(user)};
    const QString fs = co_await RemoteStore::connectionString(std::move(server), std::move(password), interactive);
    try {
        // Awaited inside the try so that a failed listing is caught here; a failure while building
        // the connection string passes through unclassified.
        co_return co_await listFolders(fs, QString());
    } catch (const Rclone::Failure& failure) {
        throw classifySignInError(failure.text());
    }
}

QCoro::Task<QStringList> folders(RemoteConfig config, QString password, QString path)
{
    // Clearing the configured folder makes `path` count from the top of the share.
    config.path.clear();
    const QString fs = co_await RemoteStore::connectionString(std::move(config), std::move(password), interactive);
    co_return co_await listFolders(fs, std::move(path));
}

QCoro::Task<> makeFolder(RemoteConfig config, QString password, QString path)
{
    config.path.clear();
    const QString fs = co_await RemoteStore::connectionString(std::move(config), std::move(password), interactive);
    json params {{"fs", fs.toStdString()}, {"remote", path.toStdString()}};
    co_await Rclone::call(QStringLiteral("operations/mkdir"), std::move(params), interactive);
}

QCoro::Task<std::optional<Contents>> contents(RemoteConfig config, QString password)
{
    try {
        // The config is copied here because the store takes it over on the next line. Its path is
        // kept, so the chosen folder itself is examined.
        const QString fs = co_await RemoteStore::connectionString(config, std::move(password), interactive);
        RemoteStore store(std::move(config), fs, interactive);
        if (co_await store.hasVault())
            co_return Contents::vault;
        json params {{"fs", fs.toStdString()}, {"remote", ""}};
        const json reply = co_await Rclone::call(QStringLiteral("operations/list"), std::move(params), interactive);
        const auto list = reply.find("list");
        if (list == reply.end() || !list->is_array())
            co_return std::nullopt;
        // This listing includes files and hidden names, so a folder holding just a dot file is
        // `other`, not `empty`.
        co_return list->empty() ? Contents::empty : Contents::other;
    } catch (const std::exception&) {
        // A refused sign-in ends here too, so no value means the contents are unknown, not that
        // the folder is empty.
        co_return std::nullopt;
    }
}

} // namespace kit::SMBBrowser
