/*
 * Each listing replaces what was remembered for its path under the lock; a first-seen time is
 * carried over only where name and share time are both unchanged.
 */
#include "BrimstowKit/Remote/TemporarySightings.h"

namespace kit {

bool TemporarySightings::underWay(const QString& path, const QList<Listed>& listed, BootTime::time_point now)
{
    std::lock_guard guard(m_lock);
    std::map<QString, Seen> before = std::move(m_seen[path]);
    std::map<QString, Seen>& seen = m_seen[path];
    bool fresh = false;
    for (const auto& [name, modified] : listed) {
        const auto earlier = before.find(name);
        const bool same = earlier != before.end() && earlier->second.modified == modified;
        const Seen sighting {modified, same ? earlier->second.first : now};
        seen[name] = sighting;
        fresh = fresh || now - sighting.first < m_window;
    }
    // An empty listing drops the path, so the map does not grow with finished replacements.
    if (seen.empty())
        m_seen.erase(path);
    return fresh;
}

} // namespace kit
