/*
 * Converts camera login details between JSON text, the raw Bluetooth record and one struct; both
 * readers give either a complete result or none, though only the record reader turns empty strings
 * away.
 */
#include "BrimstowKit/Transfer/SSHCredentials.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace kit {

std::optional<SSHCredentials> SSHCredentials::fromJson(const QByteArray& json)
{
    // Malformed text gives a null document, which fails the object check below.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QStringList keys {QStringLiteral("user"), QStringLiteral("password"), QStringLiteral("fingerprint")};
    // With the count fixed at three, finding each key below also proves that no other member is
    // present.
    if (object.size() != keys.size())
        return std::nullopt;
    for (const QString& key : keys) {
        if (!object.value(key).isString())
            return std::nullopt;
    }
    return SSHCredentials {object.value(keys[0]).toString(), object.value(keys[1]).toString(),
                           object.value(keys[2]).toString()};
}

QByteArray SSHCredentials::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("user"), user);
    object.insert(QStringLiteral("password"), password);
    object.insert(QStringLiteral("fingerprint"), fingerprint);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SSHCredentials> parseSSHLogin(QByteArrayView record)
{
    const qsizetype length = record.size();
    if (length <= 3 || qsizetype(quint8(record[0])) >= length)
        return std::nullopt;
    QStringList texts;
    qsizetype offset = 4;
    while (texts.size() < 3 && offset < length) {
        // Read as unsigned, so lengths of 128 to 255 don't turn negative.
        const qsizetype size = quint8(record[offset]);
        ++offset;
        // A string may end exactly at the record's end: with length 10 and offset 5, size 5 passes
        // and 6 fails.
        if (offset + size > length)
            return std::nullopt;
        texts.append(QString::fromUtf8(record.sliced(offset, size)));
        offset += size;
    }
    // The count is tested first, since a record that ends early leaves fewer than three texts to
    // index.
    if (texts.size() != 3 || texts[0].isEmpty() || texts[1].isEmpty() || texts[2].isEmpty())
        return std::nullopt;
    return SSHCredentials {texts[0], texts[1], texts[2]};
}

} // namespace kit
