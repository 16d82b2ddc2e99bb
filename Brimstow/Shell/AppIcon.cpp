/*
 * Maps the two icon designs to and from their settings text, and to SVG artwork in the resources.
 * The drawn image and the address for views share one path lookup, so both follow the desktop's
 * look at the moment of the call. Nothing is cached: a caller must ask again after the look
 * changes.
 */
#include "Brimstow/Shell/AppIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace app {

namespace {

const QString tokyoRaw = QStringLiteral("tokyo");
const QString shenyangRaw = QStringLiteral("shenyang");

QString resourcePath(AppIcon icon)
{
    if (icon == AppIcon::shenyang)
        return QStringLiteral(":/Brimstow/Shell/icons/Brimstow.svg");
    return AppIcons::desktopLooksDark() ? QStringLiteral(":/Brimstow/Shell/icons/TokyoIconDark.svg")
                                        : QStringLiteral(":/Brimstow/Shell/icons/TokyoIcon.svg");
}

} // namespace

std::optional<AppIcon> AppIcons::fromRawValue(const QString& raw)
{
    if (raw == tokyoRaw)
        return AppIcon::tokyo;
    if (raw == shenyangRaw)
        return AppIcon::shenyang;
    return std::nullopt;
}

QString AppIcons::rawValue(AppIcon icon)
{
    return icon == AppIcon::tokyo ? tokyoRaw : shenyangRaw;
}

AppIcon AppIcons::fromStored(const QVariant& stored)
{
    // A value of another type, even one Qt could convert to text, counts as no choice.
    if (stored.typeId() != QMetaType::QString)
        return AppIcon::shenyang;
    return fromRawValue(stored.toString()).value_or(AppIcon::shenyang);
}

QVariant AppIcons::storedValue(AppIcon icon)
{
    return icon == AppIcon::tokyo ? QVariant(rawValue(icon)) : QVariant();
}

AppIcon AppIcons::other(AppIcon icon)
{
    return icon == AppIcon::tokyo ? AppIcon::shenyang : AppIcon::tokyo;
}

bool AppIcons::desktopLooksDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

QIcon AppIcons::image(AppIcon icon)
{
    constexpr int side = 512;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; cleared, the margin stays transparent, as does the
    // whole image when the SVG fails to load.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath(icon));
    if (renderer.isValid()) {
        QPainter painter(&image);
        // The alternate artwork fills its square; it is drawn with the margin of an icon.
        const double inset = icon == AppIcon::tokyo ? side * 100.0 / 1024.0 : 0.0;
        // For tokyo the inset is 512 * 100 / 1024 = 50, leaving a square of 412; shenyang fills
        // all 512.
        renderer.render(&painter, QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    }
    return QIcon(QPixmap::fromImage(image));
}

QUrl AppIcons::source(AppIcon icon)
{
    // The path already starts with ":/", so the result reads "qrc:/Brimstow/...".
    return QUrl(QStringLiteral("qrc") + resourcePath(icon));
}

} // namespace app
