/*
 * Checks how thumbnail keys turn into loose file names and back. The tables pair keys with names
 * and run both directions, so a change to the escaping on one side alone fails. Names too long for
 * their escaped form become hashes, which lead back to no key.
 */
#include "BrimstowKit/Library/ThumbnailPacks.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace kit;

TEST(ThumbnailPacksNames, LooseNamesAreDistinctAndReadBack)
{
    // A slash becomes a bar, so a bar in a key must be escaped, and so must the percent sign:
    // "a|b" gives "a%7Cb" and the key "a%7Cb" gives "a%257Cb". The leading # is kept for hashed
    // names.
    const std::pair<QString, QString> cases[] = {
        {"2024/0001", "2024|0001.heic"},
        {"DCIM/100MSDCF/DSC00001", "DCIM|100MSDCF|DSC00001.heic"},
        {"a|b", "a%7Cb.heic"},
        {"a%7Cb", "a%257Cb.heic"},
        {"100%", "100%25.heic"},
        {"#1", "%231.heic"},
        {QString("nul") + QChar(0) + "x", "nul%00x.heic"},
        {"..", "...heic"},
        {"", ".heic"},
        {"caf\u00e9/\u5199\u771f", "caf\u00e9|\u5199\u771f.heic"},
    };
    QSet<QString> names;
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(ThumbnailPacks::localName(key), name) << key.toStdString();
        EXPECT_EQ(ThumbnailPacks::keyOfLocalFile(name), key) << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(cases));
    EXPECT_EQ(ThumbnailPacks::localFile("2024/0001", "/t/thumbs"), "/t/thumbs/2024|0001.heic");
    EXPECT_EQ(ThumbnailPacks::localFile("2024/0001", "/t/thumbs/"), "/t/thumbs/2024|0001.heic");
}

TEST(ThumbnailPacksNames, LongKeysGetTheirHashAndNoKeyBackward)
{
    // 250 bytes of name and ".heic" just fit; one more byte, or a multi-byte character past the
    // limit, makes the hashed name.
    const QString fits(250, u'k');
    EXPECT_EQ(ThumbnailPacks::localName(fits), fits + ".heic");
    const QString longer = fits + "k";
    const QString wide = QString(249, u'k') + u'\u00e9';
    for (const QString& key : {longer, wide}) {
        const QString name = ThumbnailPacks::localName(key);
        EXPECT_TRUE(name.startsWith(u'#')) << name.toStdString();
        EXPECT_EQ(name.size(), 1 + 16 + 5) << name.toStdString();
        EXPECT_EQ(ThumbnailPacks::keyOfLocalFile(name), std::nullopt);
    }
    EXPECT_NE(ThumbnailPacks::localName(longer), ThumbnailPacks::localName(wide));
    // A key can pass the limit by its escapes alone.
    const QString escapes = QString(100, u'%');
    // Each percent sign takes three bytes as %25, so 100 of them make 300.
    EXPECT_TRUE(ThumbnailPacks::localName(escapes).startsWith(u'#'));
}

TEST(ThumbnailPacksNames, NamesNoKeyGivesHaveNoKey)
{
    // One key has one name: lower-case hex, or an escape for a letter that needs none such as %41,
    // is refused rather than decoded.
    for (const QString name : {"a%7cb.heic", "a%41.heic", "a%.heic", "a%2.heic", "a.jpg", "a.heic.tmp",
                               "#0123456789abcdef.heic", "a#b.heic", "a/b.heic"})
        EXPECT_EQ(ThumbnailPacks::keyOfLocalFile(name), std::nullopt) << name.toStdString();
}
