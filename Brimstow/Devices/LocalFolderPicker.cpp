#include "Brimstow/Devices/LocalFolderPicker.h"

#include "Brimstow/Values/UserMessage.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/ComputerName.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Texts compare as the same characters, whichever way their accents are composed.
bool sameText(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool startsWithText(const QString& text, const QString& prefix)
{
    return text.normalized(QString::NormalizationForm_C).startsWith(prefix.normalized(QString::NormalizationForm_C));
}

bool isNetworkFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> network {"cifs",  "smb3",        "smbfs", "nfs", "nfs4", "fuse.sshfs", "sshfs",
                                            "davfs", "fuse.davfs2", "9p",    "afs", "ceph", "fuse.rclone"};
    return network.contains(type);
}

// The volumes a person would choose from: the root file system, what is mounted for the user
// (removable media, /mnt) and network volumes; the system's own mounts stay hidden.
bool isShownVolume(const QStorageInfo& volume)
{
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString root = volume.rootPath();
    if (root == QStringLiteral("/"))
        return true;
    for (const char* hidden : {"/proc", "/sys", "/dev", "/run/user", "/snap", "/boot", "/var", "/tmp"}) {
        const QString folder = QString::fromLatin1(hidden);
        if (root == folder || root.startsWith(folder + QLatin1Char('/')))
            return false;
    }
    if (isNetworkFileSystem(volume.fileSystemType()))
        return true;
    for (const char* shown : {"/media/", "/run/media/", "/mnt/"}) {
        if (root.startsWith(QString::fromLatin1(shown)))
            return true;
    }
    return false;
}

// A run of digits or a run of other characters, from `at` on.
QStringView runAt(const QString& text, qsizetype at)
{
    const bool digits = text[at].isDigit();
    qsizetype end = at;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return QStringView(text).mid(at, end - at);
}

// The order of the file manager: runs of digits by their value, the rest by the locale without
// regard to case.
int compareNames(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView left = runAt(a, i);
        const QStringView right = runAt(b, j);
        int order = 0;
        if (left[0].isDigit() && right[0].isDigit()) {
            auto value = [](QStringView run) {
                qsizetype zeros = 0;
                while (zeros + 1 < run.size() && run[zeros] == u'0')
                    ++zeros;
                return run.mid(zeros);
            };
            const QStringView l = value(left);
            const QStringView r = value(right);
            order = l.size() != r.size() ? (l.size() < r.size() ? -1 : 1) : l.compare(r);
        } else {
            order = QString::localeAwareCompare(left.toString().toCaseFolded(), right.toString().toCaseFolded());
        }
        if (order != 0)
            return order;
        i += left.size();
        j += right.size();
    }
    return (i < a.size()) - (j < b.size());
}

