/*
 * Builds the text of a trashed file's info record, with its original path percent-encoded and its
 * deletion time in local time.
 */
#include "BrimstowKit/Platform/Trash.h"

#include <QUrl>

namespace kit {

QByteArray Trash::infoText(const Folder& folder, const QString& originalPath, const QDateTime& deleted)
{
    // A volume Trash records the path relative to the volume's top folder.
    QString recorded = originalPath;
    if (!folder.topdir.isEmpty()) {
        // The closing slash keeps a top folder "/mnt/usb" from matching "/mnt/usb2/a";
        // "/mnt/usb/a/b" is recorded as "a/b".
        const QString prefix =
            folder.topdir.endsWith(QLatin1Char('/')) ? folder.topdir : folder.topdir + QLatin1Char('/');
        if (recorded.startsWith(prefix))
            recorded = recorded.mid(prefix.size());
    }
    return QByteArrayLiteral("[Trash Info]\nPath=") + QUrl::toPercentEncoding(recorded, "/")
        + QByteArrayLiteral("\nDeletionDate=")
        + deleted.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() + QByteArrayLiteral("\n");
}

} // namespace kit
