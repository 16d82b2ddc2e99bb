#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// What the chooser of a vault folder on this computer needs of the model: the folder of the vault
// in use (none for no vault or a vault on a share), where the vault lives, and making a folder the
// vault. Main thread only.
class VaultFolderChoice : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_ELEMENT

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The canonical path of the vault folder in use; empty when there is none.
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QString current() const;

    // "Use as Vault": the folder becomes the vault (AppModel::useVaultFolder).
    Q_INVOKABLE void use(const QString& folder);

signals:
    void modelChanged();
    void currentChanged();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
