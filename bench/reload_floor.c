/* The floor of a library reload: the three statements of the model's reload run through SQLite's
 * C interface into plain structs, nothing else. Usage: reload_floor <library.sqlite> <ordered 0|1>;
 * prints the seconds taken and exits 0, or prints the error and exits 1. */
#include <sqlite3.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct FileRow {
    char* key;
    int64_t created, local, onCard, size, format, uniqueID, slot, contentID;
    char *version, *path, *backup, *camera;
};

struct MarkRow {
    char* key;
    int64_t favorite, rating;
};

struct InfoRow {
    char *key, *model, *lens, *look;
    double aperture, exposure, focal, latitude, longitude;
    int64_t iso, focal35;
};

static char* text(sqlite3_stmt* statement, int column)
{
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? strdup((const char*)value) : NULL;
}

static double now(void)
{
    struct timespec spec;
    clock_gettime(CLOCK_MONOTONIC, &spec);
    return (double)spec.tv_sec + (double)spec.tv_nsec / 1e9;
}

/* Runs the statement, handing each row to `take`; the rows grow in one array. */
static int run(sqlite3* db, const char* sql, void** rows, size_t size, size_t* count,
               void (*take)(sqlite3_stmt*, void*))
{
    sqlite3_stmt* statement = NULL;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, NULL) != SQLITE_OK)
        return 0;
    size_t capacity = 1024;
    *rows = malloc(capacity * size);
    *count = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (*count == capacity) {
            capacity *= 2;
            *rows = realloc(*rows, capacity * size);
        }
        take(statement, (char*)*rows + *count * size);
        ++*count;
    }
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

static void takeFile(sqlite3_stmt* s, void* at)
{
    struct FileRow* row = at;
    row->key = text(s, 0);
    row->created = sqlite3_column_int64(s, 1);
    row->local = sqlite3_column_int64(s, 2);
    row->onCard = sqlite3_column_int64(s, 3);
    row->version = text(s, 4);
    row->path = text(s, 5);
    row->size = sqlite3_column_int64(s, 6);
    row->format = sqlite3_column_int64(s, 7);
    row->uniqueID = sqlite3_column_int64(s, 8);
    row->slot = sqlite3_column_int64(s, 9);
    row->contentID = sqlite3_column_int64(s, 10);
    row->backup = text(s, 11);
    row->camera = text(s, 12);
}

static void takeMark(sqlite3_stmt* s, void* at)
{
    struct MarkRow* row = at;
    row->key = text(s, 0);
    row->favorite = sqlite3_column_int64(s, 1);
    row->rating = sqlite3_column_int64(s, 2);
}

static void takeInfo(sqlite3_stmt* s, void* at)
{
    struct InfoRow* row = at;
    row->key = text(s, 0);
    row->model = text(s, 1);
    row->lens = text(s, 2);
    row->aperture = sqlite3_column_double(s, 3);
    row->exposure = sqlite3_column_double(s, 4);
    row->iso = sqlite3_column_int64(s, 5);
    row->focal = sqlite3_column_double(s, 6);
    row->focal35 = sqlite3_column_int64(s, 7);
    row->latitude = sqlite3_column_double(s, 8);
    row->longitude = sqlite3_column_double(s, 9);
    row->look = text(s, 10);
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: reload_floor <library.sqlite> <ordered 0|1>\n");
        return 1;
    }
    const int ordered = atoi(argv[2]);
    const char* files =
        ordered ? "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, "
                  "f.slot, f.content_id, b.path, i.camera FROM items i JOIN files f ON f.item_key = i.key "
                  "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version "
                  "ORDER BY i.local DESC, i.key"
                : "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, "
                  "f.slot, f.content_id, b.path, i.camera FROM items i JOIN files f ON f.item_key = i.key "
                  "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version";
    sqlite3* db = NULL;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const double start = now();
    void *fileRows, *markRows, *infoRows;
    size_t fileCount, markCount, infoCount;
    const int ok = run(db, files, &fileRows, sizeof(struct FileRow), &fileCount, takeFile)
        && run(db, "SELECT item_key, favorite, rating FROM marks", &markRows, sizeof(struct MarkRow), &markCount,
               takeMark)
        && run(db,
               "SELECT item_key, model, lens, aperture, exposure, iso, focal, focal35, latitude, longitude, look "
               "FROM exif",
               &infoRows, sizeof(struct InfoRow), &infoCount, takeInfo);
    const double seconds = now() - start;
    if (!ok) {
        fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    printf("%.6f %zu\n", seconds, fileCount);
    sqlite3_close(db);
    return 0;
}
