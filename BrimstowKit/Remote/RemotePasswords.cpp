#include "BrimstowKit/Remote/RemotePasswords.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringDecoder>

#include <mutex>

namespace kit::RemotePasswords {

namespace {

std::mutex& keyringTurn()
{
    static std::mutex turn;
    return turn;
}

const QString secretsService = QStringLiteral("org.freedesktop.secrets");
constexpr int secretsLimit = 5000;

QDBusMessage callSecrets(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(secretsService, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, secretsLimit);
}

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString service()
{
    static const QString name = AppPaths::appID() + QStringLiteral(".remote");
    return name;
}

std::unique_ptr<SecretStore> keyring(std::chrono::milliseconds limit)
{
    return SecretStore::keyring(limit, service());
}

std::optional<QString> load(SecretStore& secrets, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    const SecretStore::Reading reading = secrets.read(account);
    if (reading.status != SecretStore::Status::found)
        return std::nullopt;
    return reading.secret;
}

void save(SecretStore& secrets, const QString& password, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    const SecretStore::Writing written = secrets.write(account, password);
    if (written) {
        // A password saved is one to try again, even one the server refused before.
        Rclone::forgetRefusals();
        return;
    }
    appLog(QStringLiteral("The keyring did not store the password of") + QLatin1Char(' ') + account
           + QStringLiteral(": ") + written.text);
    throw VaultFiles::Failure(VaultFiles::Failure::Kind::keychain,
                              QStringLiteral("Cannot save the remote's password (") + QString::number(written.code)
                                  + QStringLiteral(")."));
}

bool remove(SecretStore& secrets, const QString& account)
{
    assertMayBlock();
    const std::scoped_lock turn(keyringTurn());
    return secrets.remove(account);
}

std::optional<QString> loadSystemSMBPassword(const QString& server, const QString& account)
{
    assertMayBlock();
    static const bool registered = [] {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        return true;
    }();
    Q_UNUSED(registered);
    const QMap<QString, QString> attributes {
        {QStringLiteral("protocol"), QStringLiteral("smb")},
        {QStringLiteral("server"), server},
        {QStringLiteral("user"), account},
    };
    const QDBusMessage found =
        callSecrets(QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                    QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
    if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty())
        return std::nullopt;
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().first());
    if (unlocked.isEmpty())
        return std::nullopt;

    // A plain session: the secret travels over the session bus as the keyring holds it.
    const QDBusMessage opened = callSecrets(
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("OpenSession"), {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
        return std::nullopt;
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(opened.arguments().at(1));
    const QDBusMessage secret = callSecrets(unlocked.first().path(), QStringLiteral("org.freedesktop.Secret.Item"),
                                            QStringLiteral("GetSecret"), {QVariant::fromValue(session)});
    callSecrets(session.path(), QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close"), {});
    if (secret.type() != QDBusMessage::ReplyMessage || secret.arguments().isEmpty()
        || !secret.arguments().first().canConvert<QDBusArgument>())
        return std::nullopt;
    // The secret is (session, parameters, value, content type).
    const QDBusArgument structure = secret.arguments().first().value<QDBusArgument>();
    if (structure.currentSignature() != QLatin1String("(oayays)"))
        return std::nullopt;
    QDBusObjectPath itsSession;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
    structure.beginStructure();
    structure >> itsSession >> parameters >> value >> contentType;
    structure.endStructure();
    return utf8(value);
}

} // namespace kit::RemotePasswords
