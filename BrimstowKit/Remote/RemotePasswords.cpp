#include "BrimstowKit/Remote/RemotePasswords.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <mutex>

namespace kit::RemotePasswords {

namespace {

std::mutex& keyringTurn()
{
    static std::mutex turn;
    return turn;
}

} // namespace

QString key(const QString& account)
{
    return QStringLiteral("app.brimstow.remote/") + account;
}

std::optional<QString> load(SecretStore& secrets, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    const SecretStore::Reading reading = secrets.read(key(account));
    if (reading.status != SecretStore::Status::found)
        return std::nullopt;
    return reading.secret;
}

void save(SecretStore& secrets, const QString& password, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    if (!secrets.write(key(account), password))
        throw VaultFiles::Failure(VaultFiles::Failure::Kind::keychain,
                                  QStringLiteral("Cannot save the remote's password (the keyring did not store it)."));
}

bool remove(SecretStore& secrets, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    return secrets.remove(key(account));
}

} // namespace kit::RemotePasswords
