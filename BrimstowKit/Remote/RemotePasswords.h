#pragma once

#include "BrimstowKit/Platform/SecretStore.h"

#include <QString>

#include <optional>

namespace kit::RemotePasswords {

// The passwords of SMB shares in the keyring, one per RemoteConfig::account() (shares and
// folders of one user on one server share it). Every call blocks on the keyring, so callers
// run it off the main thread; loads and saves of the process are serialised.

// The keyring key of an account's password.
QString key(const QString& account);

// The stored password, or none when there is none or it cannot be read.
std::optional<QString> load(SecretStore& secrets, const QString& account);

// Stores the password, replacing a stored one in one write: the old one stays until the new one
// is there. Throws VaultFiles::Failure of kind keychain "Cannot save the remote's password (…)."
void save(SecretStore& secrets, const QString& password, const QString& account);

// Deletes the stored password; false when the keyring did not confirm it.
bool remove(SecretStore& secrets, const QString& account);

} // namespace kit::RemotePasswords
