/*
 * Decides what to do with a shot given what already occupies its intended place. placeAction first
 * looks at where the shot's records are, then dispatches on the kind of occupant; plain files and
 * imported records have their own helpers, which weigh capture time and size. recordedTime and
 * time produce the Time verdicts of the kind those helpers take.
 */
#include "BrimstowKit/Shots/PlaceRule.h"

namespace kit::PlaceRule {

namespace {

// Joins several lambdas into one visitor whose overloads are chosen by the variant's alternative.
// An alternative that no lambda accepts is a compile error.
template<class... F>
struct Overload : F... {
    using F::operator()...;
};
template<class... F>
Overload(F...) -> Overload<F...>;

// A time that says the occupant is the shot's own file: a match, or no time at all on a video
// of the same size (videos may carry no capture time).
bool sameShot(Time time, bool sameSize, bool isVideo)
{
    return sameSize && (time == Time::matches || (time == Time::none && isVideo));
}

Action importedAction(const Imported& imported, const Shot& shot)
{
    switch (imported.time) {
    case Time::unknown:
        return Action::wait;
    case Time::differs:
        return Action::nextStem;
    case Time::matches:
    case Time::none:
        break;
    }
    // Only matches and none get this far. A matching time with another size fails; no time moves
    // on to the next stem, unless the shot is a video of the same size.
    if (!sameShot(imported.time, imported.sameSize, shot.isVideo))
        return imported.time == Time::matches ? Action::fail : Action::nextStem;
    if (shot.records == Records::none)
        return Action::takeOver;
    return imported.whole ? Action::adopt : Action::fail;
}

Action fileAction(const File& file, const Shot& shot)
{
    switch (file.time) {
    case Time::matches:
        return file.sameSize ? Action::claim : Action::fail;
    case Time::differs:
        return Action::nextStem;
    case Time::none:
        return sameShot(file.time, file.sameSize, shot.isVideo) ? Action::claim : Action::nextStem;
    case Time::unknown:
        return Action::skip;
    }
    return Action::skip;
}

} // namespace

Action placeAction(const Place& place, const Shot& shot)
{
    // Comes before any look at the place: records at another stem rule this one out, even when it
    // is empty.
    if (shot.records == Records::atAnotherStem)
        return Action::nextStem;
    return std::visit(Overload {
                          [](const Empty&) { return Action::download; },
                          [](const Unfinished&) { return Action::download; },
                          [](const Unknown&) { return Action::skip; },
                          [&](const File& file) { return fileAction(file, shot); },
                          [&](const Recorded& recorded) {
                              return std::visit(
                                  Overload {
                                      [](const ThisShot&) { return Action::claim; },
                                      [](const OtherShot&) { return Action::nextStem; },
                                      [&](const Imported& imported) { return importedAction(imported, shot); },
                                  },
                                  recorded.owner);
                          },
                      },
                      place);
}

Time recordedTime(int64_t exact, uint64_t created, uint64_t local, const ContentFile& file)
{
    // Zero means the time is not known and 1 that it can be compared; any other value counts as no
    // time.
    if (exact == 0)
        return Time::unknown;
    if (exact != 1)
        return Time::none;
    const bool mp4 = hasMP4Extension(file.path);
    const uint64_t a = mp4 ? created : local;
    const uint64_t b = mp4 ? file.created : file.local;
    // The smaller is taken from the larger because unsigned subtraction would wrap. Against 10000,
    // 12000 still matches and 12001 differs.
    return (a > b ? a - b : b - a) <= 2000 ? Time::matches : Time::differs;
}

Time time(const ShotTime::Read& read, const ContentFile& file)
{
    if (std::holds_alternative<ShotTime::None>(read))
        return Time::none;
    // A failed read is kept apart from a missing time: fileAction skips on unknown, but may claim
    // a video without a time.
    if (std::holds_alternative<ShotTime::Failed>(read))
        return Time::unknown;
    return ShotTime::matches(read, file.size, file) ? Time::matches : Time::differs;
}

} // namespace kit::PlaceRule
