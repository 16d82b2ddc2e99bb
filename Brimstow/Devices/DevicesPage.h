#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The Devices page over the model: the paired cameras in the list's order, the advice of the
// switch for the camera's own Wi-Fi, and the automatic request of the Wi-Fi approval whenever the
// model's allowHotspot turns on while the page is the sheet's chosen one (from its switch or from
// anywhere else); the page's appearing with it already on asks nothing. Main thread only.
class DevicesPage : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(DevicesPageModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The paired cameras' identifiers as text, in the camera list's order.
    Q_PROPERTY(QStringList cameras READ cameras NOTIFY camerasChanged)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QStringList cameras() const;
    // The tooltip of "Use the Camera's Own Wi-Fi", from this computer's routes at each call.
    Q_INVOKABLE static QString hotspotAdvice();

signals:
    void modelChanged();
    void camerasChanged();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
