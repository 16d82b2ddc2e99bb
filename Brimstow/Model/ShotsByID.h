#pragma once

#include "BrimstowKit/Values/CameraItem.h"

#include <QHash>
#include <QList>

#include <cstdint>

namespace app {

// The shots of a list found by id: the list itself (shared with the list it was made of) and each
// id's position in it, so that no shot is held twice. A copy costs two reference counts; a list
// that keeps every id in its place takes over the positions without making them again.
class ShotsByID {
    using Positions = QHash<uint64_t, qsizetype>;

public:
    class const_iterator {
    public:
        const_iterator() = default;
        uint64_t key() const { return m_at.key(); }
        // The shot's position in items().
        qsizetype position() const { return m_at.value(); }
        const kit::CameraItem& value() const { return m_items->at(m_at.value()); }
        const kit::CameraItem& operator*() const { return value(); }
        const kit::CameraItem* operator->() const { return &value(); }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_at == b.m_at; }

    private:
        friend class ShotsByID;
        const_iterator(const QList<kit::CameraItem>* items, Positions::const_iterator at) : m_items(items), m_at(at) {}
        const QList<kit::CameraItem>* m_items = nullptr;
        Positions::const_iterator m_at;
    };

    ShotsByID() = default;
    explicit ShotsByID(QList<kit::CameraItem> items);

    // The same positions over `items`, which holds the ids of this one's list position by position.
    ShotsByID rebound(QList<kit::CameraItem> items) const;

    const_iterator constFind(uint64_t id) const { return {&m_items, m_positions.constFind(id)}; }
    const_iterator cbegin() const { return {&m_items, m_positions.cbegin()}; }
    const_iterator cend() const { return {&m_items, m_positions.cend()}; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    bool contains(uint64_t id) const { return m_positions.contains(id); }
    // The shot with this id; an empty shot without one.
    kit::CameraItem value(uint64_t id) const;
    qsizetype size() const { return m_positions.size(); }
    bool isEmpty() const { return m_positions.isEmpty(); }

    // The list the positions point into.
    const QList<kit::CameraItem>& items() const { return m_items; }
    bool isSharedWith(const ShotsByID& other) const
    {
        return m_items.isSharedWith(other.m_items) && m_positions.isSharedWith(other.m_positions);
    }
    // The same ids with equal shots, wherever their lists hold them.
    friend bool operator==(const ShotsByID& a, const ShotsByID& b);

private:
    QList<kit::CameraItem> m_items;
    Positions m_positions;
};

} // namespace app
