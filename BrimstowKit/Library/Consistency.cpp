#include "BrimstowKit/Library/Consistency.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QHash>

#include <cerrno>

namespace kit::Consistency {

bool isCleanRecordedPath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return false;
    for (QStringView part : QStringView(path).split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

Diff diff(const QList<Listed>& listed, const QList<Record>& records)
{
    QHash<QString, uint64_t> recordedSize;
    recordedSize.reserve(records.size());
    for (const Record& record : records)
        recordedSize.insert(record.path.toUpper(), record.size);
    QHash<QString, uint64_t> listedSize;
    listedSize.reserve(listed.size());
    for (const Listed& file : listed)
        listedSize.insert(file.path.toUpper(), file.size);

    Diff result;
    for (const Listed& file : listed) {
        const auto it = recordedSize.constFind(file.path.toUpper());
        if (it == recordedSize.cend() || *it != file.size)
            result.added.append(file);
    }
    for (const Record& record : records) {
        const auto it = listedSize.constFind(record.path.toUpper());
        if (it == listedSize.cend() || *it != record.size)
            result.missing.append(record);
    }
    return result;
}

namespace {

// Whether the record's file is known to be gone or to have another size.
bool stillMissing(const Record& record, const QString& root)
{
    std::optional<VaultFiles::Anchor> place;
    try {
        place.emplace(VaultFiles::anchor(record.path, root, false));
    } catch (const VaultFiles::FolderError& error) {
        return error.code() == ENOENT;
    } catch (const Error&) {
        return false;
    }
    const auto status = place->stat();
    if (const int* error = std::get_if<int>(&status))
        return *error == ENOENT;
    const struct ::stat& file = std::get<struct ::stat>(status);
    return S_ISREG(file.st_mode) && uint64_t(file.st_size) != record.size;
}

} // namespace

Diff recheckMissing(const Diff& diff, const QString& root, const CancellationToken& token)
{
    assertMayBlock();
    Diff result {diff.added, {}};
    QStringList refused;
    for (const Record& record : diff.missing) {
        token.throwIfCancelled();
        // Another computer may have written the index: a path that could leave the vault or name
        // something else than it says is never opened, and its row stays.
        if (!isCleanRecordedPath(record.path)) {
            refused.append(record.path);
            continue;
        }
        if (stillMissing(record, root))
            result.missing.append(record);
    }
    if (!refused.isEmpty())
        appLog(QString::number(refused.size()) + QStringLiteral(" recorded paths were not checked: they are not clean vault paths."));
    return result;
}

} // namespace kit::Consistency
