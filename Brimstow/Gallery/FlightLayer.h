#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The fly-in of a thumbnail between its tile and the preview, behind FlightView.qml: the model's
// flight as the view draws it (its serial, picture and the rectangles it flies between, in the
// window's coordinates), the window's size handed to the model for the flights it starts, and
// the landing that clears the flight. Main thread only.
class FlightLayer : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(FlightModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The size of the window's content that the flights fly over, and where it lies in the scene.
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(QPointF windowOrigin READ windowOrigin WRITE setWindowOrigin NOTIFY windowSizeChanged)
    // The flight in the air or landed; serial -1 while none is shown.
    Q_PROPERTY(int serial READ serial NOTIFY flightChanged)
    Q_PROPERTY(QImage image READ image NOTIFY flightChanged)
    Q_PROPERTY(QRectF from READ from NOTIFY flightChanged)
    Q_PROPERTY(QRectF to READ to NOTIFY flightChanged)

public:
    explicit FlightLayer(QObject* parent = nullptr);

    AppModel* model() const;
    void setModel(AppModel* model);
    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    QPointF windowOrigin() const { return m_windowOrigin; }
    void setWindowOrigin(QPointF origin);
    int serial() const;
    QImage image() const;
    QRectF from() const;
    QRectF to() const;

    // Where the picture lies inside a clip rectangle: scaled to fill it, cut about its centre.
    Q_INVOKABLE QRectF pictureFrame(QRectF clip) const;
    static QRectF pictureFrame(QSize picture, QRectF clip);
    // The flight of this serial has landed: the model's flight goes, unless it is another one.
    Q_INVOKABLE void landed(int serial);

signals:
    void modelChanged();
    void windowSizeChanged();
    void flightChanged();

private:
    QPointer<AppModel> m_model;
    QSizeF m_windowSize;
    QPointF m_windowOrigin;
};

} // namespace app
