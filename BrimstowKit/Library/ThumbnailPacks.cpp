#include "BrimstowKit/Library/ThumbnailPacks.h"

#include "BrimstowKit/Values/Fnv1a64.h"

namespace kit::ThumbnailPacks {

namespace {

const QString extension = QStringLiteral(".heic");
constexpr qsizetype nameLimit = 255;

} // namespace

QString localName(const QString& key)
{
    QString name;
    name.reserve(key.size() + extension.size());
    for (const QChar c : key) {
        switch (c.unicode()) {
        case '/': name += u'|'; break;
        case '|': name += u"%7C"; break;
        case '%': name += u"%25"; break;
        case '#': name += u"%23"; break;
        case 0: name += u"%00"; break;
        default: name += c;
        }
    }
    name += extension;
    if (name.toUtf8().size() <= nameLimit)
        return name;
    return u'#' + QString::number(fnv1a64(key), 16).rightJustified(16, u'0') + extension;
}

QString localFile(const QString& key, const QString& folder)
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + localName(key);
}

std::optional<QString> keyOfLocalFile(const QString& fileName)
{
    if (!fileName.endsWith(extension) || fileName.startsWith(u'#'))
        return std::nullopt;
    const QStringView name = QStringView(fileName).chopped(extension.size());
    QString key;
    key.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'|') {
            key += u'/';
        } else if (c != u'%') {
            key += c;
        } else {
            const QStringView code = name.mid(i + 1, 2);
            if (code == u"7C")
                key += u'|';
            else if (code == u"25")
                key += u'%';
            else if (code == u"23")
                key += u'#';
            else if (code == u"00")
                key += QChar(0);
            else
                return std::nullopt;
            i += 2;
        }
    }
    // Only the name the key gives back names it: this refuses the spellings no key is written as.
    if (localName(key) != fileName)
        return std::nullopt;
    return key;
}

} // namespace kit::ThumbnailPacks
