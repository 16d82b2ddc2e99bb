/*
 * Looks up an application's listing in a store and yields a link to it when its version is newer.
 * newerVersionURL drives the work: it builds the address with lookupURL, awaits the fetch
 * operation it was given, decodes the whole answer and then compares versions. fetchOverHTTP has
 * the shape of that operation and can be passed as it. Unusable answers travel as thrown Errors,
 * while "nothing newer" is an empty optional.
 */
#include "BrimstowKit/Platform/StoreVersion.h"

#include "BrimstowKit/Base/Error.h"

#include <QCoroNetworkReply>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace kit {

namespace {

// The components of a version text, or nothing when one is empty or not a base-10 integer.
std::optional<std::vector<qulonglong>> parsedVersion(const QString& text)
{
    std::vector<qulonglong> parts;
    for (const QString& part : text.split(QLatin1Char('.'))) {
        if (part.isEmpty())
            return std::nullopt;
        // toULongLong alone would also accept a sign, so "+1" has to be turned away here.
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        bool ok = false;
        const qulonglong value = part.toULongLong(&ok);
        // Only digits are left at this point, so this catches a component too large for 64 bits.
        if (!ok)
            return std::nullopt;
        parts.push_back(value);
    }
    return parts;
}

struct Listing {
    QString bundleID;
    QString version;
    QString address;
};

// The answer's listings; throws an Error when it is not JSON or lacks a required key.
std::vector<Listing> decodedListings(const QByteArray& bytes)
{
    // With exceptions switched off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the same Error as a wrong shape.
    const nlohmann::json answer = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto fail = [] { throw Error(QStringLiteral("The store's answer is not a lookup answer.")); };
    if (!answer.is_object() || !answer.contains("results") || !answer["results"].is_array())
        fail();
    std::vector<Listing> listings;
    for (const nlohmann::json& entry : answer["results"]) {
        const auto text = [&entry, &fail](const char* key) {
            // The key must be known to exist before entry[key], since reading a missing key of a
            // const object is undefined. One bad entry fails the whole answer, even when it
            // belongs to another bundle.
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
                fail();
            return QString::fromStdString(entry[key].get<std::string>());
        };
        listings.push_back({text("bundleId"), text("version"), text("trackViewUrl")});
    }
    return listings;
}

} // namespace

QUrl StoreVersion::lookupURL(const QUrl& endpoint, const QString& bundleID, const std::optional<QString>& country)
{
    QUrl url = endpoint;
    // Any path the endpoint has is replaced, and so is its query further down.
    url.setPath(QStringLiteral("/lookup"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("bundleId"), bundleID);
    if (country)
        query.addQueryItem(QStringLiteral("country"), *country);
    url.setQuery(query);
    return url;
}

bool StoreVersion::isNewerVersion(const QString& candidate, const QString& running)
{
    std::optional<std::vector<qulonglong>> a = parsedVersion(candidate);
    std::optional<std::vector<qulonglong>> b = parsedVersion(running);
    if (!a || !b)
        return false;
    const std::size_t length = std::max(a->size(), b->size());
    // Vectors compare component by component and a longer one wins a tie, so without padding 1.2.0
    // would count as newer than 1.2. Padded, they are equal, and 1.10 beats 1.9 because 10 > 9.
    a->resize(length, 0);
    b->resize(length, 0);
    return *a > *b;
}

std::optional<QString> StoreVersion::regionCode(const QString& country)
{
    // A region is named by its two-letter code, in either case.
    const QLocale::Territory territory = QLocale::codeToTerritory(country.toUpper());
    if (territory == QLocale::AnyTerritory)
        return std::nullopt;
    return QLocale::territoryToCode(territory);
}

QCoro::Task<std::optional<QUrl>> StoreVersion::newerVersionURL(QUrl endpoint, QString running, QString bundleID,
                                                               std::optional<QString> country, Fetch fetch)
{
    if (endpoint.isEmpty())
        co_return std::nullopt;
    const QByteArray bytes = co_await fetch(lookupURL(endpoint, bundleID, country));
    for (const Listing& listing : decodedListings(bytes)) {
        if (listing.bundleID != bundleID)
            continue;
        // The first listing of this bundle decides; later ones are not looked at.
        if (!isNewerVersion(listing.version, running))
            co_return std::nullopt;
        QUrl address(listing.address, QUrl::StrictMode);
        // Text without a scheme can still parse as a valid relative URL, so the scheme is checked
        // separately.
        if (!address.isValid() || address.scheme().isEmpty())
            co_return std::nullopt;
        address.setScheme(storeScheme);
        co_return address.isValid() ? std::optional<QUrl>(address) : std::nullopt;
    }
    co_return std::nullopt;
}

QCoro::Task<QByteArray> StoreVersion::fetchOverHTTP(QUrl url)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(30'000);
    // Declared after the manager, the reply is destroyed before it; the manager owns its replies
    // and would otherwise delete this one first.
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // HTTP errors such as 404 set error() too, but they carry a status. Status 0 means no HTTP
    // answer came, and only then is the transport's text used.
    if (reply->error() != QNetworkReply::NoError && status == 0)
        throw Error(QStringLiteral("Cannot reach the store: ") + reply->errorString());
    if (status < 200 || status > 299)
        throw Error(QStringLiteral("The store answered with status %1.").arg(status));
    co_return reply->readAll();
}

} // namespace kit
