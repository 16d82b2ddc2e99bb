#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace app {

// The arithmetic of the preview's zoom view: a picture of pixel size `picture` shown in a view of
// `view` points at `magnification` (1 = one picture pixel per point), with `origin` the picture
// point at the view's top left. The picture fits the view at first; the magnification stays
// between the fit and the larger of 2 and 8 times the fit, and a picture narrower or lower than
// the view at its magnification is centred in it (its origin then negative). A plain value.
class ZoomGeometry {
public:
    // The relative zoom above which the picture counts as zoomed in, and above which it asks for
    // its full resolution.
    static constexpr double zoomedInAbove = 1.01;
    static constexpr double originalAbove = 1.5;

    QSizeF view() const { return m_view; }
    QSize picture() const { return m_picture; }
    double magnification() const { return m_magnification; }
    QPointF origin() const { return m_origin; }

    // The magnification at which the whole picture just fits; 1 while there is no picture or the
    // view is empty.
    double fit() const;
    double maximum() const;
    double relativeZoom() const;
    bool zoomedIn() const;
    // The picture's top left in view coordinates.
    QPointF position() const { return -m_origin * m_magnification; }
    // A point of the view in picture coordinates.
    QPointF pictureAt(QPointF viewPoint) const { return m_origin + viewPoint / m_magnification; }

    // A new view size: a fitted picture stays fitted, a zoomed one keeps its magnification.
    void resize(QSizeF view);
    // A new picture: of the same photo while zoomed in, it keeps the relative zoom and the spot in
    // the middle of the view; otherwise it fits.
    void show(QSize picture, bool samePhoto);
    // Multiplies the magnification by the factor, between the fit and the maximum, keeping the
    // picture point `at` (the middle of the view when none) where it is on screen.
    void magnify(double factor, std::optional<QPointF> at = std::nullopt);
    void fitToView();
    // A double click at a picture point: at the fit, zooms to twice the fit but at least to 1;
    // zoomed in, back to the fit.
    void doubleClick(QPointF at);
    // A Ctrl+wheel turn of `delta` (positive zooms in): a mouse wheel's notch is 1, a trackpad
    // counts in finer steps (`precise`).
    void wheel(double delta, bool precise, QPointF at);
    // Moves the picture by `delta` points on screen (a drag, or a scroll while zoomed in).
    void pan(QPointF delta);

private:
    void setMagnification(double magnification, QPointF at);
    void constrain();

    QSizeF m_view;
    QSize m_picture;
    double m_magnification = 1;
    QPointF m_origin;
};

} // namespace app
