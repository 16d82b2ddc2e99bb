#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/NetworkError.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include "support/RunTask.h"

#include <QStringList>

namespace testsupport {

inline const QString testGUID = QStringLiteral("00112233445566778899aabbccddeeff");

// The error the task that `task` makes ends with, as "<kind>: <text>", or "ok". Takes what
// runTask takes: a call that makes the task, or a task made by startTask.
template<typename Task>
std::string failureOf(Task&& task, std::chrono::milliseconds limit = std::chrono::seconds(40))
{
    try {
        runTask(std::forward<Task>(task), limit);
        return "ok";
    } catch (const kit::ProtocolError& error) {
        return "ProtocolError: " + error.message().toStdString();
    } catch (const kit::OperationRefused& error) {
        return "OperationRefused: " + error.message().toStdString();
    } catch (const kit::CameraClosedConnection& error) {
        return "CameraClosedConnection: " + error.message().toStdString();
    } catch (const kit::ChannelStopped& error) {
        return "ChannelStopped: " + error.message().toStdString();
    } catch (const kit::NetworkError& error) {
        return "NetworkError: " + error.message().toStdString();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
}

inline QCoro::Task<QStringList> connectSession(kit::PTPSession& session)
{
    auto lines = std::make_shared<QStringList>();
    kit::PTPSession::Log log = [lines](const QString& line) { lines->append(line); };
    co_await session.connect(std::move(log));
    co_return *lines;
}

} // namespace testsupport
