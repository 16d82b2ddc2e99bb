/*
 * Loads a shot's picture in a coroutine and paints it scaled to cover the item. A change of model
 * or shot goes through load, which cancels the load under way and spawns loadTask; that stores the
 * image and asks for a repaint. The task holds the item only weakly.
 */
#include "Brimstow/Gallery/PreviewThumb.h"

#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/Spawn.h"

#include <QPainter>

namespace app {

PreviewThumb::PreviewThumb(QQuickItem* parent) : QQuickPaintedItem(parent)
{
}

PreviewThumb::~PreviewThumb()
{
    if (m_load)
        m_load->cancel();
}

AppModel* PreviewThumb::model() const
{
    return m_model;
}

void PreviewThumb::setModel(AppModel* model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit modelChanged();
    load();
}

void PreviewThumb::setShot(const QString& shot)
{
    if (shot == m_shot)
        return;
    m_shot = shot;
    emit shotChanged();
    load();
}

void PreviewThumb::setFill(const QColor& fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    emit fillChanged();
    update();
}

void PreviewThumb::load()
{
    // Cancelled before the checks below, so that text that is not a number also stops the old
    // load, though it starts none.
    if (m_load)
        m_load->cancel();
    bool read = false;
    const uint64_t id = m_shot.toULongLong(&read);
    if (!m_model || !read)
        return;
    m_load = std::make_unique<kit::CancellationSource>();
    kit::spawn(&PreviewThumb::loadTask, QPointer(this), id, m_load->token());
}

QCoro::Task<> PreviewThumb::loadTask(QPointer<PreviewThumb> self, uint64_t id, kit::CancellationToken token)
{
    if (!self || !self->m_model || token.isCancelled())
        co_return;
    const AppModel& model = *self->m_model;
    if (!model.state().byID.contains(id))
        co_return;
    // A copy, as the model's state may change while the task waits.
    const kit::CameraItem item = model.state().byID.value(id);
    const std::optional<QString> path = self->m_model->thumbnailSourceURL(item);
    if (!path)
        co_return;
    QImage image = co_await ThumbnailCache::shared().image(item, *path, pixels, token);
    // During the wait the item may have gone or a newer load begun, whose picture this older one
    // must not replace.
    if (!self || token.isCancelled())
        co_return;
    self->m_image = std::move(image);
    emit self->pictureChanged();
    self->update();
}

void PreviewThumb::paint(QPainter* painter)
{
    const QRectF frame = boundingRect();
    if (m_image.isNull()) {
        painter->fillRect(frame, m_fill);
        return;
    }
    // A 400 by 300 picture in a 100 by 100 item becomes about 133 by 100, centred, with some 17
    // over at the left and right.
    const QSizeF filled = QSizeF(m_image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(frame.center().x() - filled.width() / 2, frame.center().y() - filled.height() / 2,
                        filled.width(), filled.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace app
