/*
 * Tells from its manifest whether a folder is a vault, opens or makes vaults, and refuses folders
 * where one must not lie. Except in Manifest::decode, manifest bytes go through inspect, which
 * sorts them into usable, unusable with a reason, or missing. Callers differ in what they do with
 * that: manifestStatus reports it, readManifest keeps just the manifest, and open and prepare
 * throw the reason or write a blank manifest where there is none. Local folders are handled by
 * blocking calls, a VaultLocation by coroutines that follow the same steps.
 */
#include "BrimstowKit/Vault/Vault.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Platform/Trash.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace kit {

namespace {

using Failure = VaultFiles::Failure;

// What the manifest bytes of a vault turned out to be.
struct ManifestRead {
    // With both members empty there were no bytes at all, which open and prepare take as leave to
    // write a blank manifest. A problem, in contrast, stops them.
    std::optional<Vault::Manifest> manifest; // a usable manifest
    QString problem;                         // why bytes that are there are not one
};

// Lets the decoder's ProtocolError through and does not judge the format. inspect does that
// beforehand, while Manifest::decode hands a manifest of another format to its caller.
Vault::Manifest manifestOf(const nlohmann::json& object)
{
    const VaultDecoder& coder = Vault::decoder();
    return {coder.integer(object, "format"), coder.integer(object, "generation"),
            coder.optionalText(object, "publication")};
}

// The format is read before the rest, so that a newer format that dropped or changed other
// fields is still told as newer. Each text gives the reason first: the path, often cut short on
// screen, comes last.
ManifestRead inspect(const std::optional<QByteArray>& bytes, const QString& where)
{
    if (!bytes)
        return {};
    try {
        const nlohmann::json object = Vault::decoder().object(*bytes);
        const qint64 format = Vault::decoder().integer(object, "format");
        // With format 6 read here, a manifest of format 7 is told as newer, and one of format 5
        // gets the text below with its number and place.
        if (format > Vault::format)
            return {std::nullopt, QStringLiteral("This folder holds a vault from a newer version of Brimstow.")};
        if (format != Vault::format)
            return {std::nullopt,
                    QStringLiteral("The vault manifest has format ") + QString::number(format)
                        + QStringLiteral(", which this version of Brimstow does not read. It is left unchanged at ")
                        + where + QLatin1Char('.')};
        return {manifestOf(object), {}};
    } catch (const ProtocolError& error) {
        // The decoder's messages end with a full stop, so the next sentence can follow them
        // directly.
        return {std::nullopt,
                QStringLiteral("The vault manifest cannot be decoded: ") + error.message()
                    + QStringLiteral(" It is left unchanged at ") + where + QLatin1Char('.')};
    }
}

// Makes the path absolute and tidies it as text, without looking at links: "/a/b/../c/" becomes
// "/a/c" even where b is a link to somewhere else.
QString standardized(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// The path with every link resolved as far as the path exists; the rest is kept as written.
QString resolveLinks(const QString& path)
{
    // Climbs until a part of the path exists, collecting the names passed on the way. If "/v"
    // links to "/data/v" and holds nothing named "new", then "/v/new/sub" puts aside "sub" and
    // "new", resolves "/v" and gives "/data/v/new/sub".
    QString existing = path;
    QStringList rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) {
            rest.prepend(canonical);
            // Where only "/" exists the join starts with two slashes, which cleanPath reduces to
            // one.
            return QDir::cleanPath(rest.join(QLatin1Char('/')));
        }
        const QString parent = QFileInfo(existing).path();
        // The parent of "/" is "/" itself, so without this test the loop would not end when even
        // the root fails to resolve.
        if (parent == existing)
            return path;
        rest.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
}

// The resolved folder, its resolved parent and so on up to "/".
QStringList chainOf(const QString& folder)
{
    // Each step goes to the parent of the resolved path, not of the written one. For
    // "/home/a/pics" linking to "/mnt/d/photos" the chain is "/mnt/d/photos", "/mnt/d", "/mnt",
    // "/". The folder itself comes first, and checkFolder counts on that.
    QStringList chain;
    QString current = standardized(folder);
    for (;;) {
        const QString resolved = resolveLinks(current);
        chain.append(resolved);
        const QString parent = QDir::cleanPath(QFileInfo(resolved).path());
        if (parent == resolved)
            return chain;
        current = parent;
    }
}

// A folder's identity: device and inode, following links.
struct Identity {
    // An inode number is unique only within its device, so both must match. Comparing them also
    // recognises a folder reached by two different paths, such as a bind mount, which comparing
    // texts would miss.
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity {status.st_dev, status.st_ino};
}

// Entries that cannot be examined, such as folders not made yet, are left out, so positions here
// need not match those in the chain.
QList<Identity> identitiesOf(const QStringList& chain)
{
    QList<Identity> identities;
    for (const QString& entry : chain) {
        if (const auto identity = identityOf(entry))
            identities.append(*identity);
    }
    return identities;
}

} // namespace

