/*
 * Pins down which exceptions a handler for Error or SystemError catches, and which text or number
 * it then gets. Each test keeps its exceptions in a table as exception pointers, rethrows them one
 * by one and catches them by reference, so the class hierarchy itself is what is tested. Texts are
 * compared as UTF-8, and several contain umlauts so that a wrong conversion shows.
 */
#include "BrimstowKit/Base/Error.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/NetworkError.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/FileWriteError.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <string>

using namespace kit;

namespace {

// The message an error shows when caught as an Error; none when Error does not catch it.
std::optional<std::string> caughtAsError(const std::exception_ptr& thrown)
{
    try {
        // Rethrowing keeps the type the exception was made with, so the handlers below match just
        // as they would at a real throw.
        std::rethrow_exception(thrown);
    } catch (const Error& error) {
        // A caller may show either text, so what() has to be the UTF-8 form of message(). EXPECT
        // lets the function go on and return the message even when they differ.
        EXPECT_EQ(std::string(error.what()), error.message().toStdString());
        return error.message().toStdString();
    } catch (...) {
        // Swallows whatever is not an Error, so that one such row does not end the loop over the
        // table.
        return std::nullopt;
    }
}

} // namespace

// A handler that shows errors to the user catches Error, so cancellations, yields and skips must
// not derive from it, or they would be shown as failures.
TEST(Error, CatchesEveryErrorWithAUserTextAndNoControlFlow)
{
    struct Case {
        const char* name;
        std::exception_ptr thrown;
        // Empty when a handler for Error must let the exception pass.
        std::optional<std::string> message;
    };
    // Types built from numbers compose their own text: OperationRefused(0x1001, 0x2002) gives
    // "Camera operation 0x1001 returned 0x2002.", and an errno value ends the text in words, as
    // ENOENT does for the vault folder. SQLite::Error is a type of its own and has to derive from
    // kit's Error to be caught. LinkFailed stays outside Error along with the cancellation it
    // wraps.
    const Case cases[] = {
        {"protocol", std::make_exception_ptr(ProtocolError(QStringLiteral("Bad packet."))), "Bad packet."},
        {"SQLite", std::make_exception_ptr(SQLite::Error(QStringLiteral("Locked."), 5)), "Locked."},
        {"vault failure",
         std::make_exception_ptr(
             VaultFiles::Failure(VaultFiles::Failure::Kind::insideVault, QStringLiteral("Inside."))),
         "Inside."},
        {"vault folder", std::make_exception_ptr(VaultFiles::FolderError(ENOENT, QStringLiteral("DCIM"))),
         "Cannot open DCIM: No such file or directory."},
        {"sidecar", std::make_exception_ptr(XMPSidecar::ParseError(QStringLiteral("Not XML: ä."))), "Not XML: ä."},
        {"download write", std::make_exception_ptr(DownloadWriteFailed(true, QStringLiteral("Disk full."))),
         "Disk full."},
        {"camera refusal", std::make_exception_ptr(OperationRefused(0x1001, 0x2002)),
         "Camera operation 0x1001 returned 0x2002."},
        {"camera closed", std::make_exception_ptr(CameraClosedConnection()), "Camera closed the PTP/IP connection."},
        {"file write",
         std::make_exception_ptr(FileWriteError(QStringLiteral("write"), QStringLiteral("Ä/ö.jpg"), ENOSPC)),
         "Cannot write Ä/ö.jpg: No space left on device."},
        {"network",
         std::make_exception_ptr(
             NetworkError(QStringLiteral("connect to"), QStringLiteral("höst"), 15740, ECONNREFUSED)),
         "Cannot connect to höst port 15740: Connection refused."},
        {"cancellation", std::make_exception_ptr(CancellationError()), std::nullopt},
        {"yield", std::make_exception_ptr(DownloadYielded()), std::nullopt},
        {"channel stopped", std::make_exception_ptr(ChannelStopped()), std::nullopt},
        {"skipped", std::make_exception_ptr(DownloadSkipped(QStringLiteral("Left alone."))), std::nullopt},
        {"bad data", std::make_exception_ptr(DownloadBadData(QStringLiteral("Empty chunk."))), std::nullopt},
        {"conflict", std::make_exception_ptr(DownloadConflict(QStringLiteral("a.jpg"), 1, 2)), std::nullopt},
        {"link failure",
         std::make_exception_ptr(DownloadTarget::LinkFailed(std::make_exception_ptr(CancellationError()))),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are optionals, so an Error with an empty message would still differ from one
        // that was not caught.
        EXPECT_EQ(caughtAsError(c.thrown), c.message);
    }
}

// Every failure the system reported with a number is a SystemError, so callers that tell failures
// apart by the number (a full disk) catch that one type.
TEST(Error, SystemFailuresKeepTheirNumber)
{
    // The number sits at a different place in each constructor. For the network row the 1 before
    // it is the port, so a mix-up would give 1 instead of ENOSPC.
    const struct {
        const char* name;
        std::exception_ptr thrown;
    } cases[] = {
        {"file write", std::make_exception_ptr(FileWriteError(QStringLiteral("write"), QStringLiteral("a"), ENOSPC))},
        {"network", std::make_exception_ptr(NetworkError(QStringLiteral("send to"), QStringLiteral("h"), 1, ENOSPC))},
        {"vault folder", std::make_exception_ptr(VaultFiles::FolderError(ENOSPC, QStringLiteral("DCIM")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays 0 when the exception is no SystemError, which then fails the comparison, as ENOSPC
        // is not 0.
        int code = 0;
        try {
            std::rethrow_exception(c.thrown);
        } catch (const SystemError& failure) {
            code = failure.code();
        } catch (...) {
        }
        EXPECT_EQ(code, ENOSPC);
    }
}

// A skip is no Error but carries its text the same way; a reason is that text, not a copy of it.
TEST(Error, AReasonIsTheMessageAndWhatIsItsUTF8)
{
    const QString text = QStringLiteral("Left alone: Ä/ö.jpg.");
    const struct {
        const char* name;
        std::exception_ptr thrown;
    } cases[] = {
        {"skipped", std::make_exception_ptr(DownloadSkipped(text))},
        {"bad data", std::make_exception_ptr(DownloadBadData(text))},
        {"write failed", std::make_exception_ptr(DownloadWriteFailed(false, text))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        QString message;
        std::string what;
        // Generic because the three types are caught one by one: a skip and bad data are no Error,
        // so a handler for Error would not reach them.
        const auto read = [&](const auto& error) {
            reason = error.reason();
            message = error.message();
            what = error.what();
        };
        // There is no catch-all here: an exception of another type leaves the test body, and
        // GoogleTest reports it as a failure.
        try {
            std::rethrow_exception(c.thrown);
        } catch (const DownloadSkipped& error) {
            read(error);
        } catch (const DownloadBadData& error) {
            read(error);
        } catch (const DownloadWriteFailed& error) {
            read(error);
        }
        EXPECT_EQ(reason, text);
        EXPECT_EQ(message, text);
        EXPECT_EQ(what, text.toStdString());
    }
}
