#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace kit {

// A std::map shared by its copies until one of them changes it: a copy costs one reference count,
// so that a list of shots is copied without copying each shot's files. Reading goes through the
// map's const interface; a change first copies a map that another copy still holds.
template<class Key, class Value>
class SharedMap {
public:
    using Map = std::map<Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;
    using iterator = const_iterator;

    SharedMap() = default;
    SharedMap(Map map) : m_map(map.empty() ? nullptr : std::make_shared<Map>(std::move(map))) {}
    SharedMap(std::initializer_list<value_type> values) : SharedMap(Map(values)) {}

    const Map& map() const { return m_map ? *m_map : none(); }
    operator const Map&() const { return map(); }

    const_iterator begin() const { return map().begin(); }
    const_iterator end() const { return map().end(); }
    const_iterator cbegin() const { return map().cbegin(); }
    const_iterator cend() const { return map().cend(); }
    const_iterator find(const Key& key) const { return map().find(key); }
    const Value& at(const Key& key) const { return map().at(key); }
    bool contains(const Key& key) const { return map().contains(key); }
    size_t count(const Key& key) const { return map().count(key); }
    size_t size() const { return map().size(); }
    bool empty() const { return map().empty(); }

    Value& operator[](const Key& key) { return (*own())[key]; }
    template<class... Args>
    auto emplace(Args&&... args)
    {
        return own()->emplace(std::forward<Args>(args)...);
    }
    template<class... Args>
    auto insert(Args&&... args)
    {
        return own()->insert(std::forward<Args>(args)...);
    }
    template<class V>
    auto insert_or_assign(const Key& key, V&& value)
    {
        return own()->insert_or_assign(key, std::forward<V>(value));
    }
    size_t erase(const Key& key) { return m_map && m_map->contains(key) ? own()->erase(key) : 0; }
    void clear() { m_map.reset(); }

    // Whether both are copies of one map, which are then equal without comparing their entries.
    bool isSharedWith(const SharedMap& other) const { return m_map == other.m_map; }

    friend bool operator==(const SharedMap& a, const SharedMap& b) { return a.isSharedWith(b) || a.map() == b.map(); }

private:
    static const Map& none()
    {
        static const Map empty;
        return empty;
    }
    // The map this copy alone holds, copied first when another copy holds it too.
    Map* own()
    {
        if (!m_map)
            m_map = std::make_shared<Map>();
        else if (m_map.use_count() > 1)
            m_map = std::make_shared<Map>(*m_map);
        return m_map.get();
    }

    std::shared_ptr<Map> m_map;
};

} // namespace kit