Vault::Vault(QString url) : m_url(std::move(url))
{
    assertMayBlock();
    // The canonical path is empty when the folder does not exist, for instance on a volume that is
    // not mounted. The root is then the tidied path with its links unresolved, and it stays so for
    // the life of this object.
    m_root = QFileInfo(m_url).canonicalFilePath();
    if (m_root.isEmpty())
        m_root = standardized(m_url);
}

Vault::Manifest Vault::Manifest::decode(const QByteArray& bytes)
{
    return manifestOf(decoder().object(bytes));
}

QByteArray Vault::Manifest::encode() const
{
    // A blank manifest is written with just format 6 and generation 0. The format comes from the
    // member, so a decoded manifest of another format keeps its number when encoded again.
    nlohmann::json object = {{"format", format}, {"generation", generation}};
    if (publication)
        object["publication"] = publication->toStdString();
    return encoder().encode(object);
}

const VaultEncoder& Vault::encoder()
{
    // A static inside a function is built once, on first use, even when several threads arrive
    // together.
    static const VaultEncoder coder;
    return coder;
}

const VaultDecoder& Vault::decoder()
{
    static const VaultDecoder coder;
    return coder;
}

bool Vault::isVault(const QString& folder)
{
    // A missing, a broken and an unreadable manifest all give false here; manifestStatus tells
    // them apart.
    return manifestStatus(folder).isVault;
}

std::optional<Vault::Manifest> Vault::readManifest(const QString& folder)
{
    assertMayBlock();
    // The place may be left empty because it appears only in the problem text, which is dropped.
    // Exceptions from the read itself are not caught here, unlike in manifestStatus.
    return inspect(FolderLocation(folder).readNow(markerFile), {}).manifest;
}

QCoro::Task<std::optional<Vault::Manifest>> Vault::readManifest(VaultLocation& location)
{
    const std::optional<QByteArray> bytes = co_await location.read(markerFile);
    co_return inspect(bytes, {}).manifest;
}

Vault::ManifestStatus Vault::manifestStatus(const QString& folder)
{
    assertMayBlock();
    const QString marker = standardized(folder) + QLatin1Char('/') + markerFile;
    try {
        const ManifestRead read = inspect(FolderLocation(folder).readNow(markerFile), marker);
        return {read.manifest.has_value(), read.problem};
    } catch (const std::exception& error) {
        return {false, errorText(error)};
    }
}

Vault Vault::open(const QString& folder)
{
    assertMayBlock();
    const QString path = standardized(folder);
    const QString marker = path + QLatin1Char('/') + markerFile;
    const FolderLocation location(path);
    // The folder check and the making of the hidden folder are done once, and just for a folder
    // without a manifest. An existing vault opens without them.
    bool checked = false;
    // The blank manifest is written only where none exists: one that another writer made since
    // it was read is read again, a few times at most if it keeps vanishing.
    for (int round = 0; round < 3; ++round) {
        const ManifestRead read = inspect(location.readNow(markerFile), marker);
        if (read.manifest) {
            location.removeStaleTemporariesNow(hiddenFolder);
            return Vault(path);
        }
        // Thrown before anything is checked, created or written, so the manifest that cannot be
        // used stays as it is.
        if (!read.problem.isEmpty())
            throw Failure(Failure::Kind::other, read.problem);

        if (!checked) {
            // The check must come before makeFolders, or a refused folder would be left with a
            // hidden folder in it. makeFolders also creates the chosen folder and its parents
            // where they are missing.
            checkFolder(path);
            const QString hidden = path + QLatin1Char('/') + hiddenFolder;
            if (const int error = VaultFiles::makeFolders(hidden); error != 0)
                throw Failure(Failure::Kind::other,
                              QStringLiteral("Cannot create ") + hidden + QStringLiteral(": ") + systemErrorText(error)
                                  + QStringLiteral("."));
            checked = true;
        }
        if (location.writeNewNow(Manifest {}.encode(), markerFile))
            return Vault(path);
    }
    // Reached when each of the three rounds read no manifest and yet could not write a new one.
    throw Failure(Failure::Kind::other,
                  QStringLiteral("The vault manifest ") + marker
                      + QStringLiteral(" kept changing while the vault was opened."));
}

QCoro::Task<> Vault::prepare(VaultLocation& location)
{
    const std::optional<QByteArray> bytes = co_await location.read(markerFile);
    // Where the location has no URL for the manifest, messages name its path relative to the
    // vault.
    const ManifestRead read = inspect(bytes, location.url(markerFile).value_or(markerFile));
    if (read.manifest)
        co_return;
    if (!read.problem.isEmpty())
        throw Failure(Failure::Kind::other, read.problem);
    QByteArray blank = Manifest {}.encode();
    if (co_await location.writeNew(std::move(blank), markerFile))
        co_return;
    // Another computer made the vault meanwhile: its manifest stands, if it reads.
    const std::optional<QByteArray> there = co_await location.read(markerFile);
    // One more read settles it, without the rounds of open. No manifest and no problem means that
    // the file which blocked the write has gone again.
    const ManifestRead made = inspect(there, location.url(markerFile).value_or(markerFile));
    if (!made.manifest)
        throw Failure(Failure::Kind::other,
                      made.problem.isEmpty() ? QStringLiteral("The vault manifest vanished while the vault was made.")
                                             : made.problem);
}

