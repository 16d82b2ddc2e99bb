#include "BrimstowKit/Library/Consistency.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QHash>

#include <cerrno>

namespace kit::Consistency {

Diff diff(const QList<Listed>& listed, const QList<Record>& records)
{
    // Each path is upper-cased once: a later entry of one upper-cased path replaces an earlier one.
    QStringList recordPaths;
    recordPaths.reserve(records.size());
    QHash<QString, uint64_t> recordedSize;
    recordedSize.reserve(records.size());
    for (const Record& record : records) {
        recordPaths.append(record.path.toUpper());
        recordedSize.insert(recordPaths.last(), record.size);
    }
    QStringList listedPaths;
    listedPaths.reserve(listed.size());
    QHash<QString, uint64_t> listedSize;
    listedSize.reserve(listed.size());
    for (const Listed& file : listed) {
        listedPaths.append(file.path.toUpper());
        listedSize.insert(listedPaths.last(), file.size);
    }

    Diff result;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const auto it = recordedSize.constFind(listedPaths.at(i));
        if (it == recordedSize.cend() || *it != listed.at(i).size)
            result.added.append(listed.at(i));
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        const auto it = listedSize.constFind(recordPaths.at(i));
        if (it == listedSize.cend() || *it != records.at(i).size)
            result.missing.append(records.at(i));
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
        if (!VaultFiles::isCleanPath(record.path)) {
            refused.append(record.path);
            continue;
        }
        if (stillMissing(record, root))
            result.missing.append(record);
    }
    if (!refused.isEmpty())
        appLog(QString::number(refused.size())
               + QStringLiteral(" recorded paths were not checked: they are not clean vault paths."));
    return result;
}

} // namespace kit::Consistency
