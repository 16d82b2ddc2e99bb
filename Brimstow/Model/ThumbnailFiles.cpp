/*
 * Derives a clip's thumbnail path by text alone, touching no disk, and logs the deletion results
 * whose outcome is kept.
 */
#include "Brimstow/Model/ThumbnailFiles.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QStringList>

namespace app {

QString clipThumbnailPath(const QString& clipPath)
{
    // Empty parts are dropped, so a leading slash is lost and the result is always relative.
    QStringList components = clipPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (components.isEmpty())
        return QStringLiteral("THMBNL/T01.JPG");
    QString stem = components.takeLast();
    // A dot at the start is part of the name, not an extension: .MP4 stays whole.
    if (const qsizetype dot = stem.lastIndexOf(QLatin1Char('.')); dot > 0)
        stem.truncate(dot);
    // A bare C0001.MP4 has no folder to drop and gives THMBNL/C0001T01.JPG.
    if (!components.isEmpty())
        components.removeLast();
    components.append(QStringLiteral("THMBNL"));
    const QString folder = components.join(QLatin1Char('/'));
    return folder + QLatin1Char('/') + stem + QStringLiteral("T01.JPG");
}

void logKeptFiles(const kit::FileJobs::Pairs& results)
{
    for (const auto& [job, outcome] : results) {
        if (outcome.kind == kit::FileOutcome::Kind::kept)
            kit::appLog(QStringLiteral("Kept ") + job.name + QLatin1Char(' ') + kit::rawValue(job.version)
                        + QStringLiteral(": ") + outcome.message);
    }
}

} // namespace app
