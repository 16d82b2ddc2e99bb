#pragma once

#include <optional>
#include <vector>

namespace kit {

// The gallery grid: day sections, each a header band followed by rows of square tiles with
// 2-point gaps. Coordinates are in the content's own space, y growing downwards from the top
// of the first section. A plain value; every query is a binary search over the sections plus
// work proportional to what is visible.
class GalleryLayout {
public:
    static constexpr double gap = 2.0;

    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };
    // A position inside the grid: a section and an item index within it.
    struct Position {
        int section = 0;
        int item = 0;
        bool operator==(const Position&) const = default;
    };
    struct Anchor {
        int section = 0;
        int item = 0;
        bool header = false;
        bool operator==(const Anchor&) const = default;
    };
    // Half-open range of item indices within a section.
    struct Range {
        int lower = 0;
        int upper = 0;
        bool empty() const { return upper <= lower; }
        bool operator==(const Range&) const = default;
    };
    struct Run {
        int section = 0;
        bool header = false;
        Range items;
        bool operator==(const Run&) const = default;
    };

    GalleryLayout() = default;
    GalleryLayout(std::vector<int> counts, double width, double tileSize, double headerHeight, double bottomMargin);

    int columns() const { return m_columns; }
    double cell() const { return m_cell; }
    double headerHeight() const { return m_headerHeight; }
    const std::vector<int>& counts() const { return m_counts; }
    const std::vector<double>& tops() const { return m_tops; }
    const std::vector<int>& starts() const { return m_starts; }
    double height() const { return m_height; }
    double pitch() const { return m_cell + gap; }

    Rect itemFrame(int section, int item) const;
    std::optional<Position> locate(long long globalIndex) const;
    int section(double y) const;
    std::optional<Position> item(double x, double y) const;
    std::vector<Run> runs(double top, double bottom) const;
    std::optional<Anchor> anchor(double y) const;

    bool operator==(const GalleryLayout&) const = default;

private:
    int rows(int section) const;

    int m_columns = 1;
    double m_cell = 1;
    double m_headerHeight = 0;
    std::vector<int> m_counts;
    std::vector<double> m_tops;
    std::vector<int> m_starts;
    double m_height = 0;
};

} // namespace kit
