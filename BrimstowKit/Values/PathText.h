#pragma once

#include <QString>
#include <QStringView>

namespace kit {

// The path-text operations the shot model, the library index and the vault's path rules share. Paths are
// "/"-separated texts; trailing slashes are ignored.

// The text after the last "/".
QString lastPathComponent(QStringView path);

// The part after the last "." of the last component; empty when there is none. A name that
// only begins with a dot (".hidden") has no extension.
QString pathExtension(QStringView path);

// The path with its last component's extension and that dot removed.
QString deletingPathExtension(QStringView path);

// Whether the path holds a NUL anywhere. The system takes a name to end at its first NUL, so such
// a path names something else than it says ("..\0/x" opens ".."): every path rule refuses it.
bool containsNul(QStringView path);

// The path as an error text shows it: a NUL as \0, so that the text says what was refused and
// carries no NUL into a log.
QString shownPath(QStringView path);

} // namespace kit