void Vault::writeManifest(const Manifest& manifest, const QString& folder)
{
    assertMayBlock();
    // Nothing of the present manifest is read or merged, so a caller that changes one field must
    // pass the others along as well.
    FolderLocation(folder).writeNow(manifest.encode(), markerFile);
}

void Vault::checkFolder(const QString& folder)
{
    assertMayBlock();
    checkFolder(folder, {AppPaths::support(), AppPaths::caches()});
}

void Vault::checkFolder(const QString& folder, const QStringList& dataFolders)
{
    assertMayBlock();
    const QString path = standardized(folder);
    // The chain has its links resolved, so a folder reached through a link is judged by where it
    // really lies.
    const QStringList chain = chainOf(path);
    const QList<Identity> chainIdentities = identitiesOf(chain);

    for (const QString& data : dataFolders) {
        const std::optional<Identity> dataIdentity = identityOf(data);
        if (!dataIdentity)
            continue;
        // None when the folder does not exist yet. It cannot hold the data folder then, and the
        // first half of the test below is enough.
        const std::optional<Identity> own = identityOf(path);
        // Looks in both directions. With data in "/home/u/data", the folder "/home/u/data/x" has
        // the data folder in its chain, and "/home/u" is itself in the data folder's chain. The
        // data folder itself matches as well.
        if (chainIdentities.contains(*dataIdentity) || (own && identitiesOf(chainOf(data)).contains(*own)))
            throw Failure(Failure::Kind::insideAppData,
                          QStringLiteral("Brimstow's own data: ") + path + QStringLiteral(" is inside or holds it."));
    }

    // Index 0 is the folder itself, whose own manifest does not put it inside another vault.
    for (qsizetype index = 1; index < chain.size(); ++index) {
        const QString& entry = chain.at(index);
        const QString marker = (entry == QStringLiteral("/") ? QString() : entry) + QLatin1Char('/') + markerFile;
        struct stat status {};
        // The mere presence of an entry by this name counts, even a broken link or a manifest of
        // another format.
        if (::lstat(QFile::encodeName(marker).constData(), &status) == 0)
            throw Failure(Failure::Kind::insideVault,
                          QStringLiteral("Inside another vault: ") + path + QStringLiteral(" is inside the vault at ")
                              + entry + QStringLiteral("."));
    }
}

std::optional<QString> Vault::vaultBelow(const QString& folder, int depth, int count)
{
    assertMayBlock();
    // Holds the folders of one level whose children are looked at next; the starting folder itself
    // is not tested. With depth 1 just its direct children are examined. Children are sorted by
    // name, so of several vaults in one parent the first by name is returned.
    QStringList level {standardized(folder)};
    int visited = 0;
    for (int down = 0; down < depth && !level.isEmpty(); ++down) {
        QStringList next;
        for (const QString& parent : level) {
            const QFileInfoList children =
                QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
            for (const QFileInfo& child : children) {
                // The count runs across all levels. With a count of 2, the third folder met ends
                // the whole search with no result, before it is examined.
                if (++visited > count)
                    return std::nullopt;
                const QString path = child.absoluteFilePath();
                struct stat status {};
                if (::lstat(QFile::encodeName(path + QLatin1Char('/') + markerFile).constData(), &status) == 0)
                    return path;
                next.append(path);
            }
        }
        level = std::move(next);
    }
    return std::nullopt;
}

std::optional<Vault> Vault::resolve(const std::optional<QByteArray>& bookmark, const QString& path)
{
    assertMayBlock();
    std::optional<Vault> found;
    if (bookmark && !bookmark->isEmpty()) {
        const QString marked = QString::fromUtf8(*bookmark);
        // A relative path would be looked up from the process's current folder, so it does not
        // count. A bookmark that fails one of these tests does not end the search: the stored path
        // is tried next.
        if (QDir::isAbsolutePath(marked) && isVault(marked) && !isInTrash(marked))
            found.emplace(standardized(marked));
    }
    if (!found && !path.isEmpty() && isVault(path))
        found.emplace(standardized(path));
    // Found again after a restart: what this computer's killed writers left goes now.
    if (found)
        FolderLocation(found->root()).removeStaleTemporariesNow(hiddenFolder);
    return found;
}

std::optional<QByteArray> Vault::bookmark(const QString&)
{
    return std::nullopt;
}

std::optional<QUrl> Vault::remountURL(const QString& folder, const VaultMounter& mounter)
{
    assertMayBlock();
    return mounter.remountURL(folder);
}

bool Vault::mount(const QUrl& url, const VaultMounter& mounter)
{
    assertMayBlock();
    return mounter.mount(url);
}

bool Vault::isInTrash(const QString& url)
{
    return Trash::standard().contains(url);
}

} // namespace kit
