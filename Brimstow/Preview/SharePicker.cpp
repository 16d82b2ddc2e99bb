/*
 * Hands a list of file paths to the desktop or to the JPEG exporter. Application lookup goes from
 * the first file's MIME type to a GIO content type and is done afresh on each call, so listing
 * applications and opening with one share no state beyond the id passed between them. Launching
 * happens directly on the calling thread, while revealing and exporting are spawned as coroutines
 * that take their arguments by value. Exports carry an exporter built beforehand and need neither
 * the picker nor the model once started.
 */
#include "Brimstow/Preview/SharePicker.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Preview/JpegExport.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/FileManager.h"
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/Version.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

// GLib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <memory>
#include <utility>
#include <vector>

namespace app {

namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GAppInfo, Unref>;

// Each entry owns one reference to its application. The result is empty when GIO knows no content
// type for the MIME type.
std::vector<AppInfo> applicationsFor(const QString& file)
{
    std::vector<AppInfo> found;
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(file).name().toUtf8();
    gchar* type = g_content_type_from_mime_type(mime.constData());
    if (!type)
        return found;
    // The default application first, then the others in the desktop's order.
    if (GAppInfo* preferred = g_app_info_get_default_for_type(type, FALSE))
        found.emplace_back(preferred);
    GList* all = g_app_info_get_all_for_type(type);
    g_free(type);
    // GIO gives the caller a reference on each entry as well as the list itself, so an entry is
    // either moved into the result or released here, and g_list_free then frees only the nodes.
    // The default application is skipped when met again: with default A and the list B, A, C the
    // result is A, B, C.
    for (GList* entry = all; entry; entry = entry->next) {
        GAppInfo* info = G_APP_INFO(entry->data);
        if (!found.empty() && g_app_info_equal(info, found.front().get()))
            g_object_unref(info);
        else
            found.emplace_back(info);
    }
    g_list_free(all);
    return found;
}

QCoro::Task<> revealFiles(QPointer<AppModel> model, QStringList files)
{
    if (model)
        co_await model->fileManager().reveal(std::move(files));
}

// The worker's closure owns the exporter, the paths and the destination, so the export goes on
// unharmed if the picker is destroyed meanwhile.
QCoro::Task<> exportOffMain(JpegExport exporter, QStringList photos, QString destination, bool intoFolder)
{
    auto work = [exporter = std::move(exporter), photos = std::move(photos), destination = std::move(destination),
                 intoFolder] { SharePicker::exportAll(exporter, photos, destination, intoFolder); };
    co_await kit::offMain(std::move(work));
}

} // namespace

SharePicker::SharePicker(QObject* parent) : QObject(parent)
{
}

AppModel* SharePicker::model() const
{
    return m_model.data();
}

void SharePicker::setModel(AppModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void SharePicker::reveal(const QStringList& files)
{
    if (m_model && !files.isEmpty())
        kit::spawn(revealFiles, m_model, files);
}

void SharePicker::openWithDefaultApps(const QStringList& files)
{
    if (!m_model)
        return;
    for (const QString& file : files) {
        if (!m_model->fileManager().open(file))
            kit::appLog(QStringLiteral("Cannot open ") + QFileInfo(file).fileName()
                        + QStringLiteral(" with its default application"));
    }
}

// A mixed selection is judged by its first file alone: for a JPEG followed by a video, the
// applications offered are those for JPEG. Entries that ask not to be shown are left out.
QVariantList SharePicker::applications(const QStringList& files)
{
    QVariantList listed;
    if (files.isEmpty())
        return listed;
    for (const AppInfo& info : applicationsFor(files.first())) {
        if (!g_app_info_should_show(info.get()))
            continue;
        listed.append(QVariantMap {{QStringLiteral("id"), QString::fromUtf8(g_app_info_get_id(info.get()))},
                                   {QStringLiteral("name"), QString::fromUtf8(g_app_info_get_name(info.get()))}});
    }
    return listed;
}

void SharePicker::openWith(const QString& application, const QStringList& files)
{
    if (files.isEmpty())
        return;
    // The id is looked up among the applications for the first file, so the list should start with
    // the same file as the one given to applications().
    for (const AppInfo& info : applicationsFor(files.first())) {
        if (QString::fromUtf8(g_app_info_get_id(info.get())) != application)
            continue;
        QList<QByteArray> uris;
        for (const QString& file : files)
            uris.append(QUrl::fromLocalFile(file).toEncoded());
        GList* list = nullptr;
        for (const QByteArray& uri : uris)
            list = g_list_append(list, const_cast<char*>(uri.constData()));
        GError* error = nullptr;
        if (!g_app_info_launch_uris(info.get(), list, nullptr, &error)) {
            kit::appLog(QStringLiteral("Cannot open files in ") + application + QStringLiteral(": ")
                        + QString::fromUtf8(error ? error->message : "unknown error"));
            g_clear_error(&error);
        }
        g_list_free(list);
        // One launch receives all the files, and the first match ends the search even if it
        // failed; the message below is therefore only for an id that matched nothing.
        return;
    }
    kit::appLog(QStringLiteral("Cannot open files in ") + application + QStringLiteral(": no such application"));
}

QStringList SharePicker::photos(const QStringList& files)
{
    QStringList found;
    for (const QString& file : files) {
        // An empty optional equals neither version, so a file with an unrecognised extension is
        // dropped.
        const std::optional<kit::Version> version = kit::versionFromFileExtension(kit::upperExtension(file));
        if (version == kit::Version::raw || version == kit::Version::still)
            found.append(file);
    }
    return found;
}

QString SharePicker::jpegName(const QString& file)
{
    // Only the last suffix is replaced: "a.b.png" becomes "a.b.jpg".
    return QFileInfo(file).completeBaseName() + QStringLiteral(".jpg");
}

void SharePicker::exportAll(const JpegExport& exporter, const QStringList& photos, const QString& destination,
                            bool intoFolder)
{
    // The try block sits inside the loop so that a kit::Error costs only the photo that raised it.
    // Without intoFolder every photo would go to the same destination file, so that form is meant
    // for a list of one.
    for (const QString& photo : photos) {
        try {
            if (intoFolder)
                exporter.exportInto(photo, destination);
            else
                exporter.exportTo(photo, destination);
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot export ") + QFileInfo(photo).fileName() + QStringLiteral(": ")
                        + error.message());
        }
    }
}

void SharePicker::exportJpeg(const QString& photo, const QUrl& destination)
{
    // A destination that is not a local file is ignored without a message. The vault folders are
    // read from the model here, before the work leaves this thread.
    if (m_model && destination.isLocalFile())
        kit::spawn(exportOffMain, JpegExport(m_model->vaultFolders()), QStringList(photo), destination.toLocalFile(),
                   false);
}

void SharePicker::exportJpegInto(const QStringList& photos, const QUrl& folder)
{
    if (m_model && folder.isLocalFile())
        kit::spawn(exportOffMain, JpegExport(m_model->vaultFolders()), photos, folder.toLocalFile(), true);
}

} // namespace app
