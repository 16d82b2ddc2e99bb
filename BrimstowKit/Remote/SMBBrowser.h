#pragma once

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Values/RemoteConfig.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace kit::SMBBrowser {

// What the share wizard uses to find an SMB server, sign in and pick a folder. Every library call
// here is interactive (one try, Rclone::Calling::interactive), so a wrong password or an absent
// server answers at once. rclone's SMB back end signs in with NTLM only.

// A sign-in the library failed: refused (the server turned the credentials down) or unreachable
// (no answer from the server), never both; message is the library's text as it came.
class SignInFailure : public Error {
public:
    SignInFailure(bool refused, bool unreachable, QString message)
        : Error(std::move(message)), refused(refused), unreachable(unreachable)
    {
    }
    bool refused;
    bool unreachable;
};

// What a folder holds.
enum class Contents { vault, empty, other };

// Whether a TCP connection to the host's port 445 is made within `timeout` seconds; a refused or
// unroutable connection answers false at once, an empty host without trying.
QCoro::Task<bool> reachable(QString host, double timeout);

// The server's share names, sorted as a file browser sorts them, hidden ones left out. Throws
// SignInFailure when the listing fails, and the failure of building the connection string as it
// came.
QCoro::Task<QStringList> signIn(QString host, QString user, QString password);

// The folder names at a path of the config's share. Throws the library's failure.
QCoro::Task<QStringList> folders(RemoteConfig config, QString password, QString path);

// What the config's folder holds, or none when it cannot be told.
QCoro::Task<std::optional<Contents>> contents(RemoteConfig config, QString password);

// Makes a folder at a path of the config's share. Throws the library's failure.
QCoro::Task<> makeFolder(RemoteConfig config, QString password, QString path);

// Tells a refusal and an unreachable server apart from the library's message (any letter case).
SignInFailure classifySignInError(const QString& message);

// Sorts names as a file browser does: letters without regard to case, digit runs by value.
void sortForPeople(QStringList& names);

} // namespace kit::SMBBrowser
