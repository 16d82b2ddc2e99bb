#pragma once

#include <QIcon>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace app {

// The application's two icon designs: its own, and the alternate one drawn from the image
// "TokyoIcon" in a light or a dark look. The choice is the setting "appIcon": "tokyo" while the
// alternate design is chosen, absent for the application's own. Main thread.
enum class AppIcon { shenyang, tokyo };

class AppIcons {
public:
    static inline const QString settingsKey = QStringLiteral("appIcon");

    // Exactly the two raw values; nothing for any other text.
    static std::optional<AppIcon> fromRawValue(const QString& raw);
    static QString rawValue(AppIcon icon);
    // The stored choice: tokyo only for the text "tokyo", else the application's own design.
    static AppIcon fromStored(const QVariant& stored);
    // What setAppIcon stores: "tokyo", or nothing (the key removed) for the own design.
    static QVariant storedValue(AppIcon icon);
    static AppIcon other(AppIcon icon);

    // Whether the desktop currently draws dark: its window colour is dark.
    static bool desktopLooksDark();
    // The image of a design: the application's own, or the alternate one in the look of the
    // desktop, 512 × 512 with the artwork inset by 100/1024 of the side on every edge.
    static QIcon image(AppIcon icon);
    // The artwork's file, for a view that draws it itself.
    static QUrl source(AppIcon icon);
};

} // namespace app
