#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// The marks a download leaves in the vault while it is being written, named once for every
// reader and writer: the extended attribute that marks a file at its final name as unfinished
// (written by other computers that download in place), and the suffix of the side file a
// download here is written to (the final name, "." and the suffix).
namespace UnfinishedMark {

inline constexpr char attribute[] = "user.app.brimstow.unfinished";
inline constexpr char sideSuffix[] = "brimstow-part";

// The name of the side file written for `name`.
inline QString sideName(const QString& name)
{
    return name + u'.' + QLatin1String(sideSuffix);
}

enum class State { none, marked, unknown };

// Whether the open file carries the mark. An absent attribute, or a file system without extended
// attributes, is none; any other error is unknown. Blocking.
State read(int descriptor);
// The same for a name in an open folder, opened without blocking and never through a symbolic
// link at the name: a link, a missing name or one that cannot be opened is unknown. Blocking.
State read(int folder, const QByteArray& name);

} // namespace UnfinishedMark

} // namespace kit
