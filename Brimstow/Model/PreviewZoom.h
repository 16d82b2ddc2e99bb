#pragma once

#include <memory>
#include <utility>

namespace app {

// The preview's zoom view, as the zoom commands drive it.
class ZoomView {
public:
    virtual ~ZoomView() = default;
    // Multiplies the magnification by the factor, within the view's limits.
    virtual void magnify(double factor) = 0;
    // Animates back to the magnification that fits the window.
    virtual void fit() = 0;
};

// Drives the preview's zoom view, held weakly: once the view is gone, zooming does nothing.
class PreviewZoom {
public:
    void setView(std::weak_ptr<ZoomView> view) { m_view = std::move(view); }

    void zoom(double factor) const
    {
        if (const auto view = m_view.lock())
            view->magnify(factor);
    }
    void fit() const
    {
        if (const auto view = m_view.lock())
            view->fit();
    }

private:
    std::weak_ptr<ZoomView> m_view;
};

} // namespace app
