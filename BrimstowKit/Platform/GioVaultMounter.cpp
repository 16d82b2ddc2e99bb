/*
 * Works out the network address behind a mounted folder and later mounts that address again by
 * running gio. The address comes from the mount table: the entry closest above the folder gives a
 * file system type and a source, which are turned into an smb, nfs or other gvfs address. Mounting
 * is independent of that lookup and takes a stored address, which it checks before starting the
 * process. Both operations block, and the mounter keeps no state beyond its two paths.
 */
#include "BrimstowKit/Platform/GioVaultMounter.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>

namespace kit {

namespace {

// How long a mount may take before it counts as failed (a server that does not answer).
constexpr int mountTimeLimitMs = 60'000;

// The mount table escapes space, tab, newline and backslash as three octal digits.
QString unescapeMountField(const QByteArray& field)
{
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The field My\040Photos becomes "My Photos": 0*64 + 4*8 + 0 is 32, a space. A backslash
        // without three octal digits after it is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2])
            && octal(field[i + 3])) {
            out.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
            continue;
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool isBelow(const QString& path, const QString& mountPoint)
{
    // The slash keeps /mnt/nas2 from counting as below /mnt/nas. The root needs its own test, as
    // adding a slash to it would give "//".
    return mountPoint == QStringLiteral("/") || path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

// The address of a gvfs FUSE folder name such as "smb-share:server=nas,share=photos,user=bob".
std::optional<QUrl> gvfsAddress(const QString& name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    const QString type = name.left(colon);
    QMap<QString, QString> keys;
    for (const QString& pair : name.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(pair.left(equals), QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8()));
    }
    QUrl url;
    if (type == QStringLiteral("smb-share") && keys.contains(QStringLiteral("server"))
        && keys.contains(QStringLiteral("share"))) {
        url.setScheme(QStringLiteral("smb"));
        url.setHost(keys.value(QStringLiteral("server")));
        url.setPath(QLatin1Char('/') + keys.value(QStringLiteral("share")));
    } else if (type == QStringLiteral("afp-volume") && keys.contains(QStringLiteral("host"))
               && keys.contains(QStringLiteral("volume"))) {
        url.setScheme(QStringLiteral("afp"));
        url.setHost(keys.value(QStringLiteral("host")));
        url.setPath(QLatin1Char('/') + keys.value(QStringLiteral("volume")));
    } else if ((type == QStringLiteral("sftp") || type == QStringLiteral("dav"))
               && keys.contains(QStringLiteral("host"))) {
        const bool secure = keys.value(QStringLiteral("ssl")) == QStringLiteral("true");
        url.setScheme(type == QStringLiteral("sftp") ? type : secure ? QStringLiteral("davs") : QStringLiteral("dav"));
        url.setHost(keys.value(QStringLiteral("host")));
        if (keys.contains(QStringLiteral("port")))
            url.setPort(keys.value(QStringLiteral("port")).toInt());
        // Without a prefix key the address points at the server's root.
        url.setPath(keys.value(QStringLiteral("prefix"), QStringLiteral("/")));
    } else {
        return std::nullopt;
    }
    if (keys.contains(QStringLiteral("user")))
        url.setUserName(keys.value(QStringLiteral("user")));
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}

} // namespace

GioVaultMounter::GioVaultMounter(QString gio, QString mountTable)
    : m_gio(std::move(gio)), m_mountTable(std::move(mountTable))
{
}

std::optional<QUrl> GioVaultMounter::remountURL(const QString& folder) const
{
    assertMayBlock();
    // The mount table lists resolved paths, so links must be gone before comparing. A folder that
    // does not exist resolves to an empty string, so the address has to be fetched while the share
    // is still mounted.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    QFile table(m_mountTable);
    if (resolved.isEmpty() || !table.open(QIODevice::ReadOnly))
        return std::nullopt;

    // The mount that holds the folder is the one with the longest mount point above it.
    QString bestPoint, bestType, bestSource;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // A varying number of optional fields precedes the lone "-", so type and source are
        // counted from it. In "36 35 0:41 / /mnt/nas rw shared:7 - cifs //nas/photos rw" the mount
        // point is field 4, the separator field 7, the type field 8 and the source field 9.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 0 || separator + 2 >= fields.size())
            continue;
        const QString point = unescapeMountField(fields[4]);
        // With equal lengths the later line wins, because a later mount on the same point covers
        // the earlier one.
        if (isBelow(resolved, point) && point.size() >= bestPoint.size()) {
            bestPoint = point;
            bestType = QString::fromUtf8(fields[separator + 1]);
            bestSource = unescapeMountField(fields[separator + 2]);
        }
    }

    if (bestType == QStringLiteral("cifs") || bestType == QStringLiteral("smb3")) {
        if (!bestSource.startsWith(QStringLiteral("//")))
            return std::nullopt;
        const QUrl url(QStringLiteral("smb:") + bestSource);
        return url.isValid() && !url.host().isEmpty() ? std::optional<QUrl>(url) : std::nullopt;
    }
    if (bestType == QStringLiteral("nfs") || bestType == QStringLiteral("nfs4")) {
        // An NFS source such as nas:/export/photos splits at its first colon into host and path.
        const qsizetype colon = bestSource.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            return std::nullopt;
        QUrl url;
        url.setScheme(QStringLiteral("nfs"));
        url.setHost(bestSource.left(colon));
        url.setPath(bestSource.mid(colon + 1));
        return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
    }
    if (bestType == QStringLiteral("fuse.gvfsd-fuse")) {
        // Below /run/user/1000/gvfs each share is one folder, so only the first path part names
        // it. For the gvfs folder itself that part is empty and no address results.
        const QString below = resolved.mid(bestPoint.size() + 1);
        return gvfsAddress(below.section(QLatin1Char('/'), 0, 0));
    }
    return std::nullopt;
}

bool GioVaultMounter::mount(const QUrl& url) const
{
    assertMayBlock();
    // The address is stored data and reaches gio as its location argument: only a server
    // address of a network file system is passed, so that it always begins with its scheme and
    // can never read as an option ("--unmount-scheme=smb") or name a local location.
    static const QStringList networkSchemes = {QStringLiteral("smb"),  QStringLiteral("afp"), QStringLiteral("nfs"),
                                               QStringLiteral("sftp"), QStringLiteral("dav"), QStringLiteral("davs")};
    // A scheme that remountURL can produce must also be in this list, or its address will be
    // refused here.
    if (!url.isValid() || !networkSchemes.contains(url.scheme()) || url.host().isEmpty())
        return false;

    QProcess gio;
    gio.setProgram(m_gio);
    // Arguments go to the program directly, without a shell, so no character in the address needs
    // quoting.
    gio.setArguments({QStringLiteral("mount"), url.toString()});
    gio.setStandardInputFile(QProcess::nullDevice()); // a password prompt reads nothing and fails
    gio.setProcessChannelMode(QProcess::MergedChannels);
    gio.start();
    // This is where a missing gio program ends.
    if (!gio.waitForStarted())
        return false;
    if (!gio.waitForFinished(mountTimeLimitMs)) {
        gio.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it
        // still runs.
        gio.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return gio.exitStatus() == QProcess::NormalExit && gio.exitCode() == 0;
}

const VaultMounter& VaultMounter::standard()
{
    static const GioVaultMounter mounter;
    return mounter;
}

} // namespace kit
