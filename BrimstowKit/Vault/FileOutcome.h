#pragma once

#include <QString>

namespace kit {

// What became of one file job: kept (the file is still there; the message says why), gone (no
// longer in its store), or noTrash (no Trash and permanent deletion not allowed; untouched).
struct FileOutcome {
    enum class Kind { kept, gone, noTrash };
    Kind kind = Kind::kept;
    QString message; // for kept

    static FileOutcome kept(QString message) { return {Kind::kept, std::move(message)}; }
    static FileOutcome gone() { return {Kind::gone, {}}; }
    static FileOutcome noTrash() { return {Kind::noTrash, {}}; }
    bool operator==(const FileOutcome&) const = default;
};

} // namespace kit
