/*
 * Joins two sources of claims on a stem, library rows first and uploads after them, without
 * removing duplicates between the two.
 */
#include "BrimstowKit/Remote/CloudPlacement.h"

#include "BrimstowKit/Values/PathText.h"

namespace kit {

QList<LibraryDatabase::StemRecord> CloudPlacement::stemRecords(const QString& stem, const LibraryDatabase& library,
                                                               const QList<AppDatabase::Upload>& uploads)
{
    QList<LibraryDatabase::StemRecord> records = library.stemRecords(stem);
    // Only the upload's path is upper-cased, so `stem` must already be: "A/IMG_1" matches an
    // upload "a/img_1.jpg", "a/img_1" matches none.
    for (const AppDatabase::Upload& upload : uploads)
        if (deletingPathExtension(upload.path).toUpper() == stem)
            records.append(
                LibraryDatabase::StemRecord {upload.key, upload.path, upload.version, upload.size, false, 1, 0, 0});
    return records;
}

} // namespace kit
