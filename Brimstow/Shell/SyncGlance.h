#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace app {

class AppModel;

// What the application is moving, in the smallest space, for the camera title's status row: the
// downloads from the camera (a ring of the bytes done and the shots left), else an upload to a
// vault on a share (a ring and the files still to upload), else work on the vault (a turning
// symbol), else nothing. Counts never wrap: a done count above its total gives none left and a
// full ring. Main thread only.
class SyncGlance : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(SyncGlanceModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    // The part done, 0 to 1.
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    // The arc is drawn in the glance colour (a download runs and downloads are not paused, or an
    // upload), else in the secondary colour.
    Q_PROPERTY(bool active READ active NOTIFY changed)
    // The shots or files still to move.
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY changed)

public:
    enum class Kind { Nothing, Downloads, Uploads, Work };
    Q_ENUM(Kind)

    AppModel* model() const;
    void setModel(AppModel* model);
    Kind kind() const;
    double fraction() const;
    bool active() const;
    int count() const;
    QString toolTip() const;

    // done ÷ total clamped to 0 … 1, and 0 for no total.
    static double fractionOf(int64_t done, int64_t total);
    // total − done, never below 0 and clamped to an int.
    static int leftOf(int64_t done, int64_t total);

signals:
    void modelChanged();
    void changed();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
