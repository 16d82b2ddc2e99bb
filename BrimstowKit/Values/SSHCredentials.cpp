#include "BrimstowKit/Values/SSHCredentials.h"

#include <array>

namespace kit {

std::optional<SSHCredentials> parseSSHLogin(const QByteArray& record)
{
    const qsizetype size = record.size();
    if (size < 4 || qsizetype(quint8(record[0])) >= size) {
        return std::nullopt;
    }
    std::array<QString, 3> texts;
    qsizetype offset = 4;
    for (QString& text : texts) {
        if (offset >= size) {
            return std::nullopt;
        }
        const qsizetype length = quint8(record[offset]);
        ++offset;
        if (length == 0 || length > size - offset) {
            return std::nullopt;
        }
        text = QString::fromUtf8(record.constData() + offset, length);
        offset += length;
    }
    return SSHCredentials {texts[0], texts[1], texts[2]};
}

} // namespace kit
