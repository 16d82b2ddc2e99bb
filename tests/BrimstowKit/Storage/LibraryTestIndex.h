/*
 * Sets up a chain in which each member needs the one before it: the folder gives the path, and the
 * path opens the index. The writers insert straight through the index's connection, where foreign
 * keys are enforced, so shot() or another insert into items must come before cardFile() or
 * backup() for the same key.
 */
#pragma once

#include "StorageTestSupport.h"

#include "BrimstowKit/Storage/LibraryDatabase.h"

namespace kit::test {

// A library index in a temporary folder, with terse writers of raw rows for fixtures.
struct LibraryTestIndex : ::testing::Test {
    // Destruction runs against the order of declaration, so db goes before the folder that holds
    // its file.
    TempFolder folder;
    QString path = folder.file("library.sqlite");
    std::unique_ptr<LibraryDatabase> db = std::make_unique<LibraryDatabase>(path);

    void shot(const QString& key, const QString& camera, int64_t created, int64_t local, int64_t exact = 1)
    {
        db->sql().run("INSERT INTO items (key, camera, created, local, time_exact) VALUES (?, ?, ?, ?, ?)",
                      {key, camera, created, local, exact});
    }

    // A card file when slot or content id is not 0.
    void cardFile(const QString& key, const QString& version, const QString& path, int64_t size, int64_t slot = 1,
                  int64_t contentID = 1, int64_t format = 0, int64_t uniqueID = 0)
    {
        // The name is not a parameter but comes from the path through upperName, so a fixture
        // cannot give the two conflicting values.
        db->sql().run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {key, version, path, LibraryDatabase::upperName(path), size, format, uniqueID, slot, contentID});
    }

    void backup(const QString& key, const QString& version, const QString& path, int64_t size, int64_t syncedAt = 1)
    {
        db->sql().run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)",
                      {key, version, path, size, syncedAt});
    }

    int64_t rows(const QString& table, const QString& key)
    {
        // A table name cannot be bound, so it goes into the SQL text and must be a plain name; the
        // key is bound.
        const QString column = table == "items" ? "key" : "item_key";
        return db->sql().queryNumber("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?", {key});
    }
};

} // namespace kit::test
