#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// Photos exported as JPEG files for use outside the vault: the picture of the source decoded
// whole (turned upright), encoded into memory at quality 92 with the source's EXIF, XMP and ICC
// profile (the orientation set to normal) and only then written, through a temporary file beside
// the destination renamed over it, so that a destination that exists keeps its content until the
// new file is complete and a failed write leaves it as it was. A destination that is the source
// itself, or lies inside one of the vault's folders, is refused before anything is read. Blocking.
class JpegExport {
public:
    static constexpr int quality = 92;
    // The most candidate names an export into a folder tries: "IMG.jpg", "IMG 2.jpg", …
    static constexpr int maxNames = 10000;

    // The vault's folders on this computer, which an export never writes into.
    explicit JpegExport(QStringList vaultFolders);

    // The JPEG bytes of the source's picture with its metadata; throws Error when it cannot be read
    // as a picture or its metadata cannot be written.
    static QByteArray encode(const QString& source);
    // Whether `destination` names the file `source` (the same file, or the same name on a file
    // system that does not tell case apart), or lies in a vault folder; the refusal's text, empty
    // when it may be written.
    QString refusal(const QString& source, const QString& destination) const;

    // Writes the source's JPEG as `destination`, replacing a file of that name; throws Error. The
    // errors of an export reach only the log, in English.
    void exportTo(const QString& source, const QString& destination) const;
    // Writes the source's JPEG into the folder under the first free name of its stem, never
    // replacing a file; answers the path written. Throws Error.
    QString exportInto(const QString& source, const QString& folder) const;

private:
    QStringList m_vaultFolders;
};

} // namespace app
