#pragma once

#include "BrimstowKit/Shots/PlaceRule.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/Version.h"

#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace kit {

// Recording a camera's card listing into a library index: which key each listed shot is kept
// under, which imported shot (a file found in the vault without a card record) it supersedes or
// takes back, and which vault files must have their capture times read before that can be
// decided. The matching follows the placement rules; every statement is the index's own
// (LibraryDatabaseListing.cpp).
class CardListing {
public:
    // Vault paths that shots claim before the index records them: key → version → path.
    using Claims = std::map<QString, std::map<Version, QString>>;
    // An imported shot's vault file that a listed version would take back.
    struct TakeBackCandidate {
        QString key;
        QString path;
        Version version = Version::raw;
        PlaceRule::Action action = PlaceRule::Action::skip;
        std::map<Version, QString> paths; // every vault file of the imported shot

        friend bool operator==(const TakeBackCandidate&, const TakeBackCandidate&) = default;
    };
    // The key a listed shot is recorded under, and the key it supersedes.
    struct KeyChoice {
        QString key;
        std::optional<QString> superseded;

        friend bool operator==(const KeyChoice&, const KeyChoice&) = default;
    };
    // A vault file whose capture time is to be read.
    using TimeCandidate = LibraryDatabase::VersionedPath;

    explicit CardListing(LibraryDatabase& index);

    // Records a camera's whole card listing in one transaction; returns old key → new key for
    // every shot merged or taken back.
    std::map<QString, QString> recordListing(const QList<ContentFile>& listing, const QString& camera,
                                             const std::optional<QString>& folder, const Claims& claims);
    KeyChoice chooseKey(const CameraItem& shot, const QString& camera, const std::optional<QString>& folder,
                        const Claims& claims) const;
    // The one imported shot other than `key` (the key the shot is recorded under) that the
    // shot's files match.
    std::optional<QString> importedMatch(const CameraItem& shot, const QString& key, const QString& camera,
                                         const std::optional<QString>& folder) const;
    // An imported shot's files that may be the camera file expected at `expectedPath`.
    QList<LibraryDatabase::StemRecord> importedCandidates(const QString& expectedPath, const ContentFile& file,
                                                          Version version, const QString& camera) const;
    static bool acceptsImported(const LibraryDatabase::StemRecord& candidate, const ContentFile& file);
    // The vault path each camera file of the shot is expected at; files whose camera path is
    // refused are left out.
    static std::map<Version, QString> expectedPaths(const CameraItem& shot, const std::optional<QString>& folder);
    QList<TakeBackCandidate> takeBackCandidates(const CameraItem& shot, const QString& key, const QString& camera,
                                                const std::optional<QString>& folder,
                                                const std::map<Version, QString>& claims) const;
    // Moves the vault files of an imported shot to another shot; throws ProtocolError when the
    // imported shot no longer holds exactly these paths.
    void takeBack(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths);
    // The key of the same shot listed by another camera: the key, "~" and the camera key's last
    // 8 characters.
    static QString cameraQualifiedKey(const QString& key, const QString& camera);

    // The vault files whose time must be read before the listing can be matched.
    QList<TimeCandidate> timeReadCandidates(const QList<ContentFile>& listing, const QString& camera,
                                            const std::optional<QString>& folder, const Claims& claims) const;
    // Imported shots with unread times holding a file at the stem path or a numbered form of it.
    QList<TimeCandidate> inexactAtStem(const QString& stemPath, const QString& camera) const;

private:
    LibraryDatabase& m_index;
};

} // namespace kit
