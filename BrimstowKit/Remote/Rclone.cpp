#include "BrimstowKit/Remote/Rclone.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QRegularExpression>

#include <libsyncentry.h>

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

} // namespace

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
    const nlohmann::json parsed = nlohmann::json::parse(reply.constData(), reply.constData() + reply.size(), nullptr,
                                                        false);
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
        throw ProtocolError(QStringLiteral("The parameters of ") + method + QStringLiteral(" cannot be written as JSON."));
    }
    std::call_once(initialised, [] { RcloneInitialize(); });

    QByteArray name = method.toUtf8();
    const RcloneRPCResult result = RcloneRPC(name.data(), input.data());
    QByteArray reply;
    if (result.Output) {
        reply = QByteArray(result.Output);
        RcloneFreeString(result.Output);
    }
    if (result.Status != 200)
        throw Failure(method, result.Status, failureMessage(reply));
    nlohmann::json parsed = nlohmann::json::parse(reply.constData(), reply.constData() + reply.size(), nullptr, false);
    if (!parsed.is_object())
        return nlohmann::json::object();
    return parsed;
}

QCoro::Task<nlohmann::json> call(QString method, nlohmann::json params, Calling calling)
{
    auto work = [method = std::move(method), params = std::move(params), calling]() mutable {
        return callNow(method, std::move(params), calling);
    };
    co_return co_await offMain(std::move(work));
}

} // namespace kit::Rclone
