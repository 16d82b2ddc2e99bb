// The tray menu's camera line shows the camera's name as it is, whether Qt draws the menu or the
// tray host draws it from dbusmenu.

#include "Brimstow/Shell/MenuBarItem.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuBarItem, ACameraNameIsShownAsItIs)
{
    struct Case {
        QString name;
        QString drawnByQt; // every "&&" is drawn as "&"
        QString overDBus;  // Qt turns the first "&" into "_"; the host draws "__" as "_", "_&" as "&"
    };
    const std::vector<Case> cases {
        {"Kai & Mo_1", "Kai && Mo_1", "Kai && Mo__1"}, {"A & B & C", "A && B && C", "A && B & C"},
        {"Trailing&", "Trailing&&", "Trailing&&"},     {"_&_", "_&&_", "__&&__"},
        {"ILCE-7M4", "ILCE-7M4", "ILCE-7M4"},          {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::MenuBarItem::shownText(c.name, false), c.drawnByQt) << c.name.toStdString();
        EXPECT_EQ(app::MenuBarItem::shownText(c.name, true), c.overDBus) << c.name.toStdString();
    }
}

} // namespace
