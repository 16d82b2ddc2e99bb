#pragma once

#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Storage/StemIndex.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/ShotInfo.h"
#include "BrimstowKit/Values/Version.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kit {

// One open library index: the shots a vault knows, their card files and vault files, photo
// summaries, thumbnail positions, marks and the publication mark. The same format serves this
// computer's working copy and the index published in the vault. It has no state besides its
// connection, whose lock serialises every operation; all statements bind their values.
class LibraryDatabase {
public:
    static constexpr int32_t schemaVersion = 6;

    // A vault file of a shot as placement and listing matching see it.
    struct StemRecord {
        QString key;
        QString path;
        Version version = Version::raw;
        uint64_t size = 0;
        bool imported = false; // the shot has no card file
        int64_t exact = 0;     // the shot's time_exact as stored
        uint64_t created = 0;
        uint64_t local = 0;

        friend bool operator==(const StemRecord&, const StemRecord&) = default;
    };

    // Where one shot's thumbnail lies in a pack.
    struct PackedThumbnail {
        QString key;
        QString pack;
        int64_t offset = 0;
        int64_t length = 0;

        friend bool operator==(const PackedThumbnail&, const PackedThumbnail&) = default;
    };

    // A vault file as the whole list of backups gives it.
    struct Backup {
        QString key;
        Version version = Version::raw;
        QString path;
        uint64_t size = 0;

        friend bool operator==(const Backup&, const Backup&) = default;
    };

    // A vault file's path and the stamp of its row, which forgetBackup accepts.
    struct StampedPath {
        QString path;
        int64_t syncedAt = 0;

        friend bool operator==(const StampedPath&, const StampedPath&) = default;
    };

    // One file of a shot found in the vault.
    struct ImportedFile {
        Version version = Version::raw;
        QString path;
        uint64_t size = 0;
    };

    // A shot's vault file: its key and path.
    struct KeyedPath {
        QString key;
        QString path;

        friend bool operator==(const KeyedPath&, const KeyedPath&) = default;
    };

    // A shot's file of one version.
    struct VersionedPath {
        QString key;
        QString path;
        Version version = Version::raw;

        friend bool operator==(const VersionedPath&, const VersionedPath&) = default;
    };

    // A raw vault file and the rating its sidecar carries.
    struct RatedPath {
        QString path;
        int64_t rating = 0;

        friend bool operator==(const RatedPath&, const RatedPath&) = default;
    };

    // How long SQLite may work on one statement of an index.
    static constexpr std::chrono::seconds statementLimit {10};

    // Opens or creates the index file in write-ahead-log mode; throws what the SQLite layer
    // throws. Indexes come from other computers and shares, so a file's schema is checked before
    // anything else runs on it, and so is every copy restored into it. Its content, even that of
    // this computer's working copy, may be another computer's, so each statement is stopped after
    // `limit`: far more than any statement takes on a sound index.
    explicit LibraryDatabase(const QString& path, BootTime::duration limit = statementLimit);
    LibraryDatabase(const LibraryDatabase&) = delete;
    LibraryDatabase& operator=(const LibraryDatabase&) = delete;

    static QString schema();
    // Throws an SQLite::Error unless the connection's file holds exactly the index schema: its
    // tables and indexes as the schema text makes them, each on pages of its own, and no view,
    // trigger or other object besides SQLite's statistics tables (sqlite_stat1 and sqlite_stat4,
    // which ANALYZE makes; they hold no code). A file that is no database is no index either.
    static void checkSchema(SQLite& sql);
    // checkSchema, and SQLite's quick check of every page: the check of a copy that is to
    // replace an index's content.
    static void checkCopy(SQLite& copy);

    // The name a files row keeps for a path: its last component, upper-cased. Every comparison
    // with files.name goes through it.
    static QString upperName(QStringView path);
    // The current time in microseconds since 1970, the stamp of a backups row.
    static int64_t nowMicroseconds();

    SQLite& sql() const { return *m_sql; }
    void close();

    // Replaces the index's whole content with that of the index file at `copy`, once the copy has
    // passed checkCopy (SQLite::restore: a failure changes nothing), and then leaves out the vault
    // files whose paths hold a NUL, which no path rule lets through. How many were left out.
    int restore(const QString& copy);

    // One transaction of the connection; operations called inside join it.
    template<class Body>
    std::invoke_result_t<Body&> transaction(Body&& body)
    {
        return m_sql->transaction(std::forward<Body>(body));
    }

