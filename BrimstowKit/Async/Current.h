#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

// A registry from a key to its current value, each registration stamped with a generation that
// no earlier registration of any key was given. A task started for one registration keeps its
// generation and acts on its completion only while isCurrent says the registration still
// stands, so a replaced or removed registration's task reports nothing.
template<typename Key, typename Value>
class Current {
public:
    // Registers `value` for `key`, replacing any earlier entry; returns the new generation.
    std::int64_t put(const Key& key, Value value)
    {
        ++m_last;
        m_entries.insert_or_assign(key, Entry {m_last, std::move(value)});
        return m_last;
    }

    std::optional<Value> value(const Key& key) const
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return std::nullopt;
        return found->second.value;
    }

    std::optional<std::int64_t> generation(const Key& key) const
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return std::nullopt;
        return found->second.generation;
    }

    bool isCurrent(const Key& key, std::int64_t generation) const
    {
        const auto found = m_entries.find(key);
        return found != m_entries.end() && found->second.generation == generation;
    }

    // Every key that has an entry, in order.
    std::vector<Key> keys() const
    {
        std::vector<Key> all;
        all.reserve(m_entries.size());
        for (const auto& [key, entry] : m_entries)
            all.push_back(key);
        return all;
    }

    // Takes the key's entry out; the generations handed out go on from where they were.
    std::optional<Value> remove(const Key& key)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return std::nullopt;
        Value value = std::move(found->second.value);
        m_entries.erase(found);
        return value;
    }

private:
    struct Entry {
        std::int64_t generation = 0;
        Value value;
    };

    std::map<Key, Entry> m_entries;
    std::int64_t m_last = 0;
};

} // namespace kit
