/*
 * Clearing matches the shot keys held as the map's values, while the uploads still to be tried are
 * picked by its paths.
 */
#include "BrimstowKit/Remote/UploadFailures.h"

namespace kit {

bool UploadFailures::clear(const QSet<QString>& keys)
{
    return m_paths.removeIf([&keys](const auto& entry) { return keys.contains(entry.value()); }) > 0;
}

QList<AppDatabase::Upload> UploadFailures::remaining(const QList<AppDatabase::Upload>& uploads) const
{
    QList<AppDatabase::Upload> left;
    for (const AppDatabase::Upload& upload : uploads)
        if (!m_paths.contains(upload.path))
            left.append(upload);
    return left;
}

} // namespace kit
