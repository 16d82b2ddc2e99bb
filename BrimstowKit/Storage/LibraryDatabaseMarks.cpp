/*
 * Reads and writes what is kept about a shot under its key: favorite and rating in marks, photo
 * readings in exif, and the place of its thumbnail in thumbs. Reads of a whole table and of chosen
 * keys go through the same helpers and differ in the clause alone, so stored values are brought
 * into range in the same way for both. The static allMarks and allShotInfo take the connection to
 * read from, which lets readWhole run them on separate readers. saveShotInfo stamps each summary
 * with ShotInfo::version, and backupsNeedingExif uses that stamp to pick the shots to read again.
 */
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <algorithm>

namespace kit {

namespace {

// A missing value is bound as NULL, not as empty text or 0, so that reading it back gives a
// missing value again.
SQLite::Value optionalText(const std::optional<QString>& value)
{
    return value ? SQLite::Value(*value) : SQLite::Value(nullptr);
}

SQLite::Value optionalReal(const std::optional<double>& value)
{
    return value ? SQLite::Value(*value) : SQLite::Value(nullptr);
}

SQLite::Value optionalInteger(const std::optional<int64_t>& value)
{
    return value ? SQLite::Value(*value) : SQLite::Value(nullptr);
}

// A rating as stored may come from another computer's index and be any number: it is read in
// the range it is written in.
int ratingColumn(const SQLite::Row& row, int column)
{
    // Clamped in 64 bits before narrowing: 4294967297 cut to 32 bits first would pass for a rating
    // of 1.
    return int(std::clamp<int64_t>(row.int64(column), 0, PhotoMark::maxRating));
}

// SQLite reads NULL as 0 when asked for a number, so NULL is tested first to keep a missing
// reading apart from a real 0.
std::optional<double> realColumn(const SQLite::Row& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.real(column));
}

std::optional<int64_t> integerColumn(const SQLite::Row& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.int64(column));
}

// The texts of a column whose values repeat from row to row (camera models, lenses, looks), each
// made once and shared by the rows that hold it; past a few hundred distinct values the rest are
// made row by row.
class SharedTexts {
public:
    std::optional<QString> text(QByteArrayView utf8)
    {
        // A null view stands for NULL; an empty text is a value and is looked up like the others.
        if (utf8.isNull())
            return std::nullopt;
        // Wraps the row's bytes without copying them, so a hit costs no allocation. The wrapper
        // must not outlive the row, which is why the insert below makes its own copy of the bytes.
        const QByteArray bytes = QByteArray::fromRawData(utf8.data(), utf8.size());
        if (const auto found = m_texts.constFind(bytes); found != m_texts.cend())
            return *found;
        QString text = QString::fromUtf8(utf8);
        // At the limit nothing more is added, but texts already held are still found and shared.
        if (m_texts.size() < maxTexts)
            m_texts.insert(QByteArray(utf8.data(), utf8.size()), text);
        return text;
    }

private:
    static constexpr qsizetype maxTexts = 512;
    QHash<QByteArray, QString> m_texts;
};

// The marks of the rows the clause picks, into `marks`.
void readMarks(SQLite& sql, const QString& clause, const SQLite::Values& values, QHash<QString, PhotoMark>& marks)
{
    // With an empty clause the whole table is read.
    sql.query(QStringLiteral("SELECT item_key, favorite, rating FROM marks") + clause, values,
              [&](const SQLite::Row& row) {
                  marks.insert(row.text(0).value_or(QString()), PhotoMark {row.int64(1) != 0, ratingColumn(row, 2)});
              });
}

// The photo summaries of the rows the clause picks; the texts share their values across calls.
void readShotInfo(SQLite& sql, const QString& clause, const SQLite::Values& values, QHash<QString, ShotInfo>& infos,
                  SharedTexts (&texts)[3])
{
    // The order of the three stores is fixed here. Each column has its own, so a great many lenses
    // cannot use up the room for models.
    auto& [models, lenses, looks] = texts;
    sql.query(
        QStringLiteral(
            "SELECT item_key, model, lens, aperture, exposure, iso, focal, focal35, latitude, longitude, look FROM exif")
            + clause,
        values, [&](const SQLite::Row& row) {
            ShotInfo info;
            info.model = models.text(row.utf8(1));
            info.lens = lenses.text(row.utf8(2));
            // Summaries written before readings that measure nothing were left out may hold them.
            info.aperture = measured(realColumn(row, 3));
            info.exposure = measured(realColumn(row, 4));
            info.iso = integerColumn(row, 5);
            info.focal = measured(realColumn(row, 6));
            info.focal35 = measured(integerColumn(row, 7));
            // Or coordinates off the globe, which name no place.
            info.latitude = ShotInfo::onGlobe(realColumn(row, 8), 90);
            // Each coordinate is checked on its own, so one can be missing while the other is
            // present.
            info.longitude = ShotInfo::onGlobe(realColumn(row, 9), 180);
            info.look = looks.text(row.utf8(10));
            infos.insert(row.text(0).value_or(QString()), std::move(info));
        });
}

} // namespace