QString lastComponent(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// How far below a listed folder another vault is looked for: each row of a listing is searched,
// so the search stays short; a vault deeper down or past the count is not seen and the folder
// stays usable, as the vault itself never looks below its folder.
constexpr int vaultSearchDepth = 3;
constexpr int vaultSearchCount = 200;

// Why `id` cannot hold the vault: the root of the file system; a manifest that is there but
// cannot be used (`manifest`, what its read said; it is never replaced); a folder inside another
// vault, holding one, or holding the application's own data; or a folder the user cannot create
// files in (the vault writes its index, lease and shots there).
QString refusalOf(const QString& id, const QString& manifest)
{
    if (id == QStringLiteral("/"))
        return LocalFolderPicker::tr("The top of the file system cannot be a vault.");
    // The kit's descriptions are English and for the log: the row shows the user's sentence of
    // their kind.
    if (!manifest.isEmpty())
        return userMessage(kit::VaultFiles::Failure(kit::VaultFiles::Failure::Kind::notAVaultMarker, manifest));
    try {
        kit::Vault::checkFolder(id);
    } catch (const kit::Error& error) {
        return userMessage(error);
    }
    if (const std::optional<QString> inner = kit::Vault::vaultBelow(id, vaultSearchDepth, vaultSearchCount))
        return LocalFolderPicker::tr("This folder holds another vault, at %1.").arg(*inner);
    if (::access(QFile::encodeName(id).constData(), W_OK) != 0)
        return LocalFolderPicker::tr("You cannot create files in this folder.");
    return {};
}

// Listings wait on disks and mounts, and a network mount that stopped answering holds its listing
// for as long as the system lets it: they have threads of their own, grown as listings wait, so
// that one stuck listing holds up neither another nor the rest of the application's work.
const kit::WorkPool& listings()
{
    static const kit::WorkPool pool(QStringLiteral("the folder picker's listings"), 32);
    return pool;
}

// A row with its vault mark and refusal, from one read of its manifest.
FolderEntry entryOf(const QString& id, const QString& name, FolderEntry::Kind kind, bool openable)
{
    const kit::Vault::ManifestStatus manifest = kit::Vault::manifestStatus(id);
    return {id, name, kind, manifest.isVault, openable, refusalOf(id, manifest.refusal)};
}

// Whether the place `root` holds the folder `target` or is it.
bool holds(const QString& root, const QString& target)
{
    return sameText(root, target)
        || (root == QStringLiteral("/") ? target.startsWith(QLatin1Char('/'))
                                        : startsWithText(target, root + QLatin1Char('/')));
}

// The place on this computer's own disks that holds `target`, as the places list would choose
// it: the home folder or the nearest shown volume above the target, the deeper one (the home
// folder of equals). Only the volumes above the target are asked, never a network mount
// elsewhere; none when the target lies on a network volume or under no place.
std::optional<FolderEntry> localPlaceOf(const QString& target)
{
    if (!QDir::isAbsolutePath(target))
        return std::nullopt;
    QString existing = target;
    while (!QFileInfo::exists(existing) && existing != QStringLiteral("/"))
        existing = QFileInfo(existing).path();
    QStorageInfo volume(existing);
    while (volume.isValid() && !isShownVolume(volume) && volume.rootPath() != QStringLiteral("/"))
        volume = QStorageInfo(QFileInfo(volume.rootPath()).path());
    if (!volume.isValid() || isNetworkFileSystem(volume.fileSystemType()))
        return std::nullopt;
    const QString home = FolderEntry::canonical(QDir::homePath());
    const QString root = isShownVolume(volume) ? FolderEntry::canonical(volume.rootPath()) : QString();
    const bool inHome = holds(home, target);
    const bool inVolume = !root.isEmpty() && holds(root, target);
    if (inHome && (!inVolume || home.size() >= root.size()))
        return entryOf(home, lastComponent(home), FolderEntry::Kind::home, true);
    if (inVolume)
        return entryOf(root, volume.name().isEmpty() ? lastComponent(root) : volume.name(), FolderEntry::Kind::volume,
                       true);
    return std::nullopt;
}

} // namespace

LocalFolderPicker::LocalFolderPicker(QObject* parent) : QObject(parent), m_computerName(tr("This Computer"))
{
}

QList<FolderEntry> LocalFolderPicker::roots()
{
    kit::assertMayBlock();
    const QString home = FolderEntry::canonical(QDir::homePath());
    QList<FolderEntry> roots {entryOf(home, lastComponent(home), FolderEntry::Kind::home, true)};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!isShownVolume(volume))
            continue;
        const QString id = FolderEntry::canonical(volume.rootPath());
        const QString name = volume.name().isEmpty() ? lastComponent(id) : volume.name();
        // A network volume's vault checks wait until it is opened (choosing it checks it again),
        // so one that stopped answering adds no wait of its own here. The mount list still asks
        // every volume for its size, so a hard mount that stopped answering still delays the places.
        if (isNetworkFileSystem(volume.fileSystemType()))
            roots.append({id, name, FolderEntry::Kind::network, false, true, QString()});
        else
            roots.append(entryOf(id, name, FolderEntry::Kind::volume, true));
    }
    return roots;
}

QStringList LocalFolderPicker::subfolders(const QString& folder)
{
    kit::assertMayBlock();
    QDir dir(folder);
    if (!dir.isReadable())
        throw kit::SystemError(QStringLiteral("Cannot read ") + folder + QLatin1Char('.'), EACCES);
    QStringList found;
    // Hidden folders stay out; the order is the file system's.
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            found.append(entry.absoluteFilePath());
    }
    return found;
}

QList<FolderEntry> LocalFolderPicker::listFolder(const QString& id)
{
    kit::assertMayBlock();
    QList<FolderEntry> entries;
    for (const QString& folder : subfolders(id)) {
        bool openable = false;
        try {
            openable = !subfolders(folder).isEmpty();
        } catch (const kit::Error&) {
            // A folder that cannot be listed is shown as one with nothing to open: said once per
            // entry, it would fill the log with every unreadable folder of a listing.
        }
        const QString canonical = FolderEntry::canonical(folder);
        entries.append(entryOf(canonical, lastComponent(canonical), FolderEntry::Kind::folder, openable));
    }
    sortByName(entries);
    return entries;
}

void LocalFolderPicker::sortByName(QList<FolderEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FolderEntry& a, const FolderEntry& b) { return compareNames(a.name, b.name) < 0; });
}

FolderEntry LocalFolderPicker::entryFor(const QString& path)
{
    kit::assertMayBlock();
    const QString id = FolderEntry::canonical(path);
    return entryOf(id, lastComponent(id), FolderEntry::Kind::folder, true);
}

