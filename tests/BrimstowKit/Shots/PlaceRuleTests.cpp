/*
 * Checks placeAction against a decision table written out by hand. table() holds the expected
 * rows, allPlaces() builds the places next to a flat copy of their fields, and matchesRow() brings
 * the two together. The first test runs each place with both media kinds and three record states
 * and wants one fitting row, so a gap or an overlap in the table fails just as a wrong action
 * does. The other tests pin single cases and the step that turns a time read into a PlaceRule
 * time.
 */
#include "BrimstowKit/Shots/PlaceRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace kit::PlaceRule;

namespace {

// The decision table as the product documents it, one row per line; an unset field is "any".
enum class Kind { empty, unfinished, unknown, file, thisShot, otherShot, imported };
// Rows are filled by position, so the field order here is part of their meaning: {file, {none},
// true, {}, true, {}, claim} reads as same size, any whole, a video, any records. Swapping two of
// the optional bools would still compile and change what the rows say.
struct Row {
    Kind kind;
    std::vector<Time> times; // empty: any
    std::optional<bool> sameSize, whole, isVideo;
    std::optional<Records> records;
    Action action;
};

const std::vector<Row>& table()
{
    using T = Time;
    using R = Records;
    // Row order gives no priority. The test wants exactly one match, so a new row that covers a
    // case already covered makes that case count two and fail.
    static const std::vector<Row> rows = {
        {Kind::empty, {}, {}, {}, {}, {}, Action::download},
        {Kind::unfinished, {}, {}, {}, {}, {}, Action::download},
        {Kind::unknown, {}, {}, {}, {}, {}, Action::skip},
        {Kind::file, {T::matches}, true, {}, {}, {}, Action::claim},
        {Kind::file, {T::matches}, false, {}, {}, {}, Action::fail},
        {Kind::file, {T::differs}, {}, {}, {}, {}, Action::nextStem},
        {Kind::file, {T::none}, true, {}, true, {}, Action::claim},
        {Kind::file, {T::none}, true, {}, false, {}, Action::nextStem},
        {Kind::file, {T::none}, false, {}, {}, {}, Action::nextStem},
        {Kind::file, {T::unknown}, {}, {}, {}, {}, Action::skip},
        {Kind::thisShot, {}, {}, {}, {}, {}, Action::claim},
        {Kind::otherShot, {}, {}, {}, {}, {}, Action::nextStem},
        {Kind::imported, {T::unknown}, {}, {}, {}, {}, Action::wait},
        {Kind::imported, {T::differs}, {}, {}, {}, {}, Action::nextStem},
        {Kind::imported, {T::matches}, false, {}, {}, {}, Action::fail},
        {Kind::imported, {T::none}, false, {}, {}, {}, Action::nextStem},
        {Kind::imported, {T::none}, true, {}, false, {}, Action::nextStem},
        // "matches, or none with a video" split into its two halves:
        {Kind::imported, {T::matches}, true, {}, {}, R::none, Action::takeOver},
        {Kind::imported, {T::none}, true, {}, true, R::none, Action::takeOver},
        {Kind::imported, {T::matches}, true, true, {}, R::atThisStem, Action::adopt},
        {Kind::imported, {T::none}, true, true, true, R::atThisStem, Action::adopt},
        {Kind::imported, {T::matches}, true, false, {}, R::atThisStem, Action::fail},
        {Kind::imported, {T::none}, true, false, true, R::atThisStem, Action::fail},
    };
    return rows;
}

// The kind and fields repeat what the place holds, so matching needs no look inside it; both must
// be given the same values. Kinds without a time keep the defaults, which matchesRow() leaves out.
struct Combination {
    Place place;
    Kind kind;
    Time time = Time::unknown;
    bool sameSize = false, whole = false;
};

std::vector<Combination> allPlaces()
{
    std::vector<Combination> places = {
        {Empty {}, Kind::empty},
        {Unfinished {}, Kind::unfinished},
        {Unknown {}, Kind::unknown},
        {Recorded {ThisShot {}}, Kind::thisShot},
        {Recorded {OtherShot {}}, Kind::otherShot},
    };
    // Four times with two sizes each give one File and two Imported places: 4 * 2 * 3 = 24, and
    // the five above make 29.
    for (Time t : {Time::matches, Time::differs, Time::none, Time::unknown})
        for (bool same : {false, true}) {
            places.push_back({File {t, same}, Kind::file, t, same});
            for (bool whole : {false, true})
                places.push_back({Recorded {Imported {t, same, whole}}, Kind::imported, t, same, whole});
        }
    return places;
}

bool matchesRow(const Row& row, const Combination& c, const Shot& shot)
{
    if (row.kind != c.kind)
        return false;
    const bool hasTime = c.kind == Kind::file || c.kind == Kind::imported;
    if (hasTime && !row.times.empty() && std::find(row.times.begin(), row.times.end(), c.time) == row.times.end())
        return false;
    if (hasTime && row.sameSize && *row.sameSize != c.sameSize)
        return false;
    // For a File, whole is just the default false, so it is compared for imported places alone.
    if (c.kind == Kind::imported && row.whole && *row.whole != c.whole)
        return false;
    if (row.isVideo && *row.isVideo != shot.isVideo)
        return false;
    if (row.records && *row.records != shot.records)
        return false;
    return true;
}

} // namespace

