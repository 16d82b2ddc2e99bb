/*
 * Checks the record of failed uploads, which holds one key for each path. Recording and filtering
 * go by the path, while clearing goes by the key and so can drop several paths at once.
 */
#include "BrimstowKit/Remote/UploadFailures.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

AppDatabase::Upload upload(const QString& path, const QString& key, Version version = Version::raw)
{
    return {path, 10, key, version};
}

QStringList pathsOf(const QList<AppDatabase::Upload>& uploads)
{
    QStringList paths;
    for (const auto& one : uploads)
        paths.append(one.path);
    return paths;
}

} // namespace

TEST(UploadFailures, RecordsClearsAndFilters)
{
    UploadFailures failures;
    const QList<AppDatabase::Upload> pending {upload("A/X.ARW", "k1"), upload("A/X.JPG", "k1", Version::still),
                                              upload("A/y.ARW", "k2")};
    // With nothing recorded, the whole list comes back in its order.
    EXPECT_EQ(pathsOf(failures.remaining(pending)), pathsOf(pending));
    EXPECT_TRUE(failures.remaining({}).isEmpty());

    failures.record(pending[0]);
    failures.record(pending[1]);
    EXPECT_TRUE(failures.contains("A/X.ARW"));
    // Paths are compared exactly.
    EXPECT_FALSE(failures.contains("A/x.arw"));
    // Only pending[0] is dropped. A/x.arw differs from it just in case and stays, and the rest
    // keep their order.
    EXPECT_EQ(pathsOf(failures.remaining({pending[2], upload("A/x.arw", "k3"), pending[0]})),
              (QStringList {"A/y.ARW", "A/x.arw"}));

    const UploadFailures before = failures;
    EXPECT_FALSE(failures.clear({}));
    // clear tells whether it removed anything: k2 belongs to an upload that was never recorded as
    // failed.
    EXPECT_FALSE(failures.clear({"k2", "k9"}));
    EXPECT_EQ(failures, before);
    // Both recorded paths carry k1, so one call empties the record.
    EXPECT_TRUE(failures.clear({"k1"}));
    EXPECT_FALSE(failures.clear({"k1"}));
    EXPECT_EQ(failures, UploadFailures());
}

TEST(UploadFailures, TheLaterRecordOfAPathWins)
{
    UploadFailures failures;
    failures.record(upload("A/X.ARW", "k1"));
    failures.record(upload("A/X.ARW", "k2"));
    EXPECT_EQ(failures.paths(), (QHash<QString, QString> {{"A/X.ARW", "k2"}}));
    // The second record replaced k1, so that key no longer finds the path.
    EXPECT_FALSE(failures.clear({"k1"}));
    EXPECT_TRUE(failures.clear({"k2"}));
}
