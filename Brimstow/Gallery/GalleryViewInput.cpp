// What the user does to the grid beside scrolling and clicking a tile: drags across tiles, pinches,
// its keys, and the "Jump to a Date" list.
#include "Brimstow/Gallery/GalleryView.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/GmtCalendar.h"

#include <algorithm>
#include <cmath>

namespace app {

// Gives the shot under a point as decimal text, or an empty text when the point is off every tile.
// Callers tell a miss by toULongLong failing on that empty text.
QString GalleryView::itemAt(double x, double y) const
{
    const std::optional<kit::GalleryLayout::Position> hit = m_layout.item(x, y);
    // The layout's answer is checked against the listing as well, so a layout with more sections
    // or items than the listing gives a miss instead of an index out of range.
    if (!hit || hit->section >= m_listing.sections.size())
        return {};
    const DaySection& section = m_listing.sections.at(hit->section);
    if (hit->item >= section.count)
        return {};
    // The item counts from the start of its section: item 2 of a section whose first is 10 is
    // shown[12].
    return QString::number(m_listing.shown.at(section.first + hit->item).id);
}

void GalleryView::swipe(double fromX, double fromY, double x, double y)
{
    if (!m_model)
        return;
    // The first call of a drag fixes its anchor. If the drag began off a tile, m_swipe stays unset
    // and the next call tries again.
    if (!m_swipe) {
        bool ok = false;
        const uint64_t anchor = itemAt(fromX, fromY).toULongLong(&ok);
        if (!ok)
            return;
        m_model->setSelectMode(true);
        const ItemIDs base = m_model->state().selection;
        // The anchor's state decides the whole drag: starting on an unselected shot selects,
        // starting on a selected one deselects. The base is a copy, so each later step works from
        // the selection at the start, not from the previous step.
        m_swipe = SwipeSelection {anchor, !base.contains(anchor), base};
        m_model->extendSelection(m_swipe->selecting, m_swipe->base, anchor, anchor);
    }
    bool ok = false;
    const uint64_t target = itemAt(x, y).toULongLong(&ok);
    // Between tiles there is no target, and the last extension stands.
    if (ok)
        m_model->extendSelection(m_swipe->selecting, m_swipe->base, m_swipe->anchor, target);
}

void GalleryView::endSwipe()
{
    m_swipe.reset();
}

void GalleryView::pinch(double magnification)
{
    if (!m_model || !std::isfinite(magnification) || magnification <= 0)
        return;
    // The magnification applies to the size at the start of the pinch, not to the last size: from
    // 100, steps of 1.2 and then 1.5 ask for 120 and 150, not 180. endPinch() must run before the
    // next pinch can take a new start.
    if (!m_pinchStart)
        m_pinchStart = m_model->tileSize();
    m_model->setTileSize(std::clamp(magnification * *m_pinchStart, AppModel::smallestTile, AppModel::largestTile));
}

void GalleryView::endPinch()
{
    m_pinchStart.reset();
}

bool GalleryView::pressKey(int key, int modifiers, const QString& text, bool autoRepeat)
{
    if (!m_model)
        return false;
    // While the preview covers the grid, Escape closes it and every other key is reported as
    // unhandled.
    if (m_model->state().previewCovers()) {
        if (key != Qt::Key_Escape)
            return false;
        m_model->closePreview();
        return true;
    }
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    if (key == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (ctrl && (key == Qt::Key_Delete || key == Qt::Key_Backspace))
        return removeLocalFiles();
    if (ctrl && key == Qt::Key_A) {
        m_model->selectAll();
        return true;
    }
    // A held mark key would flip the heart on every repeat.
    if (autoRepeat)
        return false;
    return m_marks.markHovered(text, modifiers);
}

// Each press undoes one layer: the open date list first, then select mode, and the plain selection
// last.
void GalleryView::escape()
{
    if (m_jumpFrom) {
        closeJump();
        return;
    }
    if (m_model->selectMode())
        m_model->setSelectMode(false);
    else
        m_model->setSelection({});
}

bool GalleryView::removeLocalFiles()
{
    if (!m_model->canRemoveLocalFiles(m_model->state().selection))
        return false;
    m_model->removeLocalFiles(m_model->state().selection, false);
    return true;
}

int GalleryView::jumpIndex() const
{
    // Section 0 stands both for a closed list and for a day that has no section.
    return m_jumpFrom ? m_listing.sectionIndex.value(*m_jumpFrom, 0) : 0;
}

void GalleryView::openJump(double day, const QRectF& origin)
{
    m_jumpOrigin = origin;
    m_jumpFrom = gmtCalendar().instant(int64_t(day));
    emit jumpChanged();
}

void GalleryView::pickJump(double day)
{
    const auto section = m_listing.sectionIndex.constFind(gmtCalendar().instant(int64_t(day)));
    // A day without a section scrolls nowhere, but the list still closes.
    if (section != m_listing.sectionIndex.cend())
        scrollTo(m_layout.tops()[std::size_t(*section)]);
    closeJump();
}

void GalleryView::closeJump()
{
    if (!m_jumpFrom)
        return;
    m_jumpFrom.reset();
    emit jumpChanged();
}

} // namespace app