TEST(PlaceRule, EveryCombinationFallsUnderExactlyOneRowOfTheTable)
{
    const auto places = allPlaces();
    // Nothing derives the list from Place, so a new kind of place has to be added to allPlaces()
    // by hand and counted here.
    ASSERT_EQ(places.size(), 29u);
    int checked = 0;
    for (const Combination& c : places)
        for (bool video : {false, true})
            for (Records records : {Records::none, Records::atThisStem, Records::atAnotherStem}) {
                const Shot shot {video, records};
                const Action got = placeAction(c.place, shot);
                ++checked;
                // A record at another stem settles the action before the place counts, and no row
                // of the table mentions it. Even an empty place, otherwise a download, gives
                // nextStem.
                if (records == Records::atAnotherStem) {
                    EXPECT_EQ(got, Action::nextStem);
                    continue;
                }
                std::vector<Action> rows;
                for (const Row& row : table())
                    if (matchesRow(row, c, shot))
                        rows.push_back(row.action);
                // This has to be an ASSERT: with no fitting row the test must end before front()
                // is called on an empty vector.
                ASSERT_EQ(rows.size(), 1u) << "combination " << checked;
                EXPECT_EQ(got, rows.front()) << "combination " << checked;
            }
    EXPECT_EQ(checked, 29 * 6);
}

TEST(PlaceRule, NamedCases)
{
    const Shot photo {false, Records::none};
    const Shot video {true, Records::none};
    // With the stem already fixed, a matching import that is not whole fails, where the same
    // import is taken over for a photo without records.
    const Shot fixedPhoto {false, Records::atThisStem};
    EXPECT_EQ(placeAction(Empty {}, Shot {false, Records::atAnotherStem}), Action::nextStem);
    EXPECT_EQ(placeAction(Empty {}, fixedPhoto), Action::download);
    EXPECT_EQ(placeAction(Unfinished {}, video), Action::download);
    EXPECT_EQ(placeAction(File {Time::none, true}, video), Action::claim);
    EXPECT_EQ(placeAction(File {Time::none, true}, photo), Action::nextStem);
    EXPECT_EQ(placeAction(File {Time::matches, false}, photo), Action::fail);
    EXPECT_EQ(placeAction(File {Time::unknown, true}, photo), Action::skip);
    EXPECT_EQ(placeAction(Recorded {ThisShot {}}, fixedPhoto), Action::claim);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::unknown, false, false}}, photo), Action::wait);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::matches, true, false}}, photo), Action::takeOver);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::matches, true, false}}, fixedPhoto), Action::fail);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::matches, true, true}}, fixedPhoto), Action::adopt);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::none, true, true}}, video), Action::takeOver);
    EXPECT_EQ(placeAction(Recorded {Imported {Time::none, true, true}}, photo), Action::nextStem);
}

TEST(PlaceRule, TimeOfARead)
{
    kit::ContentFile photo;
    photo.path = "DCIM/DSC00001.ARW";
    photo.size = 10;
    photo.local = 100'000;
    using kit::ShotTime::Time;
    // The using declaration above hides PlaceRule's Time inside this test, so the expected values
    // are spelled out in full. A failed read has to stay apart from a missing time: for a file of
    // the same size as a photo, unknown means skip and none means nextStem.
    EXPECT_EQ(time(kit::ShotTime::Failed {}, photo), kit::PlaceRule::Time::unknown);
    EXPECT_EQ(time(kit::ShotTime::None {}, photo), kit::PlaceRule::Time::none);
    // A photo is compared by its local time with 2000 ms to spare: 102,000 - 100,000 is just
    // inside, 102,001 is one too far.
    EXPECT_EQ(time(Time {0, 102'000}, photo), kit::PlaceRule::Time::matches);
    EXPECT_EQ(time(Time {0, 102'001}, photo), kit::PlaceRule::Time::differs);
}
