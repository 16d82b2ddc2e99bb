#pragma once

#include "BrimstowKit/Shots/PlaceRule.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace kit {

// Where every version of a shot goes in the vault: one file-name stem for all versions, the
// camera's own name first and then the name with "-2" … "-99" before the extension while the
// stem is taken.
namespace StemChoice {

using Paths = std::map<Version, QString>;

// What lies at a vault path.
struct Occupant {
    enum class Kind { file, none, unfinished, unknown };
    Kind kind = Kind::unknown;
    uint64_t size = 0; // bytes, for a file

    static Occupant file(uint64_t size) { return {Kind::file, size}; }
    static Occupant none() { return {Kind::none, 0}; }
    static Occupant unfinished() { return {Kind::unfinished, 0}; }
    static Occupant unknown() { return {Kind::unknown, 0}; }
    bool operator==(const Occupant&) const = default;
};

// The answer: the paths at the chosen stem, or why there are none.
struct Choice {
    enum class Kind { paths, unsure, failed, full, wait };
    Kind kind = Kind::full;
    Paths paths;  // for paths
    QString path; // the path concerned, for unsure and failed

    static Choice pathsAt(Paths paths) { return {Kind::paths, std::move(paths), {}}; }
    static Choice unsure(QString path) { return {Kind::unsure, {}, std::move(path)}; }
    static Choice failed(QString path) { return {Kind::failed, {}, std::move(path)}; }
    static Choice full() { return {Kind::full, {}, {}}; }
    static Choice wait() { return {Kind::wait, {}, {}}; }
    bool operator==(const Choice&) const = default;
};

// Every record that claims a path at the stem (upper-cased path without extension); may throw.
using RecordsHook = std::function<QList<LibraryDatabase::StemRecord>(const QString& stem)>;
// What lies at a vault path; never throws.
using OccupantHook = std::function<QCoro::Task<Occupant>(QString path)>;

// Chooses the stem for the versions of `base` (paths at the plain stem). `known` holds paths
// already chosen for some versions; the first of them that is a base path or a numbered form
// of one fixes the stem. The records hook runs off the main thread; its error is the only one
// thrown.
QCoro::Task<Choice> choose(CameraItem shot, Paths base, Paths known, RecordsHook records, OccupantHook occupant,
                           ShotTime::Reader time);

// 1 for the base itself, n for its numbered form, ignoring case; nothing otherwise.
std::optional<int> counter(const QString& path, const QString& base);
// A path whose name ends in "-n" (n from 2 to 99, canonical) before its extension: the path
// without that ending, and n.
std::optional<std::pair<QString, int>> splitCounter(const QString& path);
// The path with "-n" before its extension; the path itself for n below 2.
QString withCounter(const QString& path, int n);

bool recordMatches(const LibraryDatabase::StemRecord& record, const CameraItem& shot, const Paths& paths);
bool allMatch(const QList<LibraryDatabase::StemRecord>& records, const CameraItem& shot, const Paths& paths);
PlaceRule::Place recordPlace(const LibraryDatabase::StemRecord& record, const CameraItem& shot, bool whole);

// What lies at a path below the vault folder `root` (Vault::root()), without following links; a
// file carrying the unfinished mark of an interrupted download is unfinished. Blocking; never
// throws.
Occupant probeOccupant(const QString& path, const QString& root);

} // namespace StemChoice

} // namespace kit