QHash<QString, PhotoMark> LibraryDatabase::allMarks() const
{
    return allMarks(*m_sql);
}

QHash<QString, PhotoMark> LibraryDatabase::allMarks(SQLite& sql)
{
    QHash<QString, PhotoMark> marks;
    readMarks(sql, QString(), {}, marks);
    return marks;
}

// Keys without a marks row are absent from the result, and an empty set of keys selects nothing.
QHash<QString, PhotoMark> LibraryDatabase::marksOf(const QSet<QString>& keys) const
{
    QHash<QString, PhotoMark> marks;
    readMarks(*m_sql, keysClause(QStringLiteral("item_key")), keysValue(keys), marks);
    return marks;
}

void LibraryDatabase::setFavorite(const QStringList& keys, bool favorite)
{
    updateMarks(keys, [favorite](PhotoMark& mark) { mark.favorite = favorite; });
}

void LibraryDatabase::setRating(const QStringList& keys, int64_t rating)
{
    // Clamped before it reaches updateMarks: a rating of -1 becomes 0, which removes the row of a
    // shot that is not a favorite.
    const int clamped = int(std::clamp<int64_t>(rating, 0, PhotoMark::maxRating));
    updateMarks(keys, [clamped](PhotoMark& mark) { mark.rating = clamped; });
}

// Reads each mark, lets the caller change one part of it and writes both parts back, so setting a
// rating keeps the favorite and the reverse. One transaction covers all the keys.
void LibraryDatabase::updateMarks(const QStringList& keys, const std::function<void(PhotoMark&)>& change)
{
    m_sql->transaction([&] {
        for (const QString& key : keys) {
            // A key without a row starts from a default mark.
            PhotoMark mark;
            m_sql->query(QStringLiteral("SELECT favorite, rating FROM marks WHERE item_key = ?"), {key},
                         [&](const SQLite::Row& row) {
                             // The rating is clamped on reading, so a stored one out of range is
                             // written back in range even when just the favorite changes.
                             mark = PhotoMark {row.int64(0) != 0, ratingColumn(row, 1)};
                         });
            change(mark);
            // A mark that is neither favorite nor rated leaves no row: taking the favorite off a
            // shot rated 0 deletes it, off a shot rated 3 keeps it.
            if (mark.favorite || mark.rating > 0)
                m_sql->run(
                    QStringLiteral(
                        "INSERT INTO marks (item_key, favorite, rating) VALUES (?, ?, ?)\n"
                        "ON CONFLICT(item_key) DO UPDATE SET favorite = excluded.favorite, rating = excluded.rating"),
                    {key, int64_t(mark.favorite ? 1 : 0), int64_t(mark.rating)});
            else
                m_sql->run(QStringLiteral("DELETE FROM marks WHERE item_key = ?"), {key});
        }
    });
}

QList<LibraryDatabase::RatedPath> LibraryDatabase::rawRatings(const QSet<QString>& keys) const
{
    // A QSet has no dependable order; sorting gives the same keys the same order of results each
    // time.
    QStringList sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    QList<RatedPath> ratings;
    for (const QString& key : sorted) {
        // Whether a shot is rated is decided on the rating as read: another computer's value may be
        // text or a fraction, which SQL would count as above 0.
        m_sql->query(QStringLiteral("SELECT b.path, m.rating FROM backups b JOIN marks m ON m.item_key = b.item_key\n"
                                    "WHERE b.item_key = ? AND b.version = ?"),
                     {key, rawValue(Version::raw)}, [&](const SQLite::Row& row) {
                         if (const int rating = ratingColumn(row, 1); rating > 0)
                             ratings.append(RatedPath {row.text(0).value_or(QString()), rating});
                     });
    }
    return ratings;
}