    // The identifier of the publication this file holds, if any.
    std::optional<QString> publication() const;

    // Called after every statement that changed what allItems, allMarks or allShotInfo read (not
    // thumbnails nor meta), and after a restore, on the changing thread.
    void setOnShotsChanged(std::function<void()> onChange);
    // The keys of the shots whose rows of what allItems, allMarks or allShotInfo read this
    // connection changed since the last take (rolled-back writes may be among them), or none when
    // that cannot be told: at the first take, after a restore or a change SQLite did not name,
    // after a commit by another connection to the file or a change of its schema, and past
    // changedShotsLimit keys. A reader
    // that takes them before it reads the rows of those keys misses no write. Taking empties the
    // record.
    std::optional<QSet<QString>> takeChangedShots();
    static constexpr qsizetype changedShotsLimit = 4096;

    // Shots and cameras.
    // Every shot with at least one files row, newest wall-clock time first, ties by key.
    // `sqlOrdered`, when given, says whether the library's values left that order to SQL (see
    // itemsOf).
    QList<CameraItem> allItems(bool* sqlOrdered = nullptr) const;
    std::optional<CameraItem> item(const QString& key) const;
    // What allItems, allShotInfo and allMarks give, read side by side on connections of their own
    // where the file has others (each sees what is committed when its statement begins, as three
    // statements in a row would).
    struct WholeRead {
        QList<CameraItem> items;
        bool sqlOrdered = false;
        QHash<QString, ShotInfo> infos;
        QHash<QString, PhotoMark> marks;
    };
    WholeRead readWhole() const;
    // The shots of those keys that have files rows, in allItems' order; none when the library's
    // values leave that order to SQL (keys or times of other types, a file not in UTF-8), so that
    // only a whole read gives it.
    std::optional<QList<CameraItem>> itemsOf(const QSet<QString>& keys) const;
    // allItems' order: newer local time first, then the key's UTF-8 bytes.
    static bool readOrder(const CameraItem& a, const CameraItem& b);
    // The key of every shot, whether it has files or not.
    QSet<QString> itemKeys() const;
    void removeItems(const QStringList& keys);
    void renameCamera(const QString& oldCamera, const QString& newCamera);
    void markOffCard(const QString& camera);

    // Vault files and imported shots.
    void recordBackup(const QString& key, Version version, const QString& path, uint64_t size);
    // Forgets a vault file (only the row with that stamp, when one is given); an imported shot
    // loses the files rows of versions it no longer holds, and the items row stays.
    void forgetBackup(const QString& key, Version version, std::optional<int64_t> stamp = std::nullopt);
    // Like forgetBackup, and removes the shot when neither vault files nor card files are left.
    void forgetVersion(const QString& key, Version version);
    void addImported(const QString& key, const QString& camera, uint64_t created, uint64_t local,
                     const QList<ImportedFile>& files);
    QList<Backup> allBackups() const;
    std::map<QString, std::map<Version, StampedPath>> backupsOf(const QStringList& keys) const;
    // The vault files of one shot, by version.
    std::map<Version, QString> backupPaths(const QString& key) const;
    // The vault files at the stem (a vault path without its extension) plus "." and anything,
    // ignoring case.
    QList<StemRecord> stemRecords(const QString& stem) const;

    // Marks.
    QHash<QString, PhotoMark> allMarks() const;
    QHash<QString, PhotoMark> marksOf(const QSet<QString>& keys) const;
    void setFavorite(const QStringList& keys, bool favorite);
    void setRating(const QStringList& keys, int64_t rating);
    void updateMarks(const QStringList& keys, const std::function<void(PhotoMark&)>& change);
    QList<RatedPath> rawRatings(const QSet<QString>& keys) const;

    // Photo summaries.
    void saveShotInfo(const ShotInfo& info, const QString& key);
    QHash<QString, ShotInfo> allShotInfo() const;
    QHash<QString, ShotInfo> shotInfoOf(const QSet<QString>& keys) const;
    // One photo file per shot without a summary of the current version, the still preferred.
    QList<KeyedPath> backupsNeedingExif() const;

    // Thumbnail positions.
    void markThumbnailLocal(const QString& key);
    QSet<QString> thumbnailKeys() const;
    QList<PackedThumbnail> packedThumbnails() const;

    // The vault files of one shot as placement sees them.
    QList<StemRecord> recordsOfShot(const QString& key) const;
    // Capture times of imported shots (LibraryDatabaseTimes.cpp).
    void setShotTime(const QString& key, uint64_t created, uint64_t local);
    void keepFileDate(const QString& key);
    // One vault file per shot whose time is still to be read: the still, else the raw, else any.
    QList<KeyedPath> filesNeedingTime() const;

