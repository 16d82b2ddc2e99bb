#pragma once

#include "BrimstowKit/Storage/AppDatabase.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace kit {

// The pending uploads of a vault on a share that could not be placed, so that the upload rounds
// leave them alone until the user asks for their shots again. In memory only.
class UploadFailures {
public:
    // Records the upload's path with its shot's key, replacing an entry of the same path.
    void record(const AppDatabase::Upload& upload) { m_paths.insert(upload.path, upload.key); }
    bool contains(const QString& path) const { return m_paths.contains(path); }
    // Removes every entry of the shots; true when it removed one.
    bool clear(const QSet<QString>& keys);
    // The uploads whose path has no entry (compared exactly), in their order.
    QList<AppDatabase::Upload> remaining(const QList<AppDatabase::Upload>& uploads) const;

    // Path → shot key.
    const QHash<QString, QString>& paths() const noexcept { return m_paths; }

    bool operator==(const UploadFailures&) const = default;

private:
    QHash<QString, QString> m_paths;
};

} // namespace kit
