#pragma once

#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <variant>

namespace kit {

// The decision table for placing one downloaded version at a vault path: what occupies the
// path and where the shot already stands decide one action. Pure; every combination of inputs
// has exactly one answer.
namespace PlaceRule {

// How the capture time of what occupies a path compares with the shot's camera file.
enum class Time { matches, differs, none, unknown };

// Where the shot's own vault files already are, seen from the stem under consideration.
enum class Records { none, atThisStem, atAnotherStem };

// Whose library record a recorded path is.
struct ThisShot {
    bool operator==(const ThisShot&) const = default;
};
struct OtherShot {
    bool operator==(const OtherShot&) const = default;
};
// An imported shot's record: its time against the shot's camera file, whether its size equals
// that file's, and whether every record of that imported shot at this stem matches the shot.
struct Imported {
    Time time = Time::unknown;
    bool sameSize = false;
    bool whole = false;
    bool operator==(const Imported&) const = default;
};
using Owner = std::variant<ThisShot, OtherShot, Imported>;

// What occupies the path.
struct Empty {
    bool operator==(const Empty&) const = default;
};
struct Recorded {
    Owner owner;
    bool operator==(const Recorded&) const = default;
};
// A file that no record claims: its capture time against the camera file, and its size.
struct File {
    Time time = Time::unknown;
    bool sameSize = false;
    bool operator==(const File&) const = default;
};
struct Unfinished {
    bool operator==(const Unfinished&) const = default;
};
struct Unknown {
    bool operator==(const Unknown&) const = default;
};
using Place = std::variant<Empty, Recorded, File, Unfinished, Unknown>;

struct Shot {
    bool isVideo = false;
    Records records = Records::none;
    bool operator==(const Shot&) const = default;
};

enum class Action { download, claim, takeOver, adopt, wait, nextStem, fail, skip };

Action placeAction(const Place& place, const Shot& shot);

// The time relation between a recorded shot (its created, local and time_exact as the library
// stores them) and a camera file: with time_exact 1 created (MP4) or local (otherwise) at most
// 2000 ms apart matches; 0 is unknown (never read); any other value none (the file has none).
Time recordedTime(int64_t exact, uint64_t created, uint64_t local, const ContentFile& file);

// A vault file's read capture time against the camera file: none → none, failed → unknown, a
// time → matches or differs by ShotTime::matches with the camera file's own size.
Time time(const ShotTime::Read& read, const ContentFile& file);

} // namespace PlaceRule

} // namespace kit
