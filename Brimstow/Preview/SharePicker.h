#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;
class JpegExport;

// The share menu's own actions on a list of files (absolute paths): show them in the file
// manager, open them with an application that the desktop's MIME associations
// offer for them or each with its default one, and export the photos among them as JPEG files.
// Applications are started by their desktop entries with the files as URIs in an argument vector,
// never through a shell. Failures are logged, never shown. Main thread only; the exports run off
// it.
class SharePicker : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(SharePickerModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit SharePicker(QObject* parent = nullptr);

    AppModel* model() const;
    void setModel(AppModel* model);

    Q_INVOKABLE void reveal(const QStringList& files);
    Q_INVOKABLE void openWithDefaultApps(const QStringList& files);
    // The applications the desktop associates with the first file's type, by name: each
    // {id: desktop entry id, name: its name}, the default one first.
    Q_INVOKABLE static QVariantList applications(const QStringList& files);
    Q_INVOKABLE static void openWith(const QString& application, const QStringList& files);
    // The files that are photos by their names; an export reads only those whose first bytes
    // are of a photo kind.
    Q_INVOKABLE static QStringList photos(const QStringList& files);
    // The file name an export of the file suggests: its stem and ".jpg".
    Q_INVOKABLE static QString jpegName(const QString& file);
    // Exports the photo as the file `destination`, or each photo into the folder `folder` (file
    // URLs, as the file dialogs give them).
    Q_INVOKABLE void exportJpeg(const QString& photo, const QUrl& destination);
    Q_INVOKABLE void exportJpegInto(const QStringList& photos, const QUrl& folder);

    // Exports each photo as `destination` or into the folder `destination`, going on after a
    // photo that fails, which is logged. Blocking.
    static void exportAll(const JpegExport& exporter, const QStringList& photos, const QString& destination,
                          bool intoFolder);

signals:
    void modelChanged();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
