#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// What can be done with the selected shots, for the selection's menus and the toolbar: each
// enabled state is a query of the model, each action one model call over the selection as it is
// when the action runs. Main thread only.
class SelectionCommands : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(SelectionCommandsModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // "JPEG/HEIF", the still versions' name in the sync titles.
    Q_PROPERTY(QString stillLabel READ stillLabel CONSTANT)
    Q_PROPERTY(bool canSyncBoth READ canSyncBoth NOTIFY changed)
    Q_PROPERTY(bool canSyncRaw READ canSyncRaw NOTIFY changed)
    Q_PROPERTY(bool canSyncStill READ canSyncStill NOTIFY changed)
    Q_PROPERTY(bool queued READ queued NOTIFY changed)
    Q_PROPERTY(bool hasLocalFiles READ hasLocalFiles NOTIFY changed)
    // A selection and a vault this computer may change.
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    Q_PROPERTY(bool canRemoveLocalFiles READ canRemoveLocalFiles NOTIFY changed)
    // While shareFiles gathers the files, until filesReady.
    Q_PROPERTY(bool fetching READ fetching NOTIFY fetchingChanged)

public:
    // The order of kit::SyncFormat, upper-case as QML reads enumerators.
    enum class Format { Raw, Both, Still };
    Q_ENUM(Format)

    AppModel* model() const;
    void setModel(AppModel* model);
    int count() const;
    QString stillLabel() const;
    bool canSyncBoth() const;
    bool canSyncRaw() const;
    bool canSyncStill() const;
    bool queued() const;
    bool hasLocalFiles() const;
    bool canDelete() const;
    bool canRemoveLocalFiles() const;
    bool fetching() const;

    Q_INVOKABLE void sync(int format);
    Q_INVOKABLE void stopSyncing();
    Q_INVOKABLE void reveal();
    // Gathers the selection's files for the share menu (fetching those of a vault on a share
    // into this computer's cache); `filesReady` gives their paths. Ignored while fetching.
    Q_INVOKABLE void shareFiles();
    // Asks for the confirmation of deleting the selection from the library.
    Q_INVOKABLE void askDeletion();
    // Removes the selection's local files; the model asks first when some shots are no longer on
    // the camera.
    Q_INVOKABLE void removeLocalFiles();

signals:
    void modelChanged();
    void changed();
    void filesReady(const QStringList& files);
    void fetchingChanged();

private:
    static QCoro::Task<> gatherFiles(QPointer<SelectionCommands> self);
    void setFetching(bool fetching);

    QPointer<AppModel> m_model;
    bool m_fetching = false;
};

} // namespace app
