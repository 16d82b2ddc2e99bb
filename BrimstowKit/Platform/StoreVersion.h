#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace kit {

// Asks a store's lookup endpoint for the application's listing and tells whether the store offers
// a newer version than the running one. It keeps no state and does no network access of its own:
// the caller passes the operation that fetches the bytes at a URL. Main thread.
class StoreVersion {
public:
    // Fetches the bytes at a URL; throws when it cannot.
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl)>;

    // The scheme that opens a listing's address in the store's own application.
    static inline const QString storeScheme = QStringLiteral("macappstore");

    // The address of the newer version's store page (the listing's address with the store's
    // scheme), or nothing: no listing of this bundle, a store version that is not newer, an
    // unusable address. A failing fetch or an answer that does not decode throws. With no
    // endpoint (an empty URL) nothing is fetched and the answer is nothing.
    static QCoro::Task<std::optional<QUrl>> newerVersionURL(QUrl endpoint, QString running, QString bundleID,
                                                            std::optional<QString> country, Fetch fetch);

    // The endpoint's "/lookup" with bundleId and, when given, country as its query.
    static QUrl lookupURL(const QUrl& endpoint, const QString& bundleID, const std::optional<QString>& country);

    // Whether the dotted version `candidate` is greater than `running`, missing components
    // counting as zeros; a text with an empty or non-numeric component is never newer, nor older.
    static bool isNewerVersion(const QString& candidate, const QString& running);

    // The region a two-letter country code names, in either case ("jp" → "JP"), or nothing when
    // it names none.
    static std::optional<QString> regionCode(const QString& country);

    // Fetches over HTTP(S): the body of a successful answer; a transport error or an HTTP status
    // other than 2xx throws an Error with the status or the transport's text.
    static QCoro::Task<QByteArray> fetchOverHTTP(QUrl url);
};

} // namespace kit
