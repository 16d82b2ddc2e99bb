import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Shell

// The application menu's language picker in the main window: its entries, the one ticked, a new
// pick stored at once with the restart question in the window, and each of its answers. Under
// Xvfb the question is also written as a screenshot.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: windowMaker
        MainWindow {}
    }

    TestCase {
        name: "LanguageMenu"
        when: windowShown

        // The main window with the picker over the shell's settings, `stored` their language list.
        function show(stored) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("emptyVault");
            const window = createTemporaryObject(windowMaker, root,
                                                 { model: model, language: world.language(stored) });
            window.show();
            window.requestActivate();
            tryVerify(() => window.active);
            waitForRendering(window.contentItem);
            const menu = findChild(window.menuBar, "languageMenu");
            verify(menu !== null, "the picker is in the menu");
            return { world: world, window: window, menu: menu };
        }

        function entries(menu) {
            const found = [];
            for (let index = 0; index < menu.count; ++index)
                found.push(menu.itemAt(index));
            return found;
        }

        function ticked(menu) {
            return entries(menu).filter(entry => entry.checked).map(entry => entry.text);
        }

        // A click on an entry: a checkable entry toggles, then reports the click.
        function choose(menu, index) {
            const entry = menu.itemAt(index);
            entry.toggle();
            entry.triggered();
        }

        function test_the_system_then_the_twenty_languages_in_their_own_names() {
            const shown = show(["de"]);
            compare(shown.menu.title, "Language");
            const names = entries(shown.menu).map(entry => entry.text);
            compare(names, ["System", "English", "Deutsch", "Español", "Français", "Italiano", "Nederlands",
                            "Português (Brasil)", "Dansk", "Norsk bokmål", "Svenska", "Suomi", "Polski", "Čeština",
                            "Русский", "Українська", "한국어", "日本語", "简体中文", "繁體中文", "繁體中文（香港）"]);
            verify(entries(shown.menu).every(entry => entry.checkable));
            compare(ticked(shown.menu), ["Deutsch"]);
            // It sits in the application menu after "Open at Login".
            const appMenu = findChild(shown.window.menuBar, "appMenu");
            const places = [];
            for (let index = 0; index < appMenu.count; ++index)
                places.push(appMenu.itemAt(index).subMenu === shown.menu ? "language" : appMenu.itemAt(index).objectName);
            compare(places.slice(places.indexOf("openAtLogin"), places.indexOf("openAtLogin") + 2),
                    ["openAtLogin", "language"]);
        }

        function test_a_regional_first_code_ticks_system() {
            const shown = show(["en-GB", "de"]);
            compare(ticked(shown.menu), ["System"]);
        }

        function test_choosing_the_ticked_entry_does_nothing() {
            const shown = show(["de"]);
            choose(shown.menu, 2);
            wait(200);
            compare(ticked(shown.menu), ["Deutsch"]);
            verify(!findChild(shown.window, "restartAlert").visible);
            compare(shown.world.storedLanguages(), "de");
            compare(shown.world.relaunches(), 0);
        }

        function test_a_new_choice_asks_to_restart_data() {
            return [
                { tag: "restart now", press: "restartNowButton", relaunches: 1 },
                { tag: "return", key: Qt.Key_Return, relaunches: 1 },
                { tag: "later", press: "laterButton", relaunches: 0 },
                { tag: "escape", key: Qt.Key_Escape, relaunches: 0 },
            ];
        }

        function test_a_new_choice_asks_to_restart(data) {
            const shown = show([]);
            compare(ticked(shown.menu), ["System"]);
            const alert = findChild(shown.window, "restartAlert");
            verify(!alert.visible);
            choose(shown.menu, 17);
            compare(ticked(shown.menu), ["日本語"]);
            tryVerify(() => shown.world.storedLanguages() === "ja", 5000, "stored at once");
            tryVerify(() => alert.opened);
            compare(alert.title, "Restart Brimstow to change the language?");
            compare(alert.message, "The new language is used the next time Brimstow opens.");
            compare(findChild(alert, "restartNowButton").text, "Restart Now");
            compare(findChild(alert, "laterButton").text, "Later");
            tryVerify(() => findChild(alert, "restartNowButton").activeFocus, 5000, "Restart Now is the default");
            waitForRendering(shown.window.contentItem);
            if (data.tag === "restart now")
                shown.world.screenshot(shown.window.contentItem, "dialog-restart-for-language");
            if (data.key)
                keyClick(data.key);
            else
                mouseClick(findChild(alert, data.press));
            tryVerify(() => !alert.visible);
            compare(shown.world.relaunches(), data.relaunches);
            // The picker shows the new choice; the stored choice stays.
            compare(ticked(shown.menu), ["日本語"]);
            compare(shown.world.storedLanguages(), "ja");
            // Back to the system's choice: the key goes.
            choose(shown.menu, 0);
            tryVerify(() => alert.opened);
            tryVerify(() => shown.world.storedLanguages() === "", 5000, "the key removed");
            mouseClick(findChild(alert, "laterButton"));
            compare(shown.world.relaunches(), data.relaunches);
        }
    }
}
