#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// When the main window's toolbar and its background are shown. The toolbar is hidden while a
// preview is open, and back while the preview closes. Its background is the bar's own on the map
// page; on the vault page it is hidden while the grid rests at its top, so that the toolbar sits
// on the grid's first row. Main thread only.
class WindowToolbar : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(WindowToolbarModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool showsBackground READ showsBackground NOTIFY changed)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    bool shown() const;
    bool showsBackground() const;

signals:
    void modelChanged();
    void changed();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
