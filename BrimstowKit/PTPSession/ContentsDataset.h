#pragma once

#include "BrimstowKit/Values/ContentFile.h"

#include <QByteArray>
#include <QList>

namespace kit {

// Turns one answer of the camera vendor's contents listing into its files, in dataset order
// (contents in order, the files of each content in order). Fails with ProtocolError on an
// unsupported version or content type, a short dataset or bytes left over; a failure discards
// the whole answer.
QList<ContentFile> parseContentsDataset(const QByteArray& bytes);

} // namespace kit
