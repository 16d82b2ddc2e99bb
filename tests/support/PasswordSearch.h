#pragma once

// Looks for a password where it must not be: in what a program printed and in the files it
// wrote, in the clear or obscured as rclone obscures one.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// Runs a tool with the arguments and what it reads on its input; its output, or none when it
// failed.
inline std::optional<QByteArray> toolOutput(const QString& program, const QStringList& arguments,
                                            const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return std::nullopt;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// Whether `bytes` hold `password` clear, or any obscured form of it as rclone writes one: the
// URL-safe base64 (without padding) of a random 16-byte IV and the password encrypted with
// AES-256-CTR under rclone's fixed key. Every run of base64 characters of that length is
// decrypted (by openssl) and compared.
inline bool holdsPassword(const QByteArray& bytes, const QByteArray& password)
{
    if (bytes.contains(password))
        return true;
    static const QString rcloneKey = QStringLiteral("9c935b48730a554d6bfd7c63c886a92bd390198eb8128afbf4de162b8b95f638");
    const int length = ((16 + int(password.size())) * 4 + 2) / 3;
    const QRegularExpression token(QStringLiteral("(?<![A-Za-z0-9_-])[A-Za-z0-9_-]{%1}(?![A-Za-z0-9_-])").arg(length));
    for (const QRegularExpressionMatch& match : token.globalMatch(QString::fromLatin1(bytes))) {
        const QByteArray sealed = QByteArray::fromBase64(
            match.captured().toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        if (sealed.size() != 16 + password.size())
            continue;
        const std::optional<QByteArray> clear = toolOutput(
            QStringLiteral("openssl"),
            {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-ctr"), QStringLiteral("-K"),
             rcloneKey, QStringLiteral("-iv"), QString::fromLatin1(sealed.left(16).toHex())},
            sealed.mid(16));
        if (clear == password)
            return true;
    }
    return false;
}

// Every file below the folders, hidden ones too.
inline QStringList filesBelow(const QStringList& folders)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(found.next());
    }
    return files;
}

// The files among `files` that hold the password or an obscured form of it.
inline QStringList holdingPassword(const QStringList& files, const QByteArray& password)
{
    QStringList holding;
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && holdsPassword(file.readAll(), password))
            holding.append(path);
    }
    return holding;
}

} // namespace testsupport
