// Takes arbitrary bytes as an index file from the vault and restores it into a working copy, as
// taking the vault's index does. Either the restore fails with SQLite's error and the copy is as
// it was (its one shot), or the copy now holds exactly the index schema, passes SQLite's check of
// every page and records no vault path with a NUL.
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct WorkingCopy {
    QTemporaryDir scratch;
    QString incoming = scratch.path() + QStringLiteral("/incoming.sqlite");
    QString baseline = scratch.path() + QStringLiteral("/baseline.sqlite");
    std::unique_ptr<kit::LibraryDatabase> index;

    WorkingCopy()
    {
        index = std::make_unique<kit::LibraryDatabase>(scratch.path() + QStringLiteral("/library.sqlite"));
        index->sql().run(QStringLiteral("INSERT INTO items (key, camera, created, local) VALUES ('mine', '', 1, 1)"));
        index->sql().vacuumInto(baseline);
    }

    bool isBaseline() const
    {
        return index->texts(QStringLiteral("SELECT key FROM items")) == QStringList {QStringLiteral("mine")};
    }
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static WorkingCopy copy;
    {
        QFile file(copy.incoming);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    try {
        copy.index->restore(copy.incoming);
    } catch (const kit::SQLite::Error&) {
        check(copy.isBaseline());
        return 0;
    }
    kit::LibraryDatabase::checkCopy(copy.index->sql());
    check(copy.index->sql().queryNumber(
              QStringLiteral("SELECT COUNT(*) FROM backups WHERE instr(CAST(path AS BLOB), x'00') > 0"))
          == 0);
    copy.index->restore(copy.baseline);
    check(copy.isBaseline());
    return 0;
}
