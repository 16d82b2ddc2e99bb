#pragma once

#include <QImage>
#include <QString>

namespace kit {

// A camera's raw file decoded from its raw data with LibRaw, at half size (each block of the
// colour filter becomes one pixel) and upright. Only the bodies LibRaw names in its own camera
// list and has the colours of, and DNG files, which carry their colour data themselves, are
// decoded: LibRaw would decode other bodies with wrong colours, or not at all.
namespace RawFile {

struct Decoded {
    QImage image;   // null when the file was not decoded
    QString camera; // the body as LibRaw identified it ("Sony ILCE-7M4"); empty when it did not
    // LibRaw read the file and knows its body, or the file is a DNG: a file that gives no image
    // then is damaged, or past the bounds.
    bool known = false;
};

// Nothing decoded for a file past PhotoFile's bounds (pixels, decoded bytes), or one LibRaw
// cannot read or does not know. Blocking.
Decoded decode(const QString& filePath);

// Whether LibRaw's camera list names this body, by the make and model its files give ("SONY",
// "ILCE-7SM2"; the list writes "Sony ILCE-7S2 (A7S II)").
bool knows(const QString& make, const QString& model);

} // namespace RawFile

} // namespace kit
