/*
 * Feeds view sizes, pictures and gestures into one ZoomGeometry and then announces the result
 * through report(). A gesture's view point is first turned into a picture point, so that the
 * geometry knows which spot was meant. The model's zoom commands arrive through the Commands
 * object and take the same path.
 */
#include "Brimstow/Preview/PhotoZoom.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/PreviewZoom.h"

namespace app {

// What the model's PreviewZoom holds weakly: the commands reach the zoom while it exists.
class PhotoZoom::Commands : public ZoomView {
public:
    explicit Commands(PhotoZoom* zoom) : m_zoom(zoom) {}

    void magnify(double factor) override
    {
        if (m_zoom)
            m_zoom->zoom(factor);
    }
    void fit() override
    {
        if (m_zoom)
            m_zoom->fit();
    }

private:
    QPointer<PhotoZoom> m_zoom;
};

PhotoZoom::PhotoZoom(QObject* parent) : QObject(parent), m_commands(std::make_shared<Commands>(this))
{
}

PhotoZoom::~PhotoZoom() = default;

AppModel* PhotoZoom::model() const
{
    return m_model.data();
}

void PhotoZoom::setModel(AppModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    // The model gets the Commands object instead of this one: its QPointer turns null with the
    // zoom, and a late command then does nothing.
    if (m_model)
        m_model->previewZoom().setView(m_commands);
    emit modelChanged();
}

void PhotoZoom::setViewWidth(double width)
{
    // An unchanged size emits nothing, so a binding on changed() that writes the size back cannot
    // loop.
    if (width == viewWidth())
        return;
    m_geometry.resize(QSizeF(width, viewHeight()));
    report();
}

void PhotoZoom::setViewHeight(double height)
{
    if (height == viewHeight())
        return;
    m_geometry.resize(QSizeF(viewWidth(), height));
    report();
}

void PhotoZoom::show(const QImage& picture, const QString& photo)
{
    // An empty id never counts as the photo already shown, even twice in a row.
    const bool same = !m_photo.isEmpty() && photo == m_photo;
    m_photo = photo;
    m_geometry.show(picture.size(), same);
    report();
}

void PhotoZoom::doubleClick(double x, double y)
{
    m_geometry.doubleClick(m_geometry.pictureAt(QPointF(x, y)));
    report();
}

void PhotoZoom::wheel(double delta, bool precise, double x, double y)
{
    m_geometry.wheel(delta, precise, m_geometry.pictureAt(QPointF(x, y)));
    report();
}

void PhotoZoom::pinch(double factor, double x, double y)
{
    m_geometry.magnify(factor, m_geometry.pictureAt(QPointF(x, y)));
    report();
}

void PhotoZoom::pan(double dx, double dy)
{
    m_geometry.pan(QPointF(dx, dy));
    report();
}

void PhotoZoom::zoom(double factor)
{
    m_geometry.magnify(factor);
    report();
}

void PhotoZoom::fit()
{
    m_geometry.fitToView();
    report();
}

void PhotoZoom::report()
{
    emit changed();
    emit zoomed(m_geometry.relativeZoom());
}

} // namespace app
