#pragma once

// A folder vault that already holds photos, made for the brimstow program before it starts in a
// fresh home (AppWindow): real JPEGs in the vault folder beside the vault's manifest, and the app
// database pointing at the folder. The program opens the vault as at any later start; its check
// of the vault finds the photos and adds them to the index, and it makes their thumbnails.

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

namespace testsupport {

struct PhotoVault {
    // The vault folder and the photos' absolute paths, oldest first.
    QString folder;
    QStringList photos;

    // The colour photo n (from 0) is filled with: a hue of its own, far from the red of a
    // destructive menu entry.
    static QColor colourOf(int n) { return QColor::fromHsv((60 + n * 67) % 360, 150, 200); }

    // Makes the vault at `folder` with `count` photos of `size`, each of its own colour with a
    // grid drawn over it (so that a sharp picture differs from a thumbnail scaled up), written a
    // minute apart on 1 May 2024, the oldest first; `support` is the program's data folder
    // (AppWindow::support()). A photo that cannot be written leaves the vault without photos.
    static PhotoVault make(const QString& folder, const QString& support, int count, QSize size = QSize(1600, 1200))
    {
        const QDateTime first(QDate(2024, 5, 1), QTime(12, 0));
        QList<QDateTime> times;
        for (int n = 0; n < count; ++n)
            times.append(first.addSecs(60 * n));
        return make(folder, support, times, size);
    }

    // The same with one photo written at each of `times`, in that order: the shots' days are
    // those of the times.
    static PhotoVault make(const QString& folder, const QString& support, const QList<QDateTime>& times,
                           QSize size = QSize(1600, 1200))
    {
        const kit::BlockingAllowed making;
        PhotoVault vault {QDir::cleanPath(folder), {}};
        QDir().mkpath(vault.folder);
        kit::Vault::writeManifest({}, vault.folder);
        for (int n = 0; n < times.size(); ++n) {
            const QString relative = QStringLiteral("Imported/DSC%1.JPG").arg(n + 1, 5, 10, QLatin1Char('0'));
            const QString path = vault.folder + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(colourOf(n));
            QPainter painter(&picture);
            painter.setPen(QPen(Qt::white, 2));
            for (int x = 0; x < size.width(); x += 16)
                painter.drawLine(x, 0, x, size.height());
            for (int y = 0; y < size.height(); y += 16)
                painter.drawLine(0, y, size.width(), y);
            painter.end();
            QFile written(path);
            if (!picture.save(path, "JPEG", 90) || !written.open(QIODevice::ReadWrite)
                || !written.setFileTime(times.at(n), QFileDevice::FileModificationTime))
                return {};
            vault.photos.append(path);
        }
        kit::openAppDatabase(support + QStringLiteral("/app.sqlite"))
            ->saveVault(kit::AppDatabase::Folder {vault.folder, {}, {}});
        return vault;
    }
};

} // namespace testsupport
