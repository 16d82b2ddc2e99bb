#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The network setup of the camera in setup, over the model: its step, the networks the camera
// scanned in display order with their bars, band and lock, the row open for a password, the join
// in progress, the last failed join and why; and what the list's rows do: open a row (the model's
// updateNetworkSetup), join (the setup runner), scan again. Nothing while no setup runs. Main
// thread only.
class NetworkSetupList : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(NetworkSetupModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // Step values.
    Q_PROPERTY(int step READ step NOTIFY changed)
    // The network joined, being joined or not found on; empty in the other steps.
    Q_PROPERTY(QString network READ network NOTIFY changed)
    // The SSID whose password row is open, the empty text for the row of a typed name; editingSet
    // is false while no row is open.
    Q_PROPERTY(bool editingSet READ editingSet NOTIFY changed)
    Q_PROPERTY(QString editing READ editing NOTIFY changed)
    // One map per network, in display order: ssid, bars (1 to 4), fiveGHz, secured.
    Q_PROPERTY(QVariantList networks READ networks NOTIFY changed)
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    // The network of the last failed join, when there is one, and why (Failure values).
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString failed READ failed NOTIFY changed)
    Q_PROPERTY(int failure READ failure NOTIFY changed)

public:
    // Upper-case, as QML reads enumerators, and named apart from Failure's (QML looks enumerators
    // up by the type alone); the order of NetworkSetup::Step::Kind.
    enum class Step { Networks, Joining, Remote, WaitingForCamera, NotFoundOnNetwork };
    Q_ENUM(Step)
    // None, then the order of NetworkSetup::Failure.
    enum class Failure { None, WrongPassword, NotFound, Other };
    Q_ENUM(Failure)

    AppModel* model() const;
    void setModel(AppModel* model);
    bool running() const;
    int step() const;
    QString network() const;
    bool editingSet() const;
    QString editing() const;
    QVariantList networks() const;
    bool scanning() const;
    bool hasFailed() const;
    QString failed() const;
    int failure() const;

    // The text of a failure: the failure glyph's tooltip and accessible name.
    Q_INVOKABLE static QString failureText(int failure);
    // A name typed for a network: spaces and tabs removed at both ends, line breaks kept.
    Q_INVOKABLE static QString typedName(const QString& name);

    // Opens the password row of the network (the empty text: the typed-name row).
    Q_INVOKABLE void edit(const QString& ssid);
    // Closes the open row.
    Q_INVOKABLE void close();
    // Joins the network with the password as typed; nothing for an empty name or password.
    Q_INVOKABLE void join(const QString& ssid, const QString& password);
    Q_INVOKABLE void scanAgain();

signals:
    void modelChanged();
    void changed();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