void LibraryDatabase::saveShotInfo(const ShotInfo& info, const QString& key)
{
    // REPLACE writes the whole row anew: a reading missing from info becomes NULL and does not
    // keep its earlier value.
    m_sql->run(
        QStringLiteral(
            "INSERT OR REPLACE INTO exif (item_key, model, lens, aperture, exposure, iso, focal, focal35, latitude, longitude, look, version)\n"
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key, optionalText(info.model), optionalText(info.lens), optionalReal(info.aperture),
         optionalReal(info.exposure), optionalInteger(info.iso), optionalReal(info.focal),
         optionalInteger(info.focal35), optionalReal(info.latitude), optionalReal(info.longitude),
         optionalText(info.look), int64_t(ShotInfo::version)});
}

QHash<QString, ShotInfo> LibraryDatabase::allShotInfo() const
{
    return allShotInfo(*m_sql);
}

QHash<QString, ShotInfo> LibraryDatabase::allShotInfo(SQLite& sql)
{
    QHash<QString, ShotInfo> infos;
    // Sized once: growing it row by row moves every entry several times.
    infos.reserve(qsizetype(sql.queryNumber(QStringLiteral("SELECT count(*) FROM exif"))));
    // The stores last for this call alone; the texts handed out live on in infos, as QString
    // shares its data by reference count.
    SharedTexts texts[3];
    readShotInfo(sql, QString(), {}, infos, texts);
    return infos;
}

QHash<QString, ShotInfo> LibraryDatabase::shotInfoOf(const QSet<QString>& keys) const
{
    QHash<QString, ShotInfo> infos;
    SharedTexts texts[3];
    readShotInfo(*m_sql, keysClause(QStringLiteral("item_key")), keysValue(keys), infos, texts);
    return infos;
}

// Picks one backup file for each shot that has no summary of the current version or later,
// preferring the still. Shots with nothing but video backups are not returned.
QList<LibraryDatabase::KeyedPath> LibraryDatabase::backupsNeedingExif() const
{
    struct Kept {
        Version version;
        QString path;
    };
    QHash<QString, Kept> kept;
    // The hash keeps no order, so the keys are also listed in the order they are first met.
    QStringList order;
    m_sql->query(QStringLiteral(
                     "SELECT b.item_key, b.version, b.path FROM backups b\n"
                     "WHERE b.version != 'video' AND b.item_key NOT IN (SELECT item_key FROM exif WHERE version >= ?)"),
                 {int64_t(ShotInfo::version)}, [&](const SQLite::Row& row) {
                     const auto version = versionFromRaw(row.text(1).value_or(QString()));
                     if (!version)
                         return;
                     const QString key = row.text(0).value_or(QString());
                     const auto found = kept.find(key);
                     // The first row of a key is taken whatever its version, and a later still
                     // replaces it: raw then still ends with the still, still then raw keeps it.
                     // The key's place in the order does not change.
                     if (found == kept.end()) {
                         kept.insert(key, Kept {*version, row.text(2).value_or(QString())});
                         order.append(key);
                     } else if (found->version != Version::still && *version == Version::still) {
                         *found = Kept {*version, row.text(2).value_or(QString())};
                     }
                 });
    QList<KeyedPath> files;
    for (const QString& key : order)
        files.append(KeyedPath {key, kept.value(key).path});
    return files;
}

void LibraryDatabase::markThumbnailLocal(const QString& key)
{
    // A NULL pack means the thumbnail is in no pack: packedThumbnails passes over such a row,
    // while thumbnailKeys still counts it. An existing row also loses its old offset and length,
    // which had meaning only within the pack.
    m_sql->run(QStringLiteral("INSERT INTO thumbs (item_key, pack) VALUES (?, NULL)\n"
                              "ON CONFLICT(item_key) DO UPDATE SET pack = NULL, offset = 0, length = 0"),
               {key});
}

QSet<QString> LibraryDatabase::thumbnailKeys() const
{
    const QStringList keys = texts(QStringLiteral("SELECT item_key FROM thumbs"));
    return QSet<QString>(keys.begin(), keys.end());
}

QList<LibraryDatabase::PackedThumbnail> LibraryDatabase::packedThumbnails() const
{
    // The join leaves out thumbnails whose shot has no items row and supplies the local time for
    // the order, newest first.
    return m_sql->queryList<PackedThumbnail>(
        QStringLiteral(
            "SELECT t.item_key, t.pack, t.offset, t.length FROM thumbs t JOIN items i ON i.key = t.item_key\n"
            "WHERE t.pack IS NOT NULL ORDER BY i.local DESC"),
        {}, [](const SQLite::Row& row) {
            return PackedThumbnail {row.text(0).value_or(QString()), row.text(1).value_or(QString()), row.int64(2),
                                    row.int64(3)};
        });
}

} // namespace kit
