/*
 * Answers both place lines through one private search: placeLine and mapLine await nearest, which
 * builds the shared index on the first call and then searches it on the calling side. placeLine
 * looks in its table of names before searching and fills it after, while mapLine goes straight to
 * the search. Empty parts are dropped from the text, and a text left empty counts as no answer.
 */
#include "Brimstow/Map/PlaceNames.h"

#include "BrimstowKit/Async/OffMain.h"

#include <QStringList>

#include <cmath>

namespace app {

namespace {

// The parts that are there, each once: a city that is its own state ("Tokyo, Tokyo") is named once.
QString joined(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty() && !kept.contains(part))
            kept.append(part);
    }
    return kept.join(QStringLiteral(", "));
}

} // namespace

PlaceNames::PlaceNames(Source source) : m_source(std::move(source))
{
}

PlaceNames& PlaceNames::shared()
{
    static PlaceNames names(&PlaceIndex::geoNamesCities);
    return names;
}

// For example 35.68951, 139.69171 gives "356895,1396917"; the comma keeps the two numbers from
// running together.
QString PlaceNames::positionKey(double latitude, double longitude)
{
    // std::llround rounds halves away from zero.
    return QString::number(std::llround(latitude * 10'000)) + QLatin1Char(',')
        + QString::number(std::llround(longitude * 10'000));
}

QCoro::Task<std::optional<PlaceIndex::Place>> PlaceNames::nearest(double latitude, double longitude)
{
    if (!m_index) {
        // Look-ups that start while the index is being built wait here. The second check then
        // finds the finished index, so the source is not walked twice.
        const kit::AsyncMutex::Guard building = co_await m_building.scopedLock();
        if (!m_index) {
            // The worker gets its own copy of the source and so never touches this object's
            // members.
            Source source = m_source;
            auto build = [source] { return std::make_shared<const PlaceIndex>(source()); };
            m_index = co_await kit::offMain(std::move(build));
        }
    }
    ++m_searches;
    co_return m_index->nearest(latitude, longitude);
}

QCoro::Task<std::optional<QString>> PlaceNames::placeLine(double latitude, double longitude)
{
    const QString key = positionKey(latitude, longitude);
    if (const auto known = m_placeLines.constFind(key); known != m_placeLines.cend())
        co_return *known;
    const std::optional<PlaceIndex::Place> place = co_await nearest(latitude, longitude);
    if (!place)
        co_return std::nullopt;
    const QString name = joined({place->name, place->state});
    if (name.isEmpty())
        co_return std::nullopt;
    m_placeLines.insert(key, name);
    co_return name;
}

QCoro::Task<std::optional<QString>> PlaceNames::mapLine(double latitude, double longitude)
{
    const std::optional<PlaceIndex::Place> place = co_await nearest(latitude, longitude);
    if (!place)
        co_return std::nullopt;
    const QString line = joined({place->name, place->state, place->country});
    co_return line.isEmpty() ? std::nullopt : std::optional<QString>(line);
}

} // namespace app
