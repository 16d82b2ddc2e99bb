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
#include <mutex>

namespace kit::Rclone {

namespace {

std::once_flag initialised;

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

nlohmann::json watchedTransfer(const QString& method, nlohmann::json params)
{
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
    std::chrono::steady_clock::time_point counted;
    bool stopped = false;
    std::chrono::steady_clock::time_point stoppedAt;
    std::chrono::milliseconds poll = firstPoll;
    for (;;) {
        QThread::msleep(poll.count());
        poll = std::min(poll * 2, transferPoll);
        const nlohmann::json job = answer(QStringLiteral("job/status"), rpc(QStringLiteral("job/status"), status));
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
        if (stopped) {
            if (std::chrono::steady_clock::now() - stoppedAt > watch.stopWait)
                throw Failure(method, 500,
                              QStringLiteral("the transfer stopped moving for %1 s and did not end within %2 s of "
                                             "being stopped")
                                  .arg(seconds(watch.stall), seconds(watch.stopWait)));
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - counted < statsPoll)
            continue;
        counted = now;
        const nlohmann::json progress = objectOf(rpc(QStringLiteral("core/stats"), stats).text);
        const int64_t sent = progress.value("bytes", int64_t(0));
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

ScopedStandIn::ScopedStandIn(Library library, std::chrono::milliseconds stall, std::chrono::milliseconds stopWait)
    : m_library(std::move(library)), m_watch {watch.stall, watch.stopWait}
{
    watch = {stall, stopWait};
    standIn = &m_library;
}

ScopedStandIn::~ScopedStandIn()
{
    standIn = nullptr;
    watch = {m_watch.first, m_watch.second};
}

std::pair<int, QByteArray> ScopedStandIn::passOn(const QString& method, const std::string& input)
{
    Reply reply = library(method, input);
    return {reply.status, std::move(reply.text)};
}

Failure::Failure(QString method, qint64 status, QString message)
    : Error(QStringLiteral("rclone ") + method + QStringLiteral(" failed (") + QString::number(status)
            + QStringLiteral("): ") + message),
      m_method(std::move(method)), m_status(status), m_text(std::move(message))
{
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

nlohmann::json callNow(const QString& method, nlohmann::json params, Calling calling)
{
    assertMayBlock();
    if (calling == Calling::interactive)
        tryOnce(params);
    std::string input;
    try {
        input = params.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception&) {
        throw ProtocolError(QStringLiteral("The parameters of ") + method
                            + QStringLiteral(" cannot be written as JSON."));
    }
    if (method == QLatin1String("operations/copyfile"))
        return watchedTransfer(method, std::move(params));
    return answer(method, rpc(method, input));
}

QCoro::Task<nlohmann::json> call(QString method, nlohmann::json params, Calling calling)
{
    auto work = [method = std::move(method), params = std::move(params), calling]() mutable {
        return callNow(method, std::move(params), calling);
    };
    co_return co_await offMain(std::move(work));
}

} // namespace kit::Rclone
