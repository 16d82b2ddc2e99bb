// Takes arbitrary bytes as a path that outside input gives (an index another computer wrote, a
// share's listing, a camera) through every path rule of the vault. Whatever a rule lets through
// stays below the vault: no empty, "." or ".." part where the rule forbids one, no NUL, no
// leading "/"; a clean path is its own parts joined; a cleaned camera path is clean; an anchor
// opened without creating anything lies in the vault folder or below it.
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A vault folder with a folder and a file in it, beside a file outside it; made once.
const QString& vaultFolder()
{
    static QTemporaryDir scratch;
    static const QString vault = [] {
        QDir(scratch.path()).mkpath(QStringLiteral("vault/a/b"));
        QFile(scratch.path() + QStringLiteral("/vault/a/x")).open(QIODevice::WriteOnly);
        QFile(scratch.path() + QStringLiteral("/outside")).open(QIODevice::WriteOnly);
        return QDir(scratch.path() + QStringLiteral("/vault")).canonicalPath();
    }();
    return vault;
}

// The first byte chooses the text's encoding: odd for UTF-16 (any code unit, NULs and lone
// surrogates included), even for UTF-8.
QString pathOf(const uint8_t* data, size_t size)
{
    if (size == 0)
        return QString();
    if (data[0] % 2 == 1)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 1), qsizetype((size - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using kit::VaultFiles;
    const QString path = pathOf(data, size);
    const QString& root = vaultFolder();

    const std::optional<QStringList> parts = VaultFiles::safeParts(path);
    if (parts) {
        check(!parts->isEmpty() && !path.startsWith(u'/') && !kit::containsNul(path));
        for (const QString& part : *parts)
            check(!part.isEmpty() && part != u"." && part != u".." && !part.contains(u'/'));
    }
    if (VaultFiles::isCleanPath(path))
        check(parts && parts->join(u'/') == path);
    try {
        check(VaultFiles::checkedParts(path) == parts);
    } catch (const VaultFiles::Failure&) {
        check(!parts);
    }

    try {
        const QString cleaned = kit::safePathComponents(path);
        check(VaultFiles::isCleanPath(cleaned) && !cleaned.contains(u'\\'));
    } catch (const kit::Error&) {
    }

    try {
        const VaultFiles::Anchor anchor = VaultFiles::anchor(path, root, false);
        check(parts.has_value());
        const std::optional<QString> folder = anchor.folderPath();
        check(folder && (*folder == root || folder->startsWith(root + u'/')));
        check(!anchor.name().isEmpty() && !kit::containsNul(anchor.name()));
    } catch (const kit::Error&) {
    }
    return 0;
}