LocalFolderPicker::Position LocalFolderPicker::locate(const std::optional<QString>& target, Places places)
{
    kit::assertMayBlock();
    Position position;
    std::optional<FolderEntry> best = target ? localPlaceOf(*target) : std::nullopt;
    // The places are listed only where they are shown: without a target, for a target that is a
    // place itself, or one the local disks do not hold.
    if (!best || sameText(best->id, *target)) {
        position.items = places();
        if (!target)
            return position;
        // The place that holds the target with the longest id; the first of equals.
        best.reset();
        for (const FolderEntry& root : position.items) {
            if (holds(root.id, *target) && (!best || root.id.size() > best->id.size()))
                best = root;
        }
        if (!best)
            return position;
        if (sameText(best->id, *target)) {
            position.picked = *best;
            return position;
        }
    }
    const QStringList pieces = target->normalized(QString::NormalizationForm_C)
                                   .mid(best->id.normalized(QString::NormalizationForm_C).size())
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    position.path.append(*best);
    QString walked = best->id;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        walked = walked == QStringLiteral("/") ? walked + pieces[i] : walked + QLatin1Char('/') + pieces[i];
        position.path.append(entryFor(walked));
    }
    try {
        position.items = listFolder(position.path.last().id);
    } catch (const kit::Error& error) {
        kit::appLog(QStringLiteral("Cannot list ") + position.path.last().id + QStringLiteral(": ") + error.message());
        position.items.clear();
    }
    const auto shown = std::find_if(position.items.cbegin(), position.items.cend(),
                                    [&target](const FolderEntry& entry) { return sameText(entry.id, *target); });
    position.picked = shown != position.items.cend() ? *shown : entryFor(*target);
    return position;
}

void LocalFolderPicker::start(const QString& target)
{
    dropRenameRequest();
    const qint64 serial = ++m_serial;
    setLoading(true);
    kit::spawn(started, QPointer<LocalFolderPicker>(this),
               target.isEmpty() ? std::nullopt : std::optional<QString>(target), serial);
}

QCoro::Task<> LocalFolderPicker::started(QPointer<LocalFolderPicker> self, std::optional<QString> target, qint64 serial)
{
    auto work = [target] {
        std::pair<Position, std::optional<QString>> found {locate(target),
                                                           kit::ComputerName::standard().localizedName()};
        return found;
    };
    auto [position, computer] = co_await listings().offMain(std::move(work));
    if (!self)
        co_return;
    if (computer && !computer->isEmpty() && *computer != self->m_computerName) {
        self->m_computerName = *computer;
        emit self->computerNameChanged();
    }
    if (self->m_serial != serial)
        co_return;
    self->setPath(std::move(position.path));
    self->setPicked(std::move(position.picked));
    self->setItems(std::move(position.items));
    self->setLoading(false);
}

void LocalFolderPicker::reload()
{
    const qint64 serial = ++m_serial;
    const std::optional<QString> target = m_path.isEmpty() ? std::nullopt : std::optional<QString>(m_path.last().id);
    setLoading(true);
    kit::spawn(reloaded, QPointer<LocalFolderPicker>(this), target, serial);
}

QCoro::Task<> LocalFolderPicker::reloaded(QPointer<LocalFolderPicker> self, std::optional<QString> target,
                                          qint64 serial)
{
    auto work = [target] {
        if (!target)
            return roots();
        try {
            return listFolder(*target);
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot list ") + *target + QStringLiteral(": ") + error.message());
            return QList<FolderEntry>();
        }
    };
    QList<FolderEntry> items = co_await listings().offMain(std::move(work));
    if (!self || self->m_serial != serial)
        co_return;
    self->setItems(std::move(items));
    self->setLoading(false);
}

void LocalFolderPicker::open(const FolderEntry& entry)
{
    dropRenameRequest();
    QList<FolderEntry> path = m_path;
    path.append(entry);
    setPath(std::move(path));
    setPicked(std::nullopt);
    setItems({});
    reload();
}

void LocalFolderPicker::goUp(int count)
{
    if (count < 0 || count >= m_path.size())
        return;
    dropRenameRequest();
    setPath(m_path.mid(0, count));
    setPicked(std::nullopt);
    reload();
}

void LocalFolderPicker::rename(const QString& id, const QString& name)
{
    if (m_path.isEmpty() || name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.contains(QLatin1Char('/')))
        return;
    // Only a folder the list shows, whatever id the view hands in.
    if (std::none_of(m_items.cbegin(), m_items.cend(), [&id](const FolderEntry& item) { return item.id == id; }))
        return;
    if (std::any_of(m_items.cbegin(), m_items.cend(), [&name](const FolderEntry& item) { return item.name == name; }))
        return;
    kit::spawn(renamed, QPointer<LocalFolderPicker>(this), id, name);
}

