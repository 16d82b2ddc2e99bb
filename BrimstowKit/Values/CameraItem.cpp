#include "BrimstowKit/Values/CameraItem.h"

#include "BrimstowKit/Values/Fnv1a64.h"
#include "BrimstowKit/Values/PathText.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kit {

CameraItem::CameraItem(QString key, bool onCard, QString camera)
    : key(std::move(key)), id(idFor(this->key)), onCard(onCard), camera(std::move(camera))
{
}

uint64_t CameraItem::idFor(QStringView key)
{
    return fnv1a64(key);
}

QList<CameraItem> CameraItem::group(const QList<ContentFile>& listing)
{
    QHash<uint64_t, std::map<Version, ContentFile>> groups;
    for (const ContentFile& file : listing) {
        if (lastPathComponent(file.path).startsWith(u'.'))
            continue;
        const auto version = versionFromFileExtension(upperExtension(file.path));
        if (!version)
            continue;
        const uint64_t groupKey = (uint64_t(file.slot) << 32) | file.contentID;
        groups[groupKey][*version] = file;
    }

    QList<CameraItem> shots;
    shots.reserve(groups.size());
    for (auto& files : groups) {
        CameraItem shot;
        shot.files = std::move(files);
        shot.onCard = true;
        shot.key = QString::number(shot.createdTime()) + QLatin1Char('-') + shot.name();
        shot.id = idFor(shot.key);
        shots.append(std::move(shot));
    }
    std::stable_sort(shots.begin(), shots.end(), shotOrder);
    return shots;
}

bool CameraItem::shotOrder(const CameraItem& a, const CameraItem& b)
{
    const uint64_t left = a.localTime();
    const uint64_t right = b.localTime();
    if (left != right)
        return left > right;
    return a.key > b.key;
}

const ContentFile* CameraItem::primaryFile() const
{
    for (Version version : {Version::still, Version::raw, Version::video}) {
        const auto found = files.find(version);
        if (found != files.end())
            return &found->second;
    }
    return nullptr;
}

QString CameraItem::name() const
{
    const ContentFile* primary = primaryFile();
    return primary ? deletingPathExtension(lastPathComponent(primary->path)) : QString();
}

std::set<Version> CameraItem::versions() const
{
    std::set<Version> present;
    for (const auto& [version, file] : files)
        present.insert(version);
    return present;
}

bool CameraItem::isVideo() const
{
    return files.count(Version::video) != 0;
}

QString CameraItem::stillFormatLabel() const
{
    const auto still = files.find(Version::still);
    if (still == files.end())
        return QStringLiteral("HEIF");
    const QString extension = upperExtension(still->second.path);
    return extension == u"HIF" || extension == u"HEIF" ? QStringLiteral("HEIF") : QStringLiteral("JPEG");
}

QList<uint64_t> CameraItem::createdTimes() const
{
    QList<uint64_t> times;
    for (const auto& [version, file] : files)
        times.append(file.created);
    return times;
}

QList<uint64_t> CameraItem::localTimes() const
{
    QList<uint64_t> times;
    for (const auto& [version, file] : files)
        times.append(file.local);
    return times;
}

uint64_t CameraItem::createdTime() const
{
    return minimumTime(createdTimes()).value_or(0);
}

uint64_t CameraItem::localTime() const
{
    // Called by the sort's comparator on every comparison: no list is built here.
    if (files.empty())
        return 0;
    uint64_t smallest = UINT64_MAX;
    for (const auto& [version, file] : files)
        smallest = std::min(smallest, file.local);
    return smallest;
}

QDateTime CameraItem::localDate() const
{
    // A time past what a date can hold (only a damaged listing has one) stays the latest one.
    const uint64_t milliseconds = std::min<uint64_t>(localTime(), uint64_t(INT64_MAX));
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), gmtTimeZone());
}

size_t qHash(const CameraItem& item, size_t seed) noexcept
{
    size_t hash = qHashMulti(seed, item.key, item.id, item.onCard, item.camera);
    for (const auto& [version, file] : item.files)
        hash = qHashMulti(hash, version, file);
    for (const auto& [version, path] : item.localPaths)
        hash = qHashMulti(hash, version, path);
    return hash;
}

std::optional<uint64_t> minimumTime(const QList<uint64_t>& times)
{
    if (times.isEmpty())
        return std::nullopt;
    return *std::min_element(times.begin(), times.end());
}

const QTimeZone& gmtTimeZone()
{
    static const QTimeZone zone = [] {
        QTimeZone gmt(QByteArrayLiteral("GMT"));
        if (!gmt.isValid())
            std::abort(); // every system knows this zone; without it no date would be right
        return gmt;
    }();
    return zone;
}

} // namespace kit
