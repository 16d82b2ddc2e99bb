#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace kit {

// An operation, response or property code as "0x%04X".
inline QString formatCode(uint16_t code)
{
    return QStringLiteral("0x") + QString::number(code, 16).toUpper().rightJustified(4, u'0');
}

// Codes sorted ascending, each as "0x%04X", separated by single spaces.
inline QString formatCodes(QList<uint16_t> codes)
{
    std::sort(codes.begin(), codes.end());
    QStringList texts;
    texts.reserve(codes.size());
    for (uint16_t code : codes)
        texts.append(formatCode(code));
    return texts.join(u' ');
}

} // namespace kit
