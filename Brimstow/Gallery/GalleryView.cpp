/*
 * Keeps a grid of day sections in step with the model's listing, the tile sizing and the view's
 * scroll geometry. A new listing or sizing rebuilds `m_layout` and advances `m_generation`; a
 * scroll goes through `scrolled`, which recomputes the bands. Both paths lead to `drawSlots`,
 * `placeSlots` and `recordOnScreen`, which can return early when their band and the generation are
 * those of their last run, so a change to the layout or listing must advance the generation to be
 * seen. Nothing is placed until the component is complete and has a positive width.
 */
#include "Brimstow/Gallery/GalleryView.h"

#include "Brimstow/Gallery/DateLabel.h"
#include "Brimstow/Gallery/GridScroll.h"
#include "Brimstow/Gallery/GridSlots.h"
#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Gallery/Tile.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <QDateTime>

#include <algorithm>

namespace app {

namespace {

// The key of a day's header in its pool.
QString headerKey(const DaySection& section)
{
    // Keyed by the day and not the section number, so that a header keeps its key when days are
    // added or removed before it.
    return QString::number(section.id.toMSecsSinceEpoch());
}

} // namespace

GalleryView::GalleryView(QObject* parent)
    : QObject(parent),
      m_headers({QByteArrayLiteral("dayText"), QByteArrayLiteral("weekdayText"), QByteArrayLiteral("countsText"),
                 QByteArrayLiteral("slotY"), QByteArrayLiteral("day")})
{
    m_layout = layoutFor(0, AppModel::defaultTileSize);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleTime);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_moving = false;
        emit movingChanged();
    });
}

void GalleryView::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    m_marks.setModel(model);
    if (m_model) {
        connect(m_model, &AppModel::listingsChanged, this, &GalleryView::listingChanged);
        connect(m_model, &AppModel::pageChanged, this, &GalleryView::installTileFrames);
        connect(m_model, &AppModel::tileSizeChanged, this, [this] {
            sizingChanged(Sizing {m_sizing.width, m_model->tileSize()});
        });
        connect(m_model, &AppModel::pageChanged, this, [this] {
            applyShownCost();
            recordOnScreen(false);
        });
        connect(m_model, &AppModel::previewIDChanged, this, &GalleryView::revealPreview);
    }
    // The tiles get the model before `listingChanged` below places them.
    m_tiles.setModel(model);
    emit modelChanged();
    listingChanged();
}

void GalleryView::setScope(int scope)
{
    // The number comes from QML, so anything but the two known scopes is ignored before the cast.
    if (scope == int(m_scope) || (scope != int(Scope::gallery) && scope != int(Scope::vault)))
        return;
    m_scope = Scope(scope);
    emit scopeChanged();
    listingChanged();
}

void GalleryView::setWidth(double width)
{
    if (width == m_sizing.width)
        return;
    sizingChanged(Sizing {width, m_sizing.tileSize});
    emit widthChanged();
}

void GalleryView::setContentY(double y)
{
    if (y == m_contentY)
        return;
    m_contentY = y;
    // Starting a running timer restarts it, so `moving` falls back to false only after a full
    // `settleTime` without a change of position.
    m_settle.start();
    if (!m_moving) {
        m_moving = true;
        emit movingChanged();
    }
    emit geometryChanged();
    scrolled();
}

void GalleryView::setInset(double inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    emit geometryChanged();
    scrolled();
}

void GalleryView::setViewportHeight(double height)
{
    if (height == m_viewportHeight)
        return;
    m_viewportHeight = height;
    emit geometryChanged();
    scrolled();
}

kit::GalleryLayout GalleryView::layoutFor(double width, double tileSize) const
{
    std::vector<int> counts;
    counts.reserve(std::size_t(m_listing.sections.size()));
    for (const DaySection& section : m_listing.sections)
        counts.push_back(section.count);
    return kit::GalleryLayout(std::move(counts), width, tileSize, headerRow, bottomMargin);
}

QVariantMap GalleryView::dayOf(int section) const
{
    if (section < 0 || section >= m_listing.sections.size())
        return {};
    const DaySection& day = m_listing.sections.at(section);
    const QDate date = day.id.toUTC().date();
    return {{QStringLiteral("dayText"), DateLabel::dayText(date, QDateTime::currentDateTimeUtc().date())},
            {QStringLiteral("weekdayText"), DateLabel::weekdayText(date)},
            {QStringLiteral("countsText"), DateLabel::countsText(day.photos, day.videos)},
            {QStringLiteral("day"), double(day.id.toMSecsSinceEpoch())}};
}

void GalleryView::componentComplete()
{
    m_complete = true;
    drawSlots();
    placeSlots();
    // Forced, so that the first record is made whatever was remembered before.
    recordOnScreen(true);
}

