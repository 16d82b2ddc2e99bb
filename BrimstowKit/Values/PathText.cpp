/*
 * Splits path texts by position alone, without touching the file system. Names and extensions are
 * found after trailing slashes are cut, and both extension functions use one dot search, so they
 * agree on where an extension starts.
 */
#include "BrimstowKit/Values/PathText.h"

namespace kit {

namespace {

QStringView trimmedTrailingSlashes(QStringView path)
{
    // The size test keeps the root "/" from becoming empty.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// Index of the extension's dot in the path, or -1.
qsizetype extensionDot(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // Refuses a dot in an earlier folder and one that opens the name: "a/.hidden" has slash 1 and
    // dot 2. Without a slash, -1 + 1 gives 0, which refuses ".hidden" as well.
    if (dot <= slash + 1)
        return -1;
    return dot;
}

} // namespace

QString lastPathComponent(QStringView path)
{
    path = trimmedTrailingSlashes(path);
    if (path == u"/")
        return path.toString();
    return path.mid(path.lastIndexOf(u'/') + 1).toString();
}

QString pathExtension(QStringView path)
{
    path = trimmedTrailingSlashes(path);
    const qsizetype dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1).toString();
}

QString deletingPathExtension(QStringView path)
{
    path = trimmedTrailingSlashes(path);
    const qsizetype dot = extensionDot(path);
    return dot < 0 ? path.toString() : path.left(dot).toString();
}

bool containsNul(QStringView path)
{
    return path.contains(QChar(u'\0'));
}

QString shownPath(QStringView path)
{
    QString shown = path.toString();
    shown.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return shown;
}

} // namespace kit
