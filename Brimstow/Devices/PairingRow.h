#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The pairing row of the Devices page over the model: the step of the pairing in progress, the
// name or failure it carries, whether a pairing may start (only with a vault in use), and the
// words its buttons post to the pairing run. A start without a vault posts nothing: the run never
// pairs a camera that has nowhere to put its shots. Main thread only.
class PairingRow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(PairingRowModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // Step values; None while no pairing runs.
    Q_PROPERTY(int step READ step NOTIFY changed)
    // The found camera's display name (the catalogue's, else the advertised name), the failure's
    // message, or the old pairing's help text naming the camera; empty in the other steps.
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)

public:
    // Upper-case, as QML reads enumerators; after None, the order of PairingStep::Kind.
    enum class Step { None, Searching, Confirming, Found, Failed, StaleBond };
    Q_ENUM(Step)

    AppModel* model() const;
    void setModel(AppModel* model);
    int step() const;
    QString detail() const;
    bool canStart() const;

    // "Pair New Camera…" and "Try Again": only with a vault.
    Q_INVOKABLE void start();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    // The Bluetooth page of the desktop's settings; when this computer has none that opens it, the
    // window's alert says so.
    Q_INVOKABLE void openBluetoothSettings();

signals:
    void modelChanged();
    void changed();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
