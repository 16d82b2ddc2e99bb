/* The floor of a library reload: the three statements of the model's reload run through SQLite's
 * C interface into plain structs, nothing else. Usage: reload_floor <library.sqlite> <ordered 0|1>;
 * prints the seconds taken and exits 0, or prints the error and exits 1. */
#include <sqlite3.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Converted as the model converts them: a shot's key and camera once for all its rows (rows of
 * one shot share them), the version read from its bytes, and the photo information's model, lens
 * and look once per distinct text. */
struct FileRow {
    /* Shared by neighbouring rows of one shot, as is camera, so neither may be freed through a
       row. */
    const char* key;
    int64_t created, local, onCard, size, format, uniqueID, slot, contentID;
    /* 0 for raw, 1 for still, 2 for video, -1 for anything else or NULL. */
    int version;
    /* Copies of the row's own; backup is NULL where the left join finds no backup. */
    char *path, *backup;
    const char* camera;
};

/* Unlike a file row, each mark holds its own copy of the key. */
struct MarkRow {
    char* key;
    int64_t favorite, rating;
};

struct InfoRow {
    char* key;
    /* Point into the table of interned texts, so equal texts have equal pointers; NULL where the
       column is NULL. */
    const char *model, *lens, *look;
    double aperture, exposure, focal, latitude, longitude;
    int64_t iso, focal35;
};

/* Copies the column's text, because SQLite's own pointer lasts only until the next step or the
   finalize. SQL NULL stays NULL, while an empty text becomes an empty copy. */
static char* text(sqlite3_stmt* statement, int column)
{
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? strdup((const char*)value) : NULL;
}

/* One copy of each distinct text, found by hash; never freed, like the rows. */
static struct {
    /* Open addressing with linear probing. The capacity is 0 or a power of two, so that `&
       (capacity - 1)` can stand for the remainder, and at most half the slots are filled, so a
       probe always meets an empty one. */
    const char** slots;
    size_t capacity, count;
} interned;

/* Xors in one byte at a time and multiplies, wrapping modulo 2^64. The cast to unsigned char keeps
   bytes above 127 from being sign-extended, so the result does not depend on the sign of char. */
static uint64_t hashOf(const char* text, size_t length)
{
    uint64_t hash = 1469598103934665603u;
    for (size_t n = 0; n < length; ++n)
        hash = (hash ^ (unsigned char)text[n]) * 1099511628211u;
    return hash;
}

/* Returns the one stored copy of the column's text, adding it when it is new; only a new text
   costs an allocation. */
static const char* sharedText(sqlite3_stmt* statement, int column)
{
    const char* value = (const char*)sqlite3_column_text(statement, column);
    if (!value)
        return NULL;
    /* Asked for after the text, so that it is the length of the UTF-8 form just fetched. */
    const size_t length = (size_t)sqlite3_column_bytes(statement, column);
    /* Also true for the empty table, 0 >= 0, which makes the first 64 slots. With 32 texts in 64
       slots the next call doubles to 128, even if its text is already stored. */
    if (interned.count * 2 >= interned.capacity) {
        const size_t capacity = interned.capacity ? interned.capacity * 2 : 64;
        const char** slots = calloc(capacity, sizeof(char*));
        for (size_t n = 0; n < interned.capacity; ++n) {
            if (!interned.slots[n])
                continue;
            /* The mask has changed with the capacity, so each text needs a new place. */
            size_t at = hashOf(interned.slots[n], strlen(interned.slots[n])) & (capacity - 1);
            while (slots[at])
                at = (at + 1) & (capacity - 1);
            slots[at] = interned.slots[n];
        }
        /* Only the array of pointers goes; the texts stay where they are, since rows already point
           to them. */
        free(interned.slots);
        interned.slots = slots;
        interned.capacity = capacity;
    }
    size_t at = hashOf(value, length) & (interned.capacity - 1);
    for (; interned.slots[at]; at = (at + 1) & (interned.capacity - 1)) {
        /* strncmp looks at the first `length` bytes only, so the zero test rules out a longer
           stored text: for "abc", a stored "abcd" matches three bytes but has 'd' at index 3. */
        if (strncmp(interned.slots[at], value, length) == 0 && interned.slots[at][length] == 0)
            return interned.slots[at];
    }
    /* The probe ended on an empty slot, which is where a later search for this text will arrive. */
    interned.slots[at] = strdup(value);
    ++interned.count;
    return interned.slots[at];
}

/* Compares SQLite's bytes in place, so no text is allocated for the version. */
static int versionOf(sqlite3_stmt* statement, int column)
{
    const char* value = (const char*)sqlite3_column_text(statement, column);
    if (!value)
        return -1;
    if (strcmp(value, "raw") == 0)
        return 0;
    if (strcmp(value, "still") == 0)
        return 1;
    return strcmp(value, "video") == 0 ? 2 : -1;
}

static double now(void)
{
    /* The monotonic clock does not jump when the time of day is set; only the difference of two
       readings has a meaning. */
    struct timespec moment;
    clock_gettime(CLOCK_MONOTONIC, &moment);
    return (double)moment.tv_sec + (double)moment.tv_nsec / 1e9;
}

