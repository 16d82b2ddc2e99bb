/*
 * Opens and closes the preview of one shot and works out the selection over the page's listing.
 * Opening and closing both hand setFlight a Flight between the tile's rectangle and the fitted
 * one, with the two ends swapped on closing. previewID, closing and flight together refuse an open
 * or close that comes while another is under way. Neighbour steps and range selection look up
 * positions in the listing's index and read the shots there.
 */
#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QPointer>

#include <algorithm>

namespace app {

namespace {

// The close waits this long before the image flies back.
constexpr std::chrono::milliseconds flyBackDelay {50};

QCoro::Task<> closeLater(QPointer<AppModel> model, uint64_t id)
{
    if (model)
        co_await model->closePreviewTask(id);
}

} // namespace

std::optional<QRectF> AppModel::fittedRect(uint64_t id) const
{
    const QImage image = m_state.flightGeometry.image(id);
    if (image.isNull())
        return std::nullopt;
    const double aspect = double(std::max(image.width(), 1)) / double(std::max(image.height(), 1));
    const QSizeF window = m_state.flightGeometry.windowSize;
    // Example: a 6000 by 4000 image in a 1200 by 900 window has aspect 1.5, so the width is
    // min(1350, 1200) = 1200 and the height min(800, 900) = 800, placed at (0, 50).
    const QSizeF size(std::min(aspect * window.height(), window.width()),
                      std::min(window.width() / aspect, window.height()));
    return QRectF(QPointF((window.width() - size.width()) / 2, (window.height() - size.height()) / 2), size);
}

void AppModel::openPreview(const kit::CameraItem& shot)
{
    if (m_state.previewID || m_state.flight)
        return;
    const std::optional<QRectF> tile = m_state.flightGeometry.frame(shot.id);
    const std::optional<QRectF> fitted = fittedRect(shot.id);
    // Without a known tile frame or image the preview opens with no flight.
    if (tile && fitted) {
        const int serial = nextFlightSerial();
        setFlight(Flight {shot.id, m_state.flightGeometry.image(shot.id), *tile, *fitted, serial});
    }
    setPreviewID(shot.id);
}

void AppModel::closePreview()
{
    if (!m_state.previewID || m_state.closing || m_state.flight)
        return;
    setClosing(true);
    kit::spawn(closeLater, QPointer<AppModel>(this), *m_state.previewID);
}

QCoro::Task<> AppModel::closePreviewTask(uint64_t id)
{
    QPointer self(this);
    try {
        co_await kit::sleepFor(flyBackDelay);
    } catch (const kit::CancellationError&) {
        // A cancelled wait closes all the same.
    }
    if (!self)
        co_return;
    // Looked up after the wait, so the flight ends where the tile is now, not where it was at the
    // call.
    const std::optional<QRectF> tile = m_state.flightGeometry.frame(id);
    const std::optional<QRectF> fitted = fittedRect(id);
    if (tile && fitted) {
        const int serial = nextFlightSerial();
        setFlight(Flight {id, m_state.flightGeometry.image(id), *fitted, *tile, serial});
    }
    clearPreview();
    setClosing(false);
}

std::optional<uint64_t> AppModel::neighbourID(uint64_t id, int offset) const
{
    const Listing page = listing(scopeOf(m_state.page));
    const auto position = page.index.constFind(id);
    if (position == page.index.cend())
        return std::nullopt;
    // An offset of -1 at position 0 gives -1 and so no neighbour: the ends do not wrap round.
    const qsizetype next = qsizetype(*position) + offset;
    if (next < 0 || next >= page.shown.size())
        return std::nullopt;
    return page.shown.at(next).id;
}

void AppModel::selectOnly(const kit::CameraItem& shot)
{
    // A shot that is already selected leaves the whole selection as it is.
    if (m_state.selection.contains(shot.id))
        return;
    setSelection(ItemIDs {shot.id});
    setAnchor(shot.id);
    setSelectMode(true);
}

void AppModel::extendSelection(bool adding, const ItemIDs& base, uint64_t from, uint64_t to)
{
    const Listing page = listing(scopeOf(m_state.page));
    const auto first = page.index.constFind(from);
    const auto last = page.index.constFind(to);
    if (first == page.index.cend() || last == page.index.cend())
        return;
    // Each call starts from `base`, not from the current selection, so a range drawn back gives up
    // what it had gained: from position 2 to 5, then to 3, leaves just 2 and 3 changed.
    ItemIDs selection = base;
    for (int position = std::min(*first, *last); position <= std::max(*first, *last); ++position) {
        const uint64_t id = page.shown.at(position).id;
        if (adding)
            selection.insert(id);
        else
            selection.remove(id);
    }
    setSelection(std::move(selection));
    setAnchor(to);
}

void AppModel::selectAll()
{
    ItemIDs all;
    for (const kit::CameraItem& shot : listing(scopeOf(m_state.page)).shown)
        all.insert(shot.id);
    setSelection(std::move(all));
    setSelectMode(true);
}

} // namespace app