bool GalleryView::built() const
{
    return m_complete && m_sizing.width > 0;
}

bool GalleryView::active() const
{
    return m_model && scopeOf(m_model->page()) == m_scope;
}

void GalleryView::setTileLayer(QQuickItem* layer)
{
    if (layer == m_tileLayer)
        return;
    m_tileLayer = layer;
    emit tileLayerChanged();
    installTileFrames();
}

void GalleryView::installTileFrames()
{
    if (!active() || !m_tileLayer)
        return;
    // The function is stored in the model and can outlive this view; the guarded pointer then
    // makes it answer with no frame.
    m_model->flightGeometry().tileFrame = [grid = QPointer<const GalleryView>(this)](uint64_t id) {
        return grid ? grid->tileFrame(id) : std::nullopt;
    };
}

std::optional<QRectF> GalleryView::tileFrame(uint64_t id) const
{
    const auto position = m_listing.index.constFind(id);
    if (!m_tileLayer || position == m_listing.index.cend())
        return std::nullopt;
    const std::optional<kit::GalleryLayout::Position> placed = m_layout.locate(*position);
    if (!placed)
        return std::nullopt;
    const kit::GalleryLayout::Rect frame = m_layout.itemFrame(placed->section, placed->item);
    // A tile that only touches an edge is out: one from 900 to 1000 is not visible when the
    // viewport starts at 1000.
    if (frame.y + frame.height <= m_contentY || frame.y >= m_contentY + m_viewportHeight)
        return std::nullopt;
    return m_tileLayer->mapRectToScene(QRectF(frame.x, frame.y, frame.width, frame.height));
}

void GalleryView::listingChanged()
{
    m_listing = m_model ? m_model->listing(m_scope) : Listing();
    if (m_model)
        m_sizing.tileSize = m_model->tileSize();
    m_layout = layoutFor(m_sizing.width, m_sizing.tileSize);
    // The bands may be the same as before, so this is what makes the slot methods below run again
    // for the new listing.
    ++m_generation;
    emit layoutChanged();
    drawSlots();
    placeSlots();
    recordOnScreen(false);
    installTileFrames();
    // The day may be the same section with other counts or another date, so its texts are
    // announced even when the section number did not change.
    followFloating(true);
    if (m_jumpFrom)
        emit jumpChanged();
}

void GalleryView::sizingChanged(Sizing sizing)
{
    if (sizing == m_sizing)
        return;
    const Sizing before = m_sizing;
    m_sizing = sizing;
    // The old layout is copied because `keptAnchor` needs both: where the offset lay before, and
    // where that place is now.
    const kit::GalleryLayout old = m_layout;
    m_layout = layoutFor(sizing.width, sizing.tileSize);
    ++m_generation;
    // A grid at its top, or one measured for the first time, stays where it is.
    const std::optional<double> kept =
        m_complete && before.width > 0 ? keptAnchor(old, m_layout, m_tracker.offset()) : std::nullopt;
    emit layoutChanged();
    // Asked after `layoutChanged`, so that a view bound to `contentHeight` already has the new
    // height to scroll in.
    if (kept)
        scrollTo(*kept);
    drawSlots();
    placeSlots();
    recordOnScreen(false);
    followFloating();
}

void GalleryView::scrolled()
{
    // At rest `contentY` is minus the inset, so the sum is 0; with an inset of 52, -52 counts as
    // the top and 0 does not. Half a point absorbs fractional positions.
    const bool top = m_contentY + m_inset <= 0.5;
    if (top != m_atTop) {
        m_atTop = top;
        emit atTopChanged();
        if (m_model) {
            // Works on a copy of the model's set and touches this grid's scope alone, so the other
            // grid's entry survives.
            std::set<Scope> scopes = m_model->state().gridsAtTop;
            if (top)
                scopes.insert(m_scope);
            else
                scopes.erase(m_scope);
            m_model->setGridsAtTop(std::move(scopes));
        }
    }
    const double bottom = m_contentY + m_viewportHeight;
    // The drawn set first, so that rows placed anew are drawn or not as they arrive.
    const Band drawn = Band::drawn(m_contentY, bottom);
    if (drawn != m_drawn) {
        m_drawn = drawn;
        emit drawnChanged();
        drawSlots();
    }
    const Band band = Band::render(m_contentY, bottom);
    if (band != m_band) {
        m_band = band;
        emit bandChanged();
        placeSlots();
    }
    // Starts below the inset, unlike the drawn and render bands, since what lies under the inset
    // does not count as seen.
    const Band seen = Band::seen(m_contentY + m_inset, bottom);
    if (seen != m_seen) {
        m_seen = seen;
        emit seenChanged();
        recordOnScreen(false);
    }
    // Must come before `followFloating`, which reads the offset from the tracker.
    m_tracker.setMetrics(ScrollTracker::Metrics {m_contentY + m_inset, m_inset, m_viewportHeight - m_inset});
    followFloating();
}