    // Recording a card listing (LibraryDatabaseListing.cpp): the rows and lookups the matching
    // of CardListing stands on.
    // Puts a listed shot on the card under `key` with the shot's times, writing its items row
    // only when a value changes (an existing shot keeps its time_exact), and its card files.
    void recordCardShot(const QString& key, const QString& camera, const CameraItem& shot);
    // Marks the camera's shots off the card, except those recorded under the listed keys.
    void markOffCard(const QString& camera, const QStringList& listed);
    // Folds a superseded shot into another: the marks merge (a heart or a rating of either
    // survives, the higher rating wins) and the superseded shot is removed.
    void supersede(const QString& oldKey, const QString& newKey);
    // In one transaction: moves the vault files of `oldKey` to `newKey` with a new stamp, merges
    // the marks as supersede does and removes `oldKey`. Changes nothing and answers false when
    // `oldKey` no longer holds exactly `paths` (ignoring case) or `newKey` holds one of their
    // versions already.
    bool moveBackups(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths);
    // The camera of the shot recorded under `key`, when that shot has a card file.
    std::optional<QString> cardShotCamera(const QString& key) const;
    // Whether the shot recorded under `key` has vault files; nothing when no shot is.
    std::optional<bool> recordedWithBackups(const QString& key) const;
    bool hasBackups(const QString& key) const;
    // The card shots of the camera holding a file of that name and size, created at most
    // `window` milliseconds from `created`.
    QStringList cardShotsWithFile(const ContentFile& file, const QString& camera, uint64_t created,
                                  int64_t window) const;
    // The files of imported shots of the camera (or of none) with that version and size, named
    // as the path's last component ignoring case, then those named as its stem, "-" and
    // anything. Each comes as a record of `version` and `size`.
    QList<StemRecord> importedFilesNamed(const QString& path, Version version, uint64_t size,
                                         const QString& camera) const;
    // The vault file at `path` (ignoring case) of an imported shot other than `key`, of the
    // camera or of none, found by its shot's card-file name; the last when several are. It is
    // looked up for a file of `version`, which the record carries.
    std::optional<StemRecord> importedBackupAt(const QString& path, Version version, const QString& key,
                                               const QString& camera) const;
    // The files of imported shots of the camera (or of none) whose time is still to be read,
    // named as the stem path's last component ignoring case followed by "." and an extension,
    // then those named as it, "-" and anything. Files of no known version are left out.
    QList<VersionedPath> inexactFilesNamed(const QString& stemPath, const QString& camera) const;

    // The first column of each row as text, in row order (NULL as the empty text).
    QStringList texts(const QString& sql, const SQLite::Values& values = {}) const;

    // Sizes and times are unsigned; a negative value found in a file reads as 0.
    static uint64_t nonNegative(int64_t value) { return value < 0 ? 0 : uint64_t(value); }

private:
    // What this connection changed of the shots since the last take (takeChangedShots).
    struct ChangedShots {
        QSet<QString> keys;
        bool unknown = true;
        std::optional<int64_t> dataVersion;   // SQLite's count of other connections' commits
        std::optional<int64_t> schemaVersion; // and of the file's schema changes
    };

    // The shots the clause picks, in allItems' order; `sqlOrdered`, when given, says whether the
    // rows' values left that order to SQL.
    QList<CameraItem> items(const QString& clause, const SQLite::Values& values, bool* sqlOrdered = nullptr) const;
    // The texts as one JSON array, the value of a statement's `json_each(?)`: one statement reads
    // the rows of many keys.
    static QString jsonList(const QStringList& texts);
    // The clause that picks the rows whose `column` is one of the keys, and its value.
    static QString keysClause(const QString& column);
    static SQLite::Values keysValue(const QSet<QString>& keys);
    // allShotInfo and allMarks read on the connection given.
    static QHash<QString, ShotInfo> allShotInfo(SQLite& sql);
    static QHash<QString, PhotoMark> allMarks(SQLite& sql);
    // Records in m_changed the keys of the shots each statement changes.
    void watchShotKeys();

    std::shared_ptr<SQLite> m_sql;
    std::shared_ptr<ChangedShots> m_changed = std::make_shared<ChangedShots>();
    std::unique_ptr<StemIndex> m_stems;
};

} // namespace kit
