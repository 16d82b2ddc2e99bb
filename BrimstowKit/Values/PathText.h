#pragma once

#include <QString>
#include <QStringView>

namespace kit {

// The three path-text operations the shot model and the library index share. Paths are
// "/"-separated texts; trailing slashes are ignored.

// The text after the last "/".
QString lastPathComponent(QStringView path);

// The part after the last "." of the last component; empty when there is none. A name that
// only begins with a dot (".hidden") has no extension.
QString pathExtension(QStringView path);

// The path with its last component's extension and that dot removed.
QString deletingPathExtension(QStringView path);

} // namespace kit
