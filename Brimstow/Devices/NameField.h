#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The editable name of one paired camera over the model: its nickname, the default name shown
// while the field is empty (the catalogue's name of the camera's model, else the name it
// advertised), and the commit rule. A commit renames the camera only when the user edited the
// text since the field appeared or since its last commit, and hands the model the trimmed text,
// so that focus moving away from an untouched field, or a second commit of the same edit, changes
// nothing. Main thread only.
class NameField : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(NameFieldModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The camera's identifier as text.
    Q_PROPERTY(QString camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY recordChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY recordChanged)
    // The user changed the text since the field appeared or since its last commit: until then the
    // field shows the nickname as it changes.
    Q_PROPERTY(bool edited READ edited NOTIFY editedChanged)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QString camera() const { return m_camera; }
    void setCamera(const QString& camera);
    QString nickname() const;
    QString placeholder() const;

    bool edited() const { return m_edited; }

    // The user changed the text.
    Q_INVOKABLE void edit();
    // Commits the text when it was edited since the last commit and the camera is still paired;
    // true when the camera was renamed.
    Q_INVOKABLE bool commit(const QString& draft);

signals:
    void modelChanged();
    void cameraChanged();
    void recordChanged();
    void editedChanged();

private:
    void setEdited(bool edited);

    QPointer<AppModel> m_model;
    QString m_camera;
    bool m_edited = false;
};

} // namespace app
