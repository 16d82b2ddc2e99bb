/*
 * Joins a shot's two path maps, vault paths first.
 */
#include "Brimstow/Model/Merges.h"

namespace app {

std::map<kit::Version, QString> copyPaths(const std::map<kit::Version, QString>& localPaths,
                                          const QHash<kit::Version, QString>& waiting)
{
    std::map<kit::Version, QString> paths = localPaths;
    // emplace leaves a key that is already there alone, so the path from localPaths stays.
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
        paths.emplace(it.key(), it.value());
    return paths;
}

} // namespace app
