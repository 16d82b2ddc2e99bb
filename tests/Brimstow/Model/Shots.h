#pragma once

// Shots for the model's tests: a key, a local capture time, and the camera files by version.

#include "BrimstowKit/Values/CameraItem.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace modeltest {

// Milliseconds of a camera wall-clock reading, taken as GMT.
inline uint64_t wallClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return uint64_t(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toMSecsSinceEpoch());
}

inline QDateTime gmtDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), kit::gmtTimeZone());
}

struct File {
    kit::Version version;
    const char* path;
    uint64_t size = 1000;
};

inline kit::CameraItem shot(const QString& key, uint64_t local, std::initializer_list<File> files,
                            const QString& camera = QStringLiteral("cam"))
{
    kit::CameraItem item(key, true, camera);
    for (const File& file : files) {
        kit::ContentFile content;
        content.path = QString::fromLatin1(file.path);
        content.size = file.size;
        content.local = local;
        content.created = local;
        item.files.emplace(file.version, content);
    }
    return item;
}

inline kit::CameraItem still(const QString& key, uint64_t local)
{
    return shot(key, local, {{kit::Version::still, "DSC.JPG"}});
}

} // namespace modeltest
