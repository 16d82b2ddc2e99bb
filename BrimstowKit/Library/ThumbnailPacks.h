#pragma once

#include <QString>

#include <optional>

namespace kit::ThumbnailPacks {

// The name of a shot's loose thumbnail: its key with "/" written as "|", so that a key's folders
// become one file name. A literal "%", "|", "#" or NUL in the key is written as "%25", "%7C", "%23"
// or "%00", so no two keys share a name. A name that would pass the file system's 255 bytes is "#"
// and the key's FNV-1a 64 in hexadecimal instead, which no written-out key begins with.
QString localName(const QString& key);

// The loose thumbnail file of the key in the folder.
QString localFile(const QString& key, const QString& folder);

// The key whose loose thumbnail has this file name; none for a name that no key's written-out
// name gives (a hashed name among them, which cannot be turned back: compare with localName).
std::optional<QString> keyOfLocalFile(const QString& fileName);

} // namespace kit::ThumbnailPacks