void GalleryView::followFloating(bool listing)
{
    const std::optional<FloatingDay> day = FloatingDay::at(m_layout, sectionCount(), m_tracker.offset());
    // Both comparisons need the old day, so they are made before `m_floating` is replaced.
    const bool moved = day != m_floating;
    // A change of push alone emits only `floatingChanged`, so the label's texts are not built
    // again on every step of a scroll.
    const bool another = listing || floatingSection() != (day ? day->section : -1);
    m_floating = day;
    if (another)
        emit floatingDayChanged();
    if (moved)
        emit floatingChanged();
}

void GalleryView::placeSlots()
{
    // Skips the work while the same band of the same layout is already placed. `m_placed` is left
    // unset while the grid is not built, so the first call after that goes through.
    if (!built() || (m_placed && m_placed->first == m_band && m_placed->second == m_generation))
        return;
    m_placed = std::pair(m_band, m_generation);
    const GridSlots built = GridSlots::in(m_layout, m_listing, m_band);

    const QDate today = QDateTime::currentDateTimeUtc().date();
    QList<SlotPool::Entry> headers;
    headers.reserve(built.headers.size());
    for (const HeaderSlot& slot : built.headers) {
        const DaySection& section = m_listing.sections.at(slot.section);
        const QDate day = section.id.toUTC().date();
        // The values follow the order of the role names given to `m_headers` in the constructor;
        // changing one list means changing the other.
        headers.append(SlotPool::Entry {headerKey(section),
                                        {DateLabel::dayText(day, today), DateLabel::weekdayText(day),
                                         DateLabel::countsText(section.photos, section.videos), slot.y,
                                         double(section.id.toMSecsSinceEpoch())}});
    }
    m_headers.place(headers);
    m_tiles.place(built.tiles);
    applyShownCost();
}

void GalleryView::applyShownCost()
{
    // The decoded pictures kept follow what the current page's grid builds: each tile's picture
    // is at most its pixel size square.
    if (!built() || !active())
        return;
    const int64_t px = Tile::thumbnailPixelSize(m_sizing.tileSize);
    // Widened to 64 bits before multiplying. For 30 tiles of 200 pixels the cost is 30 * 200 * 200
    // * 4 = 4,800,000.
    ThumbnailCache::shared().setShownCost(int64_t(m_tiles.shownCount()) * px * px * 4);
}

void GalleryView::drawSlots()
{
    // Has its own memory apart from `m_placed`, because the drawn band can move while the render
    // band stays.
    if (!built() || (m_drawnFor && m_drawnFor->first == m_drawn && m_drawnFor->second == m_generation))
        return;
    m_drawnFor = std::pair(m_drawn, m_generation);
    const GridSlots drawn = GridSlots::in(m_layout, m_listing, m_drawn);
    QSet<QString> headers;
    headers.reserve(drawn.headers.size());
    for (const HeaderSlot& slot : drawn.headers)
        headers.insert(headerKey(m_listing.sections.at(slot.section)));
    QSet<QString> tiles;
    tiles.reserve(drawn.tiles.size());
    // Only keys are handed over here; the rows themselves come from `placeSlots`.
    for (const TileSlot& slot : drawn.tiles)
        tiles.insert(QString::number(slot.id));
    m_headers.draw(std::move(headers));
    m_tiles.draw(std::move(tiles));
}

void GalleryView::recordOnScreen(bool always)
{
    if (!built())
        return;
    // `active` is part of the value, so a grid whose page comes back records again even if it has
    // not scrolled. An inactive grid remembers its value but leaves the model's record alone.
    const OnScreen value {m_generation, m_seen, active()};
    if (!always && m_onScreen == value)
        return;
    m_onScreen = value;
    if (value.active && m_model)
        m_model->setOnScreen(shotsIn(m_layout, m_listing, m_seen));
}

void GalleryView::revealPreview()
{
    const std::optional<uint64_t> id = m_model ? m_model->state().previewID : std::nullopt;
    if (!built() || !id || !active())
        return;
    // The previewed shot may not be in this grid's listing, for example when the filter excludes
    // it; the grid then stays where it is.
    const auto position = m_listing.index.constFind(*id);
    if (position == m_listing.index.cend())
        return;
    if (const std::optional<double> offset = revealed(m_layout, *position, m_tracker.metrics()))
        scrollTo(*offset);
}

void GalleryView::scrollTo(double offset)
{
    // Only the lower end is limited here; the far end of the scroll range is left to the view.
    emit scrollRequested(std::max(0.0, offset));
}

AppModel* GalleryView::model() const
{
    return m_model;
}

} // namespace app
