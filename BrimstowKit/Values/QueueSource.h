#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace kit {

// How a shot joined the download queue. The raw texts are stored in the app database's queue.
enum class QueueSource { now, manual, automatic, backup };

inline constexpr std::array<QueueSource, 4> allQueueSources {QueueSource::now, QueueSource::manual,
                                                             QueueSource::automatic, QueueSource::backup};

inline QString rawValue(QueueSource source)
{
    switch (source) {
    case QueueSource::now:
        return QStringLiteral("now");
    case QueueSource::manual:
        return QStringLiteral("manual");
    case QueueSource::automatic:
        return QStringLiteral("auto");
    case QueueSource::backup:
        return QStringLiteral("backup");
    }
    return {};
}

// Exactly one of the four raw texts; anything else gives none.
inline std::optional<QueueSource> queueSourceFromRaw(QStringView text)
{
    for (QueueSource source : allQueueSources) {
        if (text == rawValue(source))
            return source;
    }
    return std::nullopt;
}

// The rank the download chooser gives a full-file download of this source.
inline int rank(QueueSource source)
{
    switch (source) {
    case QueueSource::now:
        return 2;
    case QueueSource::manual:
        return 3;
    case QueueSource::automatic:
    case QueueSource::backup:
        return 4;
    }
    return 4;
}

inline size_t qHash(QueueSource source, size_t seed = 0) noexcept
{
    return qHash(rawValue(source), seed);
}

} // namespace kit
