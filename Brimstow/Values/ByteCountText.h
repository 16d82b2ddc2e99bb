#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace app {

// A byte count as the views show a file's size: decimal units (kB, MB, GB…) in the user's locale
// with one decimal, the largest unit that keeps the number at 1 or more; no count at all is
// "Zero kB", its unit spelled as the locale spells every other count's (each catalogue writes its
// language's kilobyte as QLocale does), so that "Zero kB of 3.6 kB" reads one unit.
inline QString byteCountText(uint64_t bytes)
{
    if (bytes == 0)
        return QCoreApplication::translate("ByteCount", "Zero kB");
    return QLocale().formattedDataSize(qint64(std::min<uint64_t>(bytes, INT64_MAX)), 1, QLocale::DataSizeSIFormat);
}

} // namespace app
