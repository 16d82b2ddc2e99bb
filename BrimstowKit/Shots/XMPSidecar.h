#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The rating of a media file written into its XMP sidecar, beside it in the vault, so that
// other photo applications see the stars too. Only the rating changes; everything else another
// program wrote into the sidecar stays. Paths are below `root`, the vault folder (Vault::root()).
namespace XMPSidecar {

// The XMP basic namespace, whose Rating property carries the stars.
inline constexpr char16_t xmpNamespace[] = u"http://ns.adobe.com/xap/1.0/";

// Sidecars are written by other programs and computers: a larger one is refused unread.
inline constexpr qint64 maxSidecarBytes = 4 * 1024 * 1024;

// The error of a sidecar that is not well-formed XML (or carries a document type declaration,
// which is never loaded): the parser's own message with its place.
class ParseError : public Error {
public:
    using Error::Error;
};

// The media path without its extension, then ".xmp".
QString sidecarPath(const QString& mediaPath);

// The sidecar's bytes with this rating on its first rdf:Description; a new sidecar without
// present bytes. Throws ParseError or VaultFiles::Failure.
QByteArray applyRating(int64_t rating, const std::optional<QByteArray>& present);

// Writes or updates the sidecar of a vault file durably, through the hidden temporary file
// "." + the sidecar's side-file name (UnfinishedMark::sideName) that replaces it in one rename;
// one writer per sidecar at a time. Throws VaultFiles::Failure, VaultFiles::FolderError or
// ParseError. Blocking.
void writeRating(int64_t rating, const QString& mediaPath, const QString& root);

} // namespace XMPSidecar

} // namespace kit
