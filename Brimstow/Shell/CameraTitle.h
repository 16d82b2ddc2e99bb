#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The toolbar's camera title over the model: the active camera's name ("No Camera" without one),
// the three connection steps with their states and the status said in words, followed live. A
// click opens the Manage sheet on its Devices tab, or closes it when it is open. Main thread only.
class CameraTitle : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(CameraTitleModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // "done", "active", "failed" or "pending" for the camera, Wi-Fi and card steps, in this order.
    Q_PROPERTY(QStringList states READ states NOTIFY changed)
    Q_PROPERTY(bool cameraPulsing READ cameraPulsing NOTIFY changed)
    Q_PROPERTY(QString wifiSymbol READ wifiSymbol NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // The words of each step, whatever its state.
    Q_PROPERTY(QStringList stepTexts READ stepTexts CONSTANT)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QString name() const;
    QStringList states() const;
    bool cameraPulsing() const;
    QString wifiSymbol() const;
    QString statusText() const;
    QStringList stepTexts() const;

    Q_INVOKABLE void click();

signals:
    void modelChanged();
    void changed();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