/* Runs the statement, handing each row to `take`; the rows grow in one array. */
static int run(sqlite3* db, const char* sql, void** rows, size_t size, size_t* count,
               void (*take)(sqlite3_stmt*, void*))
{
    sqlite3_stmt* statement = NULL;
    /* On this return `rows` and `count` are left unset, so a caller must look at the result first. */
    if (sqlite3_prepare_v2(db, sql, -1, &statement, NULL) != SQLITE_OK)
        return 0;
    size_t capacity = 1024;
    *rows = malloc(capacity * size);
    *count = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (*count == capacity) {
            /* Doubling may move the array, so `take` must not keep the address it was given beyond
               its call. */
            capacity *= 2;
            *rows = realloc(*rows, capacity * size);
        }
        /* The offset is in bytes, hence the char pointer: with rows of 24 bytes, the third is
           written at 48. The memory is uninitialised, so `take` has to set every field. */
        take(statement, (char*)*rows + *count * size);
        ++*count;
    }
    sqlite3_finalize(statement);
    /* The loop ends on any result but a row; only SQLITE_DONE means that all rows were read. */
    return step == SQLITE_DONE;
}

/* The shot of the row before: its key's bytes and the texts made for it. */
static struct {
    /* A copy, because the previous row's text is gone after the step; `length` marks its end, not
       a zero byte. */
    char* bytes;
    size_t length;
    const char *key, *camera;
} lastShot;

/* The column numbers follow the SELECT lists in main, which both variants share: 4 is the version,
   11 the backup's path, 12 the camera. */
static void takeFile(sqlite3_stmt* s, void* at)
{
    struct FileRow* row = at;
    const char* key = (const char*)sqlite3_column_text(s, 0);
    const size_t length = (size_t)sqlite3_column_bytes(s, 0);
    /* Compares with the previous row only. Keys in the order A, A, B, A give three copies: rows
       that are apart cost memory but still get the right text. The join on equal keys lets no NULL
       key through. */
    if (!lastShot.key || length != lastShot.length || memcmp(key, lastShot.bytes, length) != 0) {
        /* Frees the comparison bytes but not the old key and camera, which earlier rows still use. */
        free(lastShot.bytes);
        lastShot.bytes = malloc(length + 1);
        memcpy(lastShot.bytes, key, length);
        lastShot.length = length;
        lastShot.key = text(s, 0);
        lastShot.camera = text(s, 12);
    }
    row->key = lastShot.key;
    row->camera = lastShot.camera;
    row->created = sqlite3_column_int64(s, 1);
    row->local = sqlite3_column_int64(s, 2);
    row->onCard = sqlite3_column_int64(s, 3);
    row->version = versionOf(s, 4);
    row->path = text(s, 5);
    row->size = sqlite3_column_int64(s, 6);
    row->format = sqlite3_column_int64(s, 7);
    row->uniqueID = sqlite3_column_int64(s, 8);
    row->slot = sqlite3_column_int64(s, 9);
    row->contentID = sqlite3_column_int64(s, 10);
    row->backup = text(s, 11);
}

static void takeMark(sqlite3_stmt* s, void* at)
{
    struct MarkRow* row = at;
    row->key = text(s, 0);
    row->favorite = sqlite3_column_int64(s, 1);
    row->rating = sqlite3_column_int64(s, 2);
}

/* Model, lens and look go through the interned table, while the key is copied for each row. A NULL
   number reads as 0, so a missing latitude looks like latitude 0. */
static void takeInfo(sqlite3_stmt* s, void* at)
{
    struct InfoRow* row = at;
    row->key = text(s, 0);
    row->model = sharedText(s, 1);
    row->lens = sharedText(s, 2);
    row->aperture = sqlite3_column_double(s, 3);
    row->exposure = sqlite3_column_double(s, 4);
    row->iso = sqlite3_column_int64(s, 5);
    row->focal = sqlite3_column_double(s, 6);
    row->focal35 = sqlite3_column_int64(s, 7);
    row->latitude = sqlite3_column_double(s, 8);
    row->longitude = sqlite3_column_double(s, 9);
    row->look = sharedText(s, 10);
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: reload_floor <library.sqlite> <ordered 0|1>\n");
        return 1;
    }
    /* Any number but 0 chooses the ordered query; text that is no number gives 0. */
    const int ordered = atoi(argv[2]);
    /* The two differ only in the ORDER BY, so the difference between their times is the cost of
       the order. */
    const char* files = ordered
        ? "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, "
          "f.slot, f.content_id, b.path, i.camera FROM items i JOIN files f ON f.item_key = i.key "
          "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version "
          "ORDER BY i.local DESC, i.key"
        : "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, "
          "f.slot, f.content_id, b.path, i.camera FROM items i JOIN files f ON f.item_key = i.key "
          "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version";
    sqlite3* db = NULL;
    /* Without SQLite's own mutex, as the project opens its files. */
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, NULL) != SQLITE_OK) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    /* Opening the database is not counted, but preparing the statements, which `run` does, is. */
    const double start = now();
    void *fileRows, *markRows, *infoRows;
    size_t fileCount, markCount, infoCount;
    /* Stops at the first statement that fails, so the message printed below is that statement's. */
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
    /* The second number is the count of file rows, not of marks or photo information. */
    printf("%.6f %zu\n", seconds, fileCount);
    sqlite3_close(db);
    return 0;
}
