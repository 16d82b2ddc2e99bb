/*
 * Computes where headers and square cells of a sectioned grid lie, and maps points, bands and
 * running item numbers back to sections and items. The constructor fixes the column count and cell
 * size, then stores each section's top and the running number of its first item. Both lists
 * ascend, so lookups are binary searches, and the queries change nothing.
 */
#include "BrimstowKit/Shots/GalleryLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kit {

namespace {

// Integer part of a coordinate quotient, clamped into the int range: coordinates far outside
// the content (or a degenerate tile size) give a clamped row or column instead of overflow.
int clampedInt(double value)
{
    // NaN would fail both range checks below, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace

GalleryLayout::GalleryLayout(std::vector<int> counts, double width, double tileSize, double headerHeight,
                             double bottomMargin)
    : m_headerHeight(headerHeight), m_counts(std::move(counts))
{
    const double w = std::max(1.0, width);
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing. With a gap
    // of 10, width 500 and tile size 100, 510 / 110 gives 4 columns, and the cells then grow to
    // (500 - 30) / 4 = 117.5. The steps below need both values set.
    m_columns = std::max(1, clampedInt(std::trunc((w + gap) / (tileSize + gap))));
    m_cell = (w - gap * (m_columns - 1)) / m_columns;
    const double p = pitch();
    double y = 0;
    int start = 0;
    m_tops.reserve(m_counts.size());
    m_starts.reserve(m_counts.size());
    for (std::size_t s = 0; s < m_counts.size(); ++s) {
        m_tops.push_back(y);
        m_starts.push_back(start);
        start += m_counts[s];
        y += rows(int(s)) * p + m_headerHeight;
    }
    m_height = bottomMargin + y;
}

int GalleryLayout::rows(int section) const
{
    const long long count = m_counts[std::size_t(section)];
    // Rounds up: 10 items in 4 columns take 3 rows, and an empty section takes none.
    return int((count + m_columns - 1) / m_columns);
}

GalleryLayout::Rect GalleryLayout::itemFrame(int section, int item) const
{
    const double p = pitch();
    return Rect {(item % m_columns) * p, m_tops[std::size_t(section)] + m_headerHeight + (item / m_columns) * p, m_cell,
                 m_cell};
}

int GalleryLayout::section(double y) const
{
    // Finds the last section whose top is at or above y; a y before the first top gives section 0.
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return std::max(0, int(it - m_tops.begin()) - 1);
}

std::optional<GalleryLayout::Position> GalleryLayout::locate(long long g) const
{
    if (g < 0 || m_counts.empty())
        return std::nullopt;
    if (g >= (long long)m_starts.back() + m_counts.back())
        return std::nullopt;
    // An empty section shares its start with the next one, and the search picks the last of them.
    // Counts 3, 0, 2 give starts 0, 3, 3, so number 3 is item 0 of section 2.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), g);
    const int s = std::max(0, int(it - m_starts.begin()) - 1);
    return Position {s, int(g - m_starts[std::size_t(s)])};
}

std::optional<GalleryLayout::Position> GalleryLayout::item(double x, double y) const
{
    if (m_counts.empty() || x < 0 || y < 0)
        return std::nullopt;
    const int s = section(y);
    const double dy = y - m_tops[std::size_t(s)] - m_headerHeight;
    if (dy < 0)
        return std::nullopt;
    const double p = pitch();
    const int row = clampedInt(dy / p);
    const int column = clampedInt(x / p);
    // Points in the gaps or right of the last column hit nothing.
    if (dy - row * p > m_cell || x - column * p > m_cell || column >= m_columns)
        return std::nullopt;
    const long long index = (long long)row * m_columns + column;
    if (index >= m_counts[std::size_t(s)])
        return std::nullopt;
    return Position {s, int(index)};
}

std::vector<GalleryLayout::Run> GalleryLayout::runs(double t, double b) const
{
    std::vector<Run> result;
    if (m_counts.empty() || b <= t)
        return result;
    const double p = pitch();
    for (int s = section(t); s < int(m_counts.size()) && m_tops[std::size_t(s)] < b; ++s) {
        const int count = m_counts[std::size_t(s)];
        const int sectionRows = rows(s);
        const double rowTop = m_tops[std::size_t(s)] + m_headerHeight;
        Range items;
        if (sectionRows > 0) {
            // With rows starting at 40 and a pitch of 110, the band 200 to 400 gives first =
            // floor(1.45) = 1 and last = ceil(3.27) - 1 = 3. A row starting exactly at b is left
            // out.
            const int first = std::max(0, clampedInt(std::floor((t - rowTop) / p)));
            const long long last =
                std::min<long long>((long long)clampedInt(std::ceil((b - rowTop) / p)) - 1, sectionRows - 1);
            // The range's end is exclusive and capped at count, as the last row may be partly
            // filled.
            if (last >= first)
                items = Range {int((long long)first * m_columns),
                               int(std::min<long long>((long long)(last + 1) * m_columns, count))};
        }
        // The loop condition already puts the section's top above b, so the header shows when its
        // lower edge is below t.
        const bool header = rowTop > t;
        if (header || !items.empty())
            result.push_back(Run {s, header, items});
    }
    return result;
}

std::optional<GalleryLayout::Anchor> GalleryLayout::anchor(double y) const
{
    if (m_counts.empty())
        return std::nullopt;
    const int s = section(y);
    const double dy = y - m_tops[std::size_t(s)] - m_headerHeight;
    if (dy <= 0)
        return Anchor {s, 0, true};
    const long long first = (long long)clampedInt(dy / pitch()) * m_columns;
    // Below the last row the anchor stays on the last item; an empty section gives item 0.
    const long long last = std::max(m_counts[std::size_t(s)] - 1, 0);
    return Anchor {s, int(std::min(first, last)), false};
}

} // namespace kit
