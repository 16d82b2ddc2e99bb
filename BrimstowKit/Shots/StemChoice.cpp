/*
 * Finds one file-name counter at which the versions of a shot can be placed together. choose()
 * tries the counters in rising order; at each it looks up the library records at the stem, then
 * probes the paths no record claims, and turns each finding into a PlaceRule action. outcome()
 * reduces the actions of a pass to an answer, or to nothing, which moves the search to the next
 * counter. Paths and stems are compared in upper case, so names that differ only in case count as
 * the same place.
 */
#include "BrimstowKit/Shots/StemChoice.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QFile>

#include <set>

namespace kit::StemChoice {

namespace {

constexpr int lastCounter = 99;

PlaceRule::Time recordTime(const LibraryDatabase::StemRecord& record, const ContentFile& file)
{
    return PlaceRule::recordedTime(record.exact, record.created, record.local, file);
}

const ContentFile* fileOf(const CameraItem& shot, Version version)
{
    const auto it = shot.files.find(version);
    return it == shot.files.end() ? nullptr : &it->second;
}

} // namespace

// The hyphen is sought in the name alone, so one in a folder name does not count. "A/DSC1-12.ARW"
// gives "A/DSC1.ARW" and 12.
std::optional<std::pair<QString, int>> splitCounter(const QString& path)
{
    const QString extension = pathExtension(path);
    const QString stem = deletingPathExtension(path);
    const QString name = lastPathComponent(stem);
    const qsizetype hyphen = name.lastIndexOf(u'-');
    if (hyphen < 0)
        return std::nullopt;
    const QString digits = name.mid(hyphen + 1);
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok);
    // Writing the number back refuses other spellings: "02" parses to 2 but is written "2", so
    // that name has no counter, just as one ending in "-1" or "-100" has none.
    if (!ok || n < 2 || n > lastCounter || QString::number(n) != digits)
        return std::nullopt;
    QString result = stem.left(stem.size() - digits.size() - 1);
    if (!extension.isEmpty())
        result += u'.' + extension;
    return std::pair {result, n};
}

QString withCounter(const QString& path, int n)
{
    if (n < 2)
        return path;
    const QString extension = pathExtension(path);
    QString result = deletingPathExtension(path) + u'-' + QString::number(n);
    if (!extension.isEmpty())
        result += u'.' + extension;
    return result;
}

std::optional<int> counter(const QString& path, const QString& base)
{
    const QString upperBase = base.toUpper();
    // Tested before splitting: a base such as "DSC-2.JPG" would otherwise be split to "DSC.JPG"
    // and not recognise itself.
    if (path.toUpper() == upperBase)
        return 1;
    if (const auto split = splitCounter(path); split && split->first.toUpper() == upperBase)
        return split->second;
    return std::nullopt;
}

bool recordMatches(const LibraryDatabase::StemRecord& record, const CameraItem& shot, const Paths& paths)
{
    const ContentFile* file = fileOf(shot, record.version);
    if (!file)
        return false;
    const auto expected = paths.find(record.version);
    if (expected == paths.end() || expected->second.toUpper() != record.path.toUpper())
        return false;
    if (record.size != file->size)
        return false;
    const PlaceRule::Time time = recordTime(record, *file);
    // A record without a time is accepted for an MP4 only, where the equal size checked above has
    // to suffice; an unknown time does not match.
    return time == PlaceRule::Time::matches || (time == PlaceRule::Time::none && hasMP4Extension(file->path));
}

bool allMatch(const QList<LibraryDatabase::StemRecord>& records, const CameraItem& shot, const Paths& paths)
{
    // all_of is true for an empty range, so without this test no records at all would count as a
    // match.
    if (records.isEmpty())
        return false;
    return std::all_of(records.begin(), records.end(),
                       [&](const LibraryDatabase::StemRecord& r) { return recordMatches(r, shot, paths); });
}

PlaceRule::Place recordPlace(const LibraryDatabase::StemRecord& record, const CameraItem& shot, bool whole)
{
    // Tested before the imported flag, so the shot's own record is ThisShot whether it was
    // imported or not.
    if (record.key == shot.key)
        return PlaceRule::Recorded {PlaceRule::ThisShot {}};
    if (!record.imported)
        return PlaceRule::Recorded {PlaceRule::OtherShot {}};
    const ContentFile* own = fileOf(shot, record.version);
    // When the shot lacks the record's version, the time is compared with the primary file
    // instead, but sameSize stays false, since the sizes belong to different versions.
    const ContentFile* compared = own ? own : shot.primaryFile();
    if (!compared)
        return PlaceRule::Recorded {PlaceRule::OtherShot {}};
    const bool sameSize = own && own->size == record.size;
    return PlaceRule::Recorded {PlaceRule::Imported {recordTime(record, *compared), sameSize, whole}};
}

Occupant probeOccupant(const QString& path, const QString& root)
{
    assertMayBlock();
    const VaultFiles::Presence presence = VaultFiles::presence(path, root);
    if (presence.kind == VaultFiles::Presence::Kind::absent)
        return Occupant::none();
    // A path whose state could not be settled must not pass for a free one.
    if (presence.kind != VaultFiles::Presence::Kind::present)
        return Occupant::unknown();
    try {
        const VaultFiles::Anchor anchor = VaultFiles::anchor(path, root, false);
        switch (UnfinishedMark::read(anchor.folder(), QFile::encodeName(anchor.name()))) {
        case UnfinishedMark::State::marked:
            return Occupant::unfinished();
        case UnfinishedMark::State::none:
            return Occupant::file(presence.size);
        case UnfinishedMark::State::unknown:
            break;
        }
    } catch (...) {
        // Asked for every candidate name: a place that cannot be looked at holds an unknown occupant.
    }
    return Occupant::unknown();
}

