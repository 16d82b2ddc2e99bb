#pragma once

#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/SharedMap.h"
#include "BrimstowKit/Values/Version.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace kit {

// One shot: the picture or clip the camera took at one moment, held as up to one file per
// version. Its identity is `id`, the FNV-1a 64 hash of `key`. Copies share the files and paths
// until one changes them, so a copy of a shot costs reference counts only.
struct CameraItem {
    QString key;
    uint64_t id = 0;
    SharedMap<Version, ContentFile> files;
    bool onCard = false;
    SharedMap<Version, QString> localPaths; // vault-relative paths of the versions the vault holds
    QString camera;                         // empty for a shot made by grouping a listing

    CameraItem() = default;
    CameraItem(QString key, bool onCard, QString camera);

    // A card listing (in listing order) as shots, newest first: one shot per pair of slot and
    // content id; hidden files and files of no known version are left out.
    static QList<CameraItem> group(const QList<ContentFile>& listing);

    // The id a shot with this key has.
    static uint64_t idFor(QStringView key);

    // The gallery's order: greater localTime first, then greater key as text.
    static bool shotOrder(const CameraItem& a, const CameraItem& b);

    // The still file, else the raw, else the video; none for a shot without files.
    const ContentFile* primaryFile() const;
    // The primary file's name without its extension; empty without files.
    QString name() const;
    std::set<Version> versions() const;
    bool isVideo() const;
    // "HEIF" or "JPEG" by the still file's extension; "HEIF" without a still.
    QString stillFormatLabel() const;
    QList<uint64_t> createdTimes() const;
    QList<uint64_t> localTimes() const;
    // The smallest time of the shot's files; 0 without files.
    uint64_t createdTime() const;
    uint64_t localTime() const;
    // localTime as a date, meant to be read in gmtTimeZone().
    QDateTime localDate() const;

    friend bool operator==(const CameraItem&, const CameraItem&) = default;
};

size_t qHash(const CameraItem& item, size_t seed = 0) noexcept;

std::optional<uint64_t> minimumTime(const QList<uint64_t>& times);

// The one zone "GMT" in which cameras' wall-clock times become dates, days and shown times.
const QTimeZone& gmtTimeZone();

} // namespace kit
