#pragma once

#include "Brimstow/Preview/ZoomGeometry.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace app {

class AppModel;

// The zoom of the photo on screen, behind the preview's zoom view: where the picture lies in the
// view at which magnification, changed by the view's gestures and by the model's zoom commands
// (the model's PreviewZoom points here while the view exists). Reports the relative zoom after
// every change through `zoomed`; callers accept the same value more than once. Main thread only.
class PhotoZoom : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(PhotoZoomModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY changed)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY changed)
    // The picture's top left and size in view coordinates.
    Q_PROPERTY(double x READ x NOTIFY changed)
    Q_PROPERTY(double y READ y NOTIFY changed)
    Q_PROPERTY(double width READ width NOTIFY changed)
    Q_PROPERTY(double height READ height NOTIFY changed)
    Q_PROPERTY(double magnification READ magnification NOTIFY changed)
    Q_PROPERTY(double fitMagnification READ fitMagnification NOTIFY changed)
    Q_PROPERTY(double relativeZoom READ relativeZoom NOTIFY changed)
    Q_PROPERTY(bool zoomedIn READ zoomedIn NOTIFY changed)

public:
    explicit PhotoZoom(QObject* parent = nullptr);
    ~PhotoZoom() override;

    AppModel* model() const;
    void setModel(AppModel* model);
    double viewWidth() const { return m_geometry.view().width(); }
    void setViewWidth(double width);
    double viewHeight() const { return m_geometry.view().height(); }
    void setViewHeight(double height);
    double x() const { return m_geometry.position().x(); }
    double y() const { return m_geometry.position().y(); }
    double width() const { return m_geometry.picture().width() * m_geometry.magnification(); }
    double height() const { return m_geometry.picture().height() * m_geometry.magnification(); }
    double magnification() const { return m_geometry.magnification(); }
    double fitMagnification() const { return m_geometry.fit(); }
    double relativeZoom() const { return m_geometry.relativeZoom(); }
    bool zoomedIn() const { return m_geometry.zoomedIn(); }
    const ZoomGeometry& geometry() const { return m_geometry; }

    // A new picture of `photo` (a shot id as text): of the photo shown, the zoom stays.
    Q_INVOKABLE void show(const QImage& picture, const QString& photo);
    // The gestures, at view points.
    Q_INVOKABLE void doubleClick(double x, double y);
    Q_INVOKABLE void wheel(double delta, bool precise, double x, double y);
    Q_INVOKABLE void pinch(double factor, double x, double y);
    Q_INVOKABLE void pan(double dx, double dy);
    // The zoom commands: a factor about the middle of the view, and back to the fit.
    Q_INVOKABLE void zoom(double factor);
    Q_INVOKABLE void fit();

signals:
    void modelChanged();
    void changed();
    void zoomed(double relative);

private:
    class Commands;

    void report();

    QPointer<AppModel> m_model;
    ZoomGeometry m_geometry;
    QString m_photo;
    std::shared_ptr<Commands> m_commands;
};

} // namespace app
