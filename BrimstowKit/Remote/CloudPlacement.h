#pragma once

#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QList>
#include <QString>

namespace kit {

// Placing this computer's cached downloads on a vault share.
class CloudPlacement {
public:
    // The records that claim the stem on the share: the library's vault files at the stem, then
    // every pending upload at it as a record of its own shot with an exact, zero capture time.
    // Throws what the library lookup throws.
    static QList<LibraryDatabase::StemRecord> stemRecords(const QString& stem, const LibraryDatabase& library,
                                                          const QList<AppDatabase::Upload>& uploads);
};

} // namespace kit
