#pragma once

#include <QString>

namespace kit {

// Makes a folder with mode 0700 unless it exists; then it must be a folder. With `followLinks`
// false a link is not followed and the folder must belong to this user, so that nobody can point
// this user's files elsewhere or make the folder one of theirs. Returns 0 or the error number.
// Blocking.
int makePrivateFolder(const QString& path, bool followLinks);

} // namespace kit
