#pragma once

#include "BrimstowKit/Values/CameraItem.h"

#include <QList>

#include <cstdint>
#include <iterator>

namespace app {

// The shots a listing shows, in display order: positions into one shallow copy of a list of shots
// (a QList shares its elements until either side changes), so a listing of a whole library copies
// no shot. The library the model later reads leaves an existing listing as it was.
class ShownShots {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = kit::CameraItem;
        using difference_type = qsizetype;
        using pointer = const kit::CameraItem*;
        using reference = const kit::CameraItem&;

        const_iterator() = default;
        const_iterator(const ShownShots* shots, qsizetype position) : m_shots(shots), m_position(position) {}
        reference operator*() const { return m_shots->at(m_position); }
        pointer operator->() const { return &m_shots->at(m_position); }
        reference operator[](difference_type n) const { return m_shots->at(m_position + n); }
        const_iterator& operator++() { return ++m_position, *this; }
        const_iterator operator++(int) { return {m_shots, m_position++}; }
        const_iterator& operator--() { return --m_position, *this; }
        const_iterator operator--(int) { return {m_shots, m_position--}; }
        const_iterator& operator+=(difference_type n) { return m_position += n, *this; }
        const_iterator& operator-=(difference_type n) { return m_position -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position - b.m_position;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position == b.m_position;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position <=> b.m_position;
        }

    private:
        const ShownShots* m_shots = nullptr;
        qsizetype m_position = 0;
    };

    ShownShots() = default;
    // Every shot of the list, in its order.
    explicit ShownShots(QList<kit::CameraItem> shots);
    // The shots of the list at these positions, in this order.
    ShownShots(QList<kit::CameraItem> shots, QList<qsizetype> positions);

    qsizetype size() const { return m_positions.size(); }
    bool isEmpty() const { return m_positions.isEmpty(); }
    const kit::CameraItem& at(qsizetype n) const { return m_shots.at(m_positions.at(n)); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // count shots from first, sharing the same list.
    ShownShots mid(qsizetype first, qsizetype count) const;
    QList<kit::CameraItem> toList() const;

    // The order is changed by rearranging positions; no shot moves.
    QList<qsizetype>& positions() { return m_positions; }
    const QList<qsizetype>& positions() const { return m_positions; }

    // The same positions into another list of as many shots, which holds at each of them the shot
    // this one shows there or one that replaced it.
    ShownShots rebound(QList<kit::CameraItem> shots) const;

    // Whether these are positions into this very copy of the list: a list changed since is another.
    bool isInto(const QList<kit::CameraItem>& shots) const { return m_shots.isSharedWith(shots); }

    // Equal when they show equal shots in the same order.
    friend bool operator==(const ShownShots& a, const ShownShots& b);

private:
    QList<kit::CameraItem> m_shots;
    QList<qsizetype> m_positions;
};

} // namespace app