QCoro::Task<> LocalFolderPicker::renamed(QPointer<LocalFolderPicker> self, QString id, QString name)
{
    auto move = [id, name] {
        const QString to = QFileInfo(id).absolutePath() + QLatin1Char('/') + name;
        // Never over a folder or file of that name that the list does not show.
        const int moved = ::renameat2(AT_FDCWD, QFile::encodeName(id).constData(), AT_FDCWD,
                                      QFile::encodeName(to).constData(), RENAME_NOREPLACE);
        return moved == 0 ? 0 : errno;
    };
    const int error = co_await listings().offMain(std::move(move));
    if (error != 0)
        kit::appLog(QStringLiteral("Cannot rename ") + id + QStringLiteral(" to ") + name + QStringLiteral(": ")
                    + kit::systemErrorText(error));
    if (!self)
        co_return;
    self->setPicked(std::nullopt);
    self->reload();
}

void LocalFolderPicker::newFolder()
{
    if (m_path.isEmpty())
        return;
    QString name = tr("New Folder");
    for (int counter = 2;
         std::any_of(m_items.cbegin(), m_items.cend(), [&name](const FolderEntry& item) { return item.name == name; });
         ++counter)
        //: the name of a new folder when "New Folder" is taken; the number stays in plain digits
        name = tr("New Folder %1").arg(counter);
    kit::spawn(made, QPointer<LocalFolderPicker>(this), m_path.last().id, name);
}

QCoro::Task<> LocalFolderPicker::made(QPointer<LocalFolderPicker> self, QString parent, QString name)
{
    const QString id = parent == QStringLiteral("/") ? parent + name : parent + QLatin1Char('/') + name;
    // Made inside a vault or where the user cannot write, it is refused as any listed folder is.
    auto make = [id] {
        const int error = ::mkdir(QFile::encodeName(id).constData(), 0777) == 0 ? 0 : errno;
        // Just made, it holds no manifest.
        return std::pair<int, QString>(error, error == 0 ? refusalOf(id, QString()) : QString());
    };
    const auto [error, refusal] = co_await listings().offMain(std::move(make));
    if (error != 0) {
        kit::appLog(QStringLiteral("Cannot make ") + name + QStringLiteral(" in ") + parent + QStringLiteral(": ")
                    + kit::systemErrorText(error));
        co_return;
    }
    // The folder shown may have changed while the folder was made: it is then listed anew later.
    if (!self || self->m_path.isEmpty() || self->m_path.last().id != parent)
        co_return;
    const FolderEntry entry {id, name, FolderEntry::Kind::folder, false, false, refusal};
    if (self->m_justMade != id) {
        self->m_justMade = id;
        emit self->justMadeChanged();
    }
    self->setPicked(entry);
    QList<FolderEntry> items = self->m_items;
    items.append(entry);
    sortByName(items);
    self->setItems(std::move(items));
}

void LocalFolderPicker::dropRenameRequest()
{
    if (!m_justMade)
        return;
    m_justMade.reset();
    emit justMadeChanged();
}

void LocalFolderPicker::pickItem(const QString& id)
{
    if (!m_path.isEmpty() && sameText(m_path.last().id, id)) {
        setPicked(m_path.last());
        return;
    }
    const auto item = std::find_if(m_items.cbegin(), m_items.cend(),
                                   [&id](const FolderEntry& entry) { return sameText(entry.id, id); });
    setPicked(item != m_items.cend() ? std::optional<FolderEntry>(*item) : std::nullopt);
}

void LocalFolderPicker::openItem(const QString& id)
{
    const auto item = std::find_if(m_items.cbegin(), m_items.cend(),
                                   [&id](const FolderEntry& entry) { return sameText(entry.id, id); });
    if (item != m_items.cend())
        open(*item);
}

void LocalFolderPicker::setPath(QList<FolderEntry> path)
{
    if (path == m_path)
        return;
    m_path = std::move(path);
    emit pathChanged();
}

void LocalFolderPicker::setItems(QList<FolderEntry> items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    emit itemsChanged();
}

void LocalFolderPicker::setPicked(std::optional<FolderEntry> picked)
{
    if (picked == m_picked)
        return;
    m_picked = std::move(picked);
    emit pickedChanged();
}

void LocalFolderPicker::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

QVariantList LocalFolderPicker::pathValue() const
{
    QVariantList list;
    for (const FolderEntry& entry : m_path)
        list.append(entry.toVariant());
    return list;
}

QVariantList LocalFolderPicker::itemsValue() const
{
    QVariantList list;
    for (const FolderEntry& entry : m_items)
        list.append(entry.toVariant());
    return list;
}

QVariant LocalFolderPicker::pickedValue() const
{
    return m_picked ? QVariant(m_picked->toVariant()) : QVariant();
}

} // namespace app
