#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>

namespace app {

// One row of the current-work panel. The model lists checking or repairing first, then
// thumbnails, downloading and uploading.
struct Activity {
    enum class Kind {
        checking,    // the vault is being checked against its folder
        repairing,   // the vault is being repaired, or capture times are being read
        thumbnails,  // left still to make; fraction made in this run (0 to 1)
        downloading, // a file of a vault on a share is fetched into the cache: name, fraction when known
        uploading,   // the cloud round: the current file's name, the round's done and total, fraction when known
    };
    Kind kind = Kind::checking;
    QString name;
    int64_t left = 0;
    int64_t done = 0;
    int64_t total = 0;
    std::optional<double> fraction;

    static Activity checking() { return {Kind::checking, {}, 0, 0, 0, {}}; }
    static Activity repairing() { return {Kind::repairing, {}, 0, 0, 0, {}}; }
    static Activity thumbnails(int64_t left, double fraction) { return {Kind::thumbnails, {}, left, 0, 0, fraction}; }
    static Activity downloading(QString name, std::optional<double> fraction)
    {
        return {Kind::downloading, std::move(name), 0, 0, 0, fraction};
    }
    static Activity uploading(QString name, int64_t done, int64_t total, std::optional<double> fraction)
    {
        return {Kind::uploading, std::move(name), 0, done, total, fraction};
    }

    friend bool operator==(const Activity&, const Activity&) = default;
};

inline size_t qHash(const Activity& activity, size_t seed = 0) noexcept
{
    return qHashMulti(seed, int(activity.kind), activity.name, activity.left, activity.done, activity.total,
                      activity.fraction.has_value(), activity.fraction.value_or(0));
}

} // namespace app
