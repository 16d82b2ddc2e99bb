#pragma once

#include "BrimstowKit/Async/Cancellation.h"

#include <QColor>
#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace app {

class AppModel;

// The thumbnail of one shot of the library, loaded through the shared thumbnail cache at 400
// pixels whatever the item's size, and drawn filling the item (the caller clips what overflows);
// a faint fill stands in until a picture is there. A new shot id starts a new load and cancels the
// one before; the picture shown stays until the new load ends, and a load that stops early (the
// shot is not in the library, it has no file to make a thumbnail from) leaves it as it was, while
// a load that ends without a picture shows the fill again. Main thread only.
class PreviewThumb : public QQuickPaintedItem {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_ELEMENT

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The shot's id as decimal text, as the views hold ids.
    Q_PROPERTY(QString shot READ shot WRITE setShot NOTIFY shotChanged)
    // A picture is shown.
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    // What stands in while there is no picture: the quaternary fill, the text colour faint.
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY fillChanged)

public:
    static constexpr int pixels = 400;

    explicit PreviewThumb(QQuickItem* parent = nullptr);
    ~PreviewThumb() override;

    AppModel* model() const;
    void setModel(AppModel* model);
    QString shot() const { return m_shot; }
    void setShot(const QString& shot);
    bool hasPicture() const { return !m_image.isNull(); }
    QColor fill() const { return m_fill; }
    void setFill(const QColor& fill);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void shotChanged();
    void pictureChanged();
    void fillChanged();

private:
    void load();
    static QCoro::Task<> loadTask(QPointer<PreviewThumb> self, uint64_t id, kit::CancellationToken token);

    QPointer<AppModel> m_model;
    QString m_shot;
    QImage m_image;
    QColor m_fill = QColor(0, 0, 0, 26);
    std::unique_ptr<kit::CancellationSource> m_load;
};

} // namespace app
