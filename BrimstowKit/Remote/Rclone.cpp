#include "BrimstowKit/Remote/Rclone.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <libsyncentry.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace kit::Rclone {

namespace {

std::once_flag initialised;

// The server's own texts (the NT status messages of the SMB client, and the local file system's
// for a folder fs) of the failures with a cause of their own.
Failure::Cause causeOf(const QString& message)
{
    using Cause = Failure::Cause;
    static const std::pair<const char*, Cause> texts[] = {
        {"The attempted logon is invalid", Cause::signInRefused},
        {"account has been automatically locked", Cause::signInRefused},
        {"account is currently disabled", Cause::signInRefused},
        {"account password has expired", Cause::signInRefused},
        {"The user account has expired", Cause::signInRefused},
        {"password must be changed before logging on", Cause::signInRefused},
        {"account has time restrictions", Cause::signInRefused},
        {"may not be used to log on from the source workstation", Cause::signInRefused},
        {"some user account restriction has prevented successful authentication", Cause::signInRefused},
        {"file already exists", Cause::nameTaken},
        {"The object name already exists", Cause::nameTaken},
        {"the disk was full", Cause::shareFull},
        {"no space left on device", Cause::shareFull},
        {"{Network Name Not Found}", Cause::shareGone},
        {"The network name was deleted", Cause::shareGone},
    };
    for (const auto& [text, cause] : texts)
        if (message.contains(QLatin1String(text), Qt::CaseInsensitive))
            return cause;
    return Cause::other;
}

// Adds LowLevelRetries 1 to the call's own "_config", keeping what the caller set there.
void tryOnce(nlohmann::json& params)
{
    nlohmann::json& config = params["_config"];
    if (!config.is_object())
        config = nlohmann::json::object();
    config["LowLevelRetries"] = 1;
}

struct Reply {
    int status = 0;
    QByteArray text;
};

// A copy runs as a job of its own that is watched: when the share goes away in the middle of a
// transfer, the SMB client can wait for ever for credits the server will never grant, so a copy
// whose bytes stop moving for the stall limit is stopped and fails. A job that still runs when
// the stop limit has passed after it was stopped is left to the library and the call fails.
struct Watch {
    std::chrono::milliseconds stall {std::chrono::seconds(20)};
    std::chrono::milliseconds stopWait {std::chrono::seconds(10)};
};
Watch watch;
const ScopedStandIn::Library* standIn = nullptr;

// The connection strings whose sign-in the server refused, each with the refusal's message.
struct Refusals {
    std::mutex lock;
    std::map<std::string, QString> messages;
};
Refusals& refusals()
{
    static Refusals kept;
    return kept;
}

// The shares a call works on: its "fs", "srcFs" and "dstFs" that are connection strings (a local
// folder is a path).
std::vector<std::string> sharesOf(const nlohmann::json& params)
{
    std::vector<std::string> shares;
    for (const char* key : {"fs", "srcFs", "dstFs"}) {
        const auto value = params.find(key);
        if (value != params.end() && value->is_string() && value->get<std::string>().starts_with(':'))
            shares.push_back(value->get<std::string>());
    }
    return shares;
}

// The refusal remembered for one of the shares, if any.
std::optional<QString> refusalOf(const std::vector<std::string>& shares)
{
    Refusals& kept = refusals();
    const std::lock_guard hold(kept.lock);
    for (const std::string& share : shares) {
        const auto found = kept.messages.find(share);
        if (found != kept.messages.end())
            return found->second;
    }
    return std::nullopt;
}

void remember(const std::vector<std::string>& shares, const QString& message)
{
    Refusals& kept = refusals();
    const std::lock_guard hold(kept.lock);
    for (const std::string& share : shares)
        kept.messages[share] = message;
}

void forget(const std::vector<std::string>& shares)
{
    Refusals& kept = refusals();
    const std::lock_guard hold(kept.lock);
    for (const std::string& share : shares)
        kept.messages.erase(share);
}

// Copies the stall watch stopped that had not ended when it gave up waiting: each holds its
// goroutines and an SMB connection inside the library until the library itself gives up. Each new
// copy first asks after them, forgets those that ended and stops the others again; while
// `stoppedCap` of them still run, no new copy starts.
struct StoppedJobs {
    std::mutex lock;
    std::vector<int64_t> jobs;
};
StoppedJobs& stoppedJobs()
{
    static StoppedJobs kept;
    return kept;
}

// One call of the linked library.
Reply library(const QString& method, const std::string& input)
{
    std::call_once(initialised, [] { RcloneInitialize(); });
    QByteArray name = method.toUtf8();
    std::string in = input;
    const RcloneRPCResult result = RcloneRPC(name.data(), in.data());
    Reply reply {result.Status, {}};
    if (result.Output) {
        reply.text = QByteArray(result.Output);
        RcloneFreeString(result.Output);
    }
    return reply;
}

// One call of the library as it stands: the linked one, or a test's stand-in.
Reply rpc(const QString& method, const std::string& input)
{
    if (!standIn)
        return library(method, input);
    auto [status, text] = (*standIn)(method, input);
    return {status, std::move(text)};
}

nlohmann::json objectOf(const QByteArray& text)
{
    nlohmann::json parsed = nlohmann::json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

nlohmann::json answer(const QString& method, const Reply& reply)
{
    if (reply.status != 200)
        throw Failure(method, reply.status, failureMessage(reply.text));
    return objectOf(reply.text);
}

// The job is asked often at first, so a small copy ends soon, then every 10 ms, so that the end
// of a copy is seen within that; asking the in-process library costs microseconds. Its bytes are
// looked at only every 250 ms, for the stall watch.
constexpr std::chrono::milliseconds firstPoll {1};
constexpr std::chrono::milliseconds transferPoll {10};
constexpr std::chrono::milliseconds statsPoll {250};

constexpr size_t stoppedCap = 4;

// Forgets the stopped copies that have ended and stops the others again; fails when `stoppedCap`
// of them still run.
void stopLeftJobs(const QString& method)
{
    StoppedJobs& stopped = stoppedJobs();
    const std::lock_guard hold(stopped.lock);
    std::erase_if(stopped.jobs, [](int64_t id) {
        const std::string job = nlohmann::json {{"jobid", id}}.dump();
        const Reply status = rpc(QStringLiteral("job/status"), job);
        // A job the library no longer knows has ended too.
        if (status.status != 200 || objectOf(status.text).value("finished", false))
            return true;
        rpc(QStringLiteral("job/stop"), job);
        return false;
    });
    if (stopped.jobs.size() >= stoppedCap)
        throw Failure(method, 500,
                      QStringLiteral("%1 copies stopped earlier have not ended yet; no other copy starts until they do")
                          .arg(stopped.jobs.size()));
}

void keepStopped(int64_t id)
{
    StoppedJobs& stopped = stoppedJobs();
    const std::lock_guard hold(stopped.lock);
    stopped.jobs.push_back(id);
}

// A copy whose bytes have not moved for `probeAfter` asks the server, in a call that runs as a job
// of its own, whether the copy's share is still there: a share taken out of the server's
// configuration leaves the SMB client waiting on the connections it holds, not failing. The call
// works on a folder of the share that is named anew each time, so that the library makes a new
// connection for it, whose tree connect a gone share refuses at once.
constexpr std::chrono::seconds probeAfter {2};

class ShareProbe {
public:
    explicit ShareProbe(const nlohmann::json& params)
    {
        const std::vector<std::string> shares = sharesOf(params);
        if (shares.empty())
            return;
        // The remote's definition ends at the first colon outside its quoted values (a doubled
        // quote inside one toggles twice); the share is the folder's first component.
        const std::string& fs = shares.front();
        bool quoted = false;
        for (size_t at = 1; at < fs.size(); ++at) {
            if (fs[at] == '"') {
                quoted = !quoted;
            } else if (fs[at] == ':' && !quoted) {
                const QString share = QString::fromStdString(fs.substr(at + 1)).section(QLatin1Char('/'), 0, 0);
                if (!share.isEmpty())
                    m_server = fs.substr(0, at + 1) + share.toStdString() + '/';
                break;
            }
        }
    }

    // The failure text when the share is gone; starts or asks after the call, which is made once
    // while the bytes stand still.
    std::optional<QString> gone()
    {
        if (m_server.empty() || m_answered)
            return std::nullopt;
        if (!m_job) {
            const std::string folder = "brimstow-probe-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
            nlohmann::json probe {{"fs", m_server + folder}, {"remote", ""}, {"_async", true}};
            tryOnce(probe);
            const nlohmann::json started = objectOf(rpc(QStringLiteral("operations/stat"), probe.dump()).text);
            const auto id = started.find("jobid");
            if (id != started.end() && id->is_number_integer())
                m_job = nlohmann::json {{"jobid", *id}}.dump();
            return std::nullopt;
        }
        const nlohmann::json job = objectOf(rpc(QStringLiteral("job/status"), *m_job).text);
        if (!job.value("finished", false))
            return std::nullopt;
        m_job.reset();
        m_answered = true;
        const auto error = job.find("error");
        if (error == job.end() || !error->is_string())
            return std::nullopt;
        const QString text = redacted(QString::fromStdString(error->get<std::string>()));
        return causeOf(text) == Failure::Cause::shareGone ? std::optional<QString>(text) : std::nullopt;
    }

    // The bytes moved again: a later standstill is asked about anew.
    void moved() { m_answered = false; }

private:
    std::string m_server; // the remote's definition and its share, with a "/"
    std::optional<std::string> m_job;
    bool m_answered = false;
};

nlohmann::json watchedTransfer(const QString& method, nlohmann::json params, const CancellationToken& token)
{
    stopLeftJobs(method);
    ShareProbe probe(params);
    const std::string group = "brimstow/" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    params["_async"] = true;
    params["_group"] = group;
    const nlohmann::json started = answer(method, rpc(method, params.dump()));
    const auto id = started.find("jobid");
    if (id == started.end() || !id->is_number_integer())
        throw Failure(method, 500, QStringLiteral("no job id in the reply"));
    const std::string status = nlohmann::json {{"jobid", *id}}.dump();
    const std::string stats = nlohmann::json {{"group", group}}.dump();

    const auto seconds = [](std::chrono::milliseconds limit) { return QString::number(limit.count() / 1000.0); };
    int64_t bytes = -1;
    auto moved = std::chrono::steady_clock::now();
    // The most bytes sent, and when they last grew: the library starts a retried copy's count
    // again, so a copy retrying on a share that is gone looks as if it moved.
    int64_t most = -1;
    auto advanced = moved;
    std::chrono::steady_clock::time_point counted;
    bool stopped = false;
    bool cancelled = false;
    std::chrono::steady_clock::time_point stoppedAt;
    std::chrono::milliseconds poll = firstPoll;
    for (;;) {
        QThread::msleep(poll.count());
        poll = std::min(poll * 2, transferPoll);
        const nlohmann::json job = answer(QStringLiteral("job/status"), rpc(QStringLiteral("job/status"), status));
        // The copy's stats group goes with its job: the library keeps a group's speed ticker
        // running until the group is deleted, one more thread woken every second per copy ever
        // made. A stopped job still running keeps its group.
        if (job.value("finished", false))
            rpc(QStringLiteral("core/stats-delete"), stats);
        // A cancelled copy ends as cancelled however the job ended: its caller has gone.
        if (job.value("finished", false) && cancelled)
            throw CancellationError();
        if (job.value("finished", false)) {
            if (job.value("success", false)) {
                const auto output = job.find("output");
                return output != job.end() && output->is_object() ? *output : nlohmann::json::object();
            }
            const auto error = job.find("error");
            const QString text = error != job.end() && error->is_string()
                ? redacted(QString::fromStdString(error->get<std::string>()))
                : QStringLiteral("no error text");
            throw Failure(method, 500,
                          stopped ? QStringLiteral("the transfer stopped moving for %1 s: ").arg(seconds(watch.stall))
                                  + text
                                  : text);
        }
        if (!stopped && token.isCancelled()) {
            rpc(QStringLiteral("job/stop"), status);
            stopped = true;
            cancelled = true;
            stoppedAt = std::chrono::steady_clock::now();
        }
        if (stopped) {
            if (std::chrono::steady_clock::now() - stoppedAt > watch.stopWait) {
                keepStopped(id->get<int64_t>());
                if (cancelled)
                    throw CancellationError();
                throw Failure(method, 500,
                              QStringLiteral("the transfer stopped moving for %1 s and did not end within %2 s of "
                                             "being stopped")
                                  .arg(seconds(watch.stall), seconds(watch.stopWait)));
            }
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - counted < statsPoll)
            continue;
        counted = now;
        const nlohmann::json progress = objectOf(rpc(QStringLiteral("core/stats"), stats).text);
        const int64_t sent = progress.value("bytes", int64_t(0));
        if (sent > most) {
            most = sent;
            advanced = now;
            probe.moved();
        } else if (now - advanced > probeAfter) {
            if (const std::optional<QString> gone = probe.gone()) {
                rpc(QStringLiteral("job/stop"), status);
                keepStopped(id->get<int64_t>());
                throw Failure(method, 500, *gone);
            }
        }
        if (sent != bytes) {
            bytes = sent;
            moved = now;
        } else if (now - moved > watch.stall) {
            rpc(QStringLiteral("job/stop"), status);
            stopped = true;
            stoppedAt = std::chrono::steady_clock::now();
        }
    }
}

} // namespace

// The stopped copies and refused sign-ins of one library are not those of the other.
static void forgetLibraryState()
{
    {
        StoppedJobs& stopped = stoppedJobs();
        const std::lock_guard hold(stopped.lock);
        stopped.jobs.clear();
    }
    forgetRefusals();
}

ScopedStandIn::ScopedStandIn(Library library, std::chrono::milliseconds stall, std::chrono::milliseconds stopWait)
    : m_library(std::move(library)), m_watch {watch.stall, watch.stopWait}
{
    forgetLibraryState();
    watch = {stall, stopWait};
    standIn = &m_library;
}

ScopedStandIn::~ScopedStandIn()
{
    standIn = nullptr;
    watch = {m_watch.first, m_watch.second};
    forgetLibraryState();
}

std::pair<int, QByteArray> ScopedStandIn::passOn(const QString& method, const std::string& input)
{
    Reply reply = library(method, input);
    return {reply.status, std::move(reply.text)};
}

Failure::Failure(QString method, qint64 status, QString message)
    : Error(QStringLiteral("rclone ") + method + QStringLiteral(" failed (") + QString::number(status)
            + QStringLiteral("): ") + message),
      m_method(std::move(method)), m_status(status), m_text(std::move(message)), m_cause(causeOf(m_text))
{
}

bool Failure::refusesSignIn(const std::exception& error)
{
    const auto* failure = dynamic_cast<const Failure*>(&error);
    return failure && failure->cause() == Cause::signInRefused;
}

void forgetRefusals()
{
    Refusals& kept = refusals();
    const std::lock_guard hold(kept.lock);
    kept.messages.clear();
}

QString redacted(QString text)
{
    static const QRegularExpression connection(
        QStringLiteral(R"re((pass=)('(?:[^']|'')*'|"(?:[^"]|"")*"|[^,:\s"'}]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression object(QStringLiteral(R"re(("pass"\s*:\s*)"(?:[^"\\]|\\.)*")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    text.replace(connection, QStringLiteral("\\1***"));
    text.replace(object, QStringLiteral("\\1\"***\""));
    return text;
}

QString failureMessage(const QByteArray& reply)
{
    const nlohmann::json parsed =
        nlohmann::json::parse(reply.constData(), reply.constData() + reply.size(), nullptr, false);
    if (parsed.is_object()) {
        const auto error = parsed.find("error");
        if (error != parsed.end() && error->is_string())
            return redacted(QString::fromStdString(error->get<std::string>()));
    }
    return QStringLiteral("no error text (%1 bytes)").arg(reply.size());
}

nlohmann::json callNow(const QString& method, nlohmann::json params, Calling calling, const CancellationToken& token)
{
    assertMayBlock();
    const std::vector<std::string> shares = sharesOf(params);
    // A call on a share tries once whatever its calling: the library's retries would repeat a
    // refused sign-in (the server may lock the account out), and the rounds try again each minute.
    if (calling != Calling::background || !shares.empty())
        tryOnce(params);
    std::string input;
    try {
        input = params.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception&) {
        throw ProtocolError(QStringLiteral("The parameters of ") + method
                            + QStringLiteral(" cannot be written as JSON."));
    }
    if (calling != Calling::interactive)
        if (std::optional<QString> refused = refusalOf(shares))
            throw Failure(method, 500, *refused);
    try {
        nlohmann::json reply = method == QLatin1String("operations/copyfile") || method == QLatin1String(uploadMethod)
            ? watchedTransfer(method, std::move(params), token)
            : answer(method, rpc(method, input));
        if (calling == Calling::interactive)
            forget(shares);
        return reply;
    } catch (const Failure& failure) {
        if (failure.cause() == Failure::Cause::signInRefused)
            remember(shares, failure.text());
        throw;
    }
}

QCoro::Task<nlohmann::json> call(QString method, nlohmann::json params, Calling calling)
{
    auto work = [method = std::move(method), params = std::move(params), calling]() mutable {
        return callNow(method, std::move(params), calling);
    };
    co_return co_await offMain(std::move(work));
}

} // namespace kit::Rclone
