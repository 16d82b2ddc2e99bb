#pragma once

#include "BrimstowKit/Platform/SecretStore.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kit::RemotePasswords {

// The passwords of SMB shares in the keyring, one per RemoteConfig::account() (shares and
// folders of one user on one server share it), stored under the service `service()` with the
// account as key. Every call blocks on the keyring, so callers run it off the main thread; loads
// and saves of the process are serialised.

// The keyring service of share passwords: the application's identifier and ".remote".
QString service();

// The keyring store of share passwords, each job limited to `limit`.
std::unique_ptr<SecretStore> keyring(std::chrono::milliseconds limit = std::chrono::seconds(5));

// The stored password, or none when there is none or it cannot be read.
std::optional<QString> load(SecretStore& secrets, const QString& account);

// Stores the password, replacing a stored one in one write: the old one stays until the new one
// is there. Throws VaultFiles::Failure of kind keychain "Cannot save the remote's password (N)."
// with qtkeychain's error code N; the store's error text goes to the log. Once saved, the sign-ins
// the servers refused are tried again.
void save(SecretStore& secrets, const QString& password, const QString& account);

// Deletes the stored password; false when the keyring did not confirm it.
bool remove(SecretStore& secrets, const QString& account);

// The password the desktop saved for an SMB server and user (GNOME's file manager keeps them in
// the Secret Service with the attributes protocol "smb", server and user), or none. Blocking.
std::optional<QString> loadSystemSMBPassword(const QString& server, const QString& account);

} // namespace kit::RemotePasswords
