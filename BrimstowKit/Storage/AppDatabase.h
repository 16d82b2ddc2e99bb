#pragma once

#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Values/QueueSource.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Values/Version.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>

namespace kit {

// This computer's own state, as opposed to the vault's: where its vault lives, the downloads
// in its cache still to be uploaded to a vault on a share, the download queue in order, and the
// removed cameras whose shots the vault's index has yet to mark as off the card, and the files of a
// vault's shots that gave no thumbnail.
// It stores and returns values and decides nothing about them.
class AppDatabase {
public:
    static constexpr int32_t schemaVersion = 7;

    struct Folder {
        QString path;
        std::optional<QByteArray> bookmark;
        std::optional<QUrl> remount; // the network share to mount again to reach the folder

        friend bool operator==(const Folder&, const Folder&) = default;
    };

    struct Cloud {
        RemoteConfig config;
        uint64_t cacheLimit = 0; // bytes

        friend bool operator==(const Cloud&, const Cloud&) = default;
    };

    using Place = std::variant<Folder, Cloud>;

    struct Upload {
        QString path; // relative to the vault
        uint64_t size = 0;
        QString key;
        Version version = Version::raw;

        friend bool operator==(const Upload&, const Upload&) = default;
    };

    struct QueuedShot {
        QString key;
        std::set<Version> versions;
        QueueSource source = QueueSource::manual;

        friend bool operator==(const QueuedShot&, const QueuedShot&) = default;
    };

    enum class End { front, back };

    // A file that gave no thumbnail for the shot of this key: the file (its folder on this computer
    // and its path below it) and its size and modification time (nanoseconds since the epoch) as it
    // was read.
    struct DamagedFile {
        QString key;
        QString root;
        QString path;
        uint64_t size = 0;
        int64_t modified = 0;

        friend bool operator==(const DamagedFile&, const DamagedFile&) = default;
    };

    explicit AppDatabase(std::shared_ptr<SQLite> sql);

    // The application-support folder's "app.sqlite".
    static QString defaultURL();
    // The schema of a new file.
    static QString schema();
    // By schema version, the statements that take a file at that version to the next.
    static std::map<int32_t, QString> upgrades();

    SQLite& sql() const { return *m_sql; }

    std::optional<Place> loadVault() const;
    void saveVault(const Place& place);

    void addUploads(const QList<Upload>& uploads);
    // Oldest recording first, ties by path.
    QList<Upload> pendingUploads() const;
    bool hasUpload(const QString& path) const;
    void renameUpload(const QString& oldPath, const QString& newPath);
    void removeUpload(const QString& path);
    // Called after every statement that changed upload rows, on the changing thread.
    void setOnUploadsChanged(std::function<void()> onChange);

    // Adds shots to the queue or moves them there, keeping the list's own order.
    void enqueue(const QList<QueuedShot>& entries, End end);
    void dequeue(const QStringList& keys);
    QList<QueuedShot> queuedShots() const;

    // Camera keys of removed cameras whose shots still count as on a card in the index of the
    // vault they were removed under, that vault given by the caller's identity text.
    void addRemovedCamera(const QString& cameraKey, const QString& vault);
    QStringList removedCameras(const QString& vault) const;
    void forgetRemovedCamera(const QString& cameraKey, const QString& vault);
    // Under every vault: the camera is paired again.
    void forgetRemovedCamera(const QString& cameraKey);

    // The damaged files of the vault given by the caller's identity text, one per shot: marking
    // one replaces the shot's earlier one; marks given together are written in one transaction,
    // a later one of a key replacing an earlier one.
    void markDamaged(const QString& vault, const DamagedFile& file);
    void markDamaged(const QString& vault, const QList<DamagedFile>& files);
    void forgetDamaged(const QString& vault, const QStringList& keys);
    QList<DamagedFile> damagedFiles(const QString& vault) const;

private:
    std::shared_ptr<SQLite> m_sql;
};

// Opens the app database at `path` in write-ahead-log mode, creating it when it is new and
// upgrading a version-5 or version-6 file in place. A file that is no database, is damaged, is at an older
// schema version with no upgrade or is another program's is
// moved aside as "<name>.broken-<time>" and a new one is made, and so is a file that an
// operation found damaged since the last open; every other failure is passed on, including a
// file of a newer version, which is left as it is.
std::shared_ptr<AppDatabase> openAppDatabase(const QString& path);

} // namespace kit
