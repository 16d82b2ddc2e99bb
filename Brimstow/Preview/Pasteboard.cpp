/*
 * Each copy fills a new QMimeData and hands it to the clipboard, which takes ownership, so nothing
 * here deletes it.
 */
#include "Brimstow/Preview/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace app {

void Pasteboard::copyText(const QString& text)
{
    auto* data = new QMimeData();
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void Pasteboard::copyFiles(const QStringList& files)
{
    auto* data = new QMimeData();
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    data->setUrls(urls);
    // Both formats sit on one object, because a second setMimeData() would replace the first.
    data->setText(files.join(QLatin1Char('\n')));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace app