namespace {

struct Verdict {
    PlaceRule::Action action;
    QString path;
};

// The pass's answer from its verdicts in the order gathered; nothing sends the shot on to the
// next stem.
std::optional<Choice> outcome(const std::vector<Verdict>& verdicts, const Paths& candidates, bool fixed)
{
    using A = PlaceRule::Action;
    if (verdicts.empty())
        return Choice::pathsAt(candidates);
    const auto first = [&](A action) -> const Verdict* {
        for (const Verdict& v : verdicts)
            if (v.action == action)
                return &v;
        return nullptr;
    };
    // The order of these tests is the priority. One fail outweighs the rest, and one nextStem
    // drops the whole stem even if another version could be downloaded there, because the versions
    // share it. The path reported is the first one with the deciding action.
    if (const Verdict* v = first(A::fail))
        return Choice::failed(v->path);
    if (const Verdict* v = first(A::skip))
        return Choice::unsure(v->path);
    if (first(A::takeOver) || first(A::adopt) || first(A::wait))
        return Choice::wait();
    if (const Verdict* v = first(A::nextStem)) {
        // A shot tied to its stem may not move on, so a blocked path is a failure.
        if (fixed)
            return Choice::failed(v->path);
        return std::nullopt;
    }
    // Only download and claim are left at this point.
    return Choice::pathsAt(candidates);
}

} // namespace

QCoro::Task<Choice> choose(CameraItem shot, Paths base, Paths known, RecordsHook records, OccupantHook occupant,
                           ShotTime::Reader time)
{
    std::optional<int> fixedCounter;
    // Versions come in the map's order, and a known path that is no form of its base is passed
    // over. With base "DSC1.ARW" and known "DSC1-3.ARW", the loop below runs for 3 alone.
    for (const auto& [version, path] : known) {
        const auto b = base.find(version);
        if (b == base.end())
            continue;
        if (const auto n = counter(path, b->second)) {
            fixedCounter = n;
            break;
        }
    }
    const bool fixed = fixedCounter.has_value();
    const PlaceRule::Records standing = fixed ? PlaceRule::Records::atThisStem : PlaceRule::Records::none;
    const int from = fixed ? *fixedCounter : 1;
    const int to = fixed ? *fixedCounter : lastCounter;

    for (int n = from; n <= to; ++n) {
        Paths candidates;
        std::set<QString> stems;
        for (const auto& [version, path] : base) {
            candidates[version] = withCounter(path, n);
            // "DSC1.ARW" and "DSC1.JPG" fold into the one stem "DSC1" and cost a single lookup.
            stems.insert(deletingPathExtension(candidates[version]).toUpper());
        }

        std::vector<Verdict> verdicts;
        std::set<QString> recorded;
        for (const QString& stem : stems) {
            auto lookup = [records, stem] { return records(stem); };
            const QList<LibraryDatabase::StemRecord> list = co_await offMain(std::move(lookup));
            for (const LibraryDatabase::StemRecord& r : list) {
                // Paths noted here are left out of the probing below, as their record already
                // gives the verdict.
                recorded.insert(r.path.toUpper());
                QList<LibraryDatabase::StemRecord> sameShot;
                // Only records with the same key are weighed together, so another shot's record at
                // this stem does not spoil the answer for this one.
                for (const LibraryDatabase::StemRecord& other : list)
                    if (other.key == r.key)
                        sameShot.append(other);
                const bool whole = allMatch(sameShot, shot, candidates);
                const PlaceRule::Place place = recordPlace(r, shot, whole);
                verdicts.push_back({PlaceRule::placeAction(place, {r.version == Version::video, standing}), r.path});
            }
        }

        for (const auto& [version, path] : candidates) {
            const ContentFile* file = fileOf(shot, version);
            // A version without a camera file gets no verdict here, though its path stays among
            // the candidates.
            if (!file || recorded.count(path.toUpper()))
                continue;
            const Occupant found = co_await occupant(path);
            PlaceRule::Place place = PlaceRule::Unknown {};
            switch (found.kind) {
            case Occupant::Kind::file: {
                const ShotTime::Read read = co_await time(path, version);
                place = PlaceRule::File {PlaceRule::time(read, *file), found.size == file->size};
                break;
            }
            case Occupant::Kind::none:
                place = PlaceRule::Empty {};
                break;
            case Occupant::Kind::unfinished:
                place = PlaceRule::Unfinished {};
                break;
            case Occupant::Kind::unknown:
                place = PlaceRule::Unknown {};
                break;
            }
            verdicts.push_back({PlaceRule::placeAction(place, {hasMP4Extension(file->path), standing}), path});
        }

        if (auto decided = outcome(verdicts, candidates, fixed))
            co_return *decided;
    }
    // Reached only by a free search that found all 99 stems taken. A fixed one is decided in its
    // single pass, as outcome() then has an answer in every case.
    co_return Choice::full();
}

} // namespace kit::StemChoice
