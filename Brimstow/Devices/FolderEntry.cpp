#include "Brimstow/Devices/FolderEntry.h"

#include <QDir>

namespace app {

QString FolderEntry::canonical(const QString& path)
{
    // cleanPath resolves "." and "..", joins repeated slashes and drops a final one but the root's.
    return QDir::cleanPath(path);
}

QVariantMap FolderEntry::toVariant() const
{
    static const char* const kinds[] = {"home", "volume", "network", "folder"};
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("kind"), QString::fromLatin1(kinds[int(kind)])},
            {QStringLiteral("isVault"), isVault},
            {QStringLiteral("openable"), openable},
            {QStringLiteral("refusal"), refusal}};
}

} // namespace app
