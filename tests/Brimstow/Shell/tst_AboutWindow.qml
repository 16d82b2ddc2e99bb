import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Shell

// The About window's texts and links, its width between 360 and 440, no update command (this
// build declares no update feed), the icon switching after five quick clicks; the
// Acknowledgements window with the libraries this build links. Both written as screenshots.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: aboutMaker
        AboutWindow {}
    }

    Component {
        id: acknowledgementsMaker
        AcknowledgementsWindow {}
    }

    // Every text shown below `item`, in order.
    function texts(item) {
        let found = [];
        if (item.text !== undefined && item.visible)
            found.push(item.text);
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(texts(item.children[i]));
        return found;
    }

    TestCase {
        name: "AboutWindow"
        when: windowShown

        function test_the_about_window_shows_its_texts() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(aboutMaker, root, { about: world.about() });
            window.show();
            waitForRendering(window.contentItem);
            compare(window.title, "About Brimstow");
            verify(window.width >= 360 && window.width <= 440, "width " + window.width);
            compare(window.minimumWidth, window.maximumWidth);
            compare(window.minimumHeight, window.maximumHeight);

            const shown = texts(window.contentItem);
            compare(shown.slice(0, 2)[0], "Brimstow");
            const version = findChild(window.contentItem, "versionText").text;
            verify(/^Version \d+(\.\d+)+ \([0-9a-f?]+\) · Website Edition$/.test(version), version);
            compare(findChild(window.contentItem, "description").text,
                    "Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.");
            compare(findChild(window.contentItem, "disclaimer").text,
                    "Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.");
            for (const link of ["Website", "Support", "Acknowledgements", "Privacy Policy", "Terms of Use"])
                verify(shown.indexOf(link) >= 0, link);
            verify(!Updates.hasController, "this build declares no update feed");
            verify(!Updates.automaticallyChecks);
            verify(shown.indexOf("Check for Updates…") < 0, "no updater: no update command");
            compare(findChild(window.contentItem, "Privacy Policy").address.toString(), "https://brimstow.app/privacy/");
            compare(findChild(window.contentItem, "Terms of Use").address.toString(), "https://brimstow.app/terms/");
            compare(findChild(window.contentItem, "Support").address.toString().indexOf("mailto:"), 0);
            // The platform's words: no "Mac" in what the window says.
            for (const text of shown)
                verify(text.indexOf("Mac") < 0, text);
            world.screenshot(window.contentItem, "about");
        }

        function test_the_long_texts_wrap_at_the_width_the_rest_needs() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(aboutMaker, root, { about: world.about() });
            window.show();
            waitForRendering(window.contentItem);
            const links = findChild(window.contentItem, "links");
            const description = findChild(window.contentItem, "description");
            const disclaimer = findChild(window.contentItem, "disclaimer");
            // Each long text would ask for far more than 440 on one line; the window is as wide as
            // the links want, within 360 and 440, and the long texts wrap.
            compare(window.width, Math.max(360, Math.min(440, links.oneRowWidth + 40)));
            verify(description.lineCount > 1, "the description wraps");
            verify(disclaimer.lineCount > 1, "the disclaimer wraps");
            verify(description.width <= window.width - 40, "description " + description.width);

            // With shorter links the window is narrower than 440, the links in one row.
            for (const name of ["Website", "Support", "Acknowledgements", "Privacy Policy", "Terms of Use"])
                findChild(window.contentItem, name).font.pixelSize = 8;
            waitForRendering(window.contentItem);
            verify(window.width >= 360 && window.width < 440, "width " + window.width);
            verify(links.oneRow, "the links fit one row");
            compare(links.columns, 3);
            verify(description.lineCount > 1, "the description still wraps");

            // A narrower width than the links need on one row: each group on a row of its own.
            findChild(window.contentItem, "aboutPanel").max = 200;
            waitForRendering(window.contentItem);
            compare(window.width, 200);
            verify(!links.oneRow);
            compare(links.columns, 1);
        }

        function test_five_quick_clicks_switch_the_icon() {
            const world = createTemporaryObject(worldMaker, root);
            const about = world.about();
            const window = createTemporaryObject(aboutMaker, root, { about: about });
            window.show();
            const icon = findChild(window.contentItem, "aboutIcon");
            const first = icon.source.toString();
            for (let i = 0; i < 4; ++i)
                mouseClick(icon);
            compare(icon.source.toString(), first, "four clicks change nothing");
            mouseClick(icon);
            verify(icon.source.toString() !== first, "the fifth switches the design");
            verify(icon.source.toString().indexOf("TokyoIcon") >= 0, icon.source);
            waitForRendering(window.contentItem);
            world.screenshot(window.contentItem, "about-alternate-icon");
        }

        function test_the_acknowledgements_name_the_linked_libraries() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(acknowledgementsMaker, root, { about: world.about() });
            window.show();
            waitForRendering(window.contentItem);
            compare(window.title, "Acknowledgements");
            compare(window.width, 620);
            compare(window.height, 680);
            verify(texts(window.contentItem).indexOf("Brimstow includes the following open-source software.") >= 0);
            const licences = findChild(window.contentItem, "licenceText");
            verify(licences.readOnly);
            for (const library of ["Qt ", "QCoro ", "SQLite ", "Exiv2 ", "libheif ", "LibRaw ", "FFmpeg", "libssh ",
                                   "rclone ", "QtKeychain ", "nlohmann-json"])
                verify(licences.text.indexOf(library) >= 0, library);
            world.screenshot(window.contentItem, "acknowledgements");
        }
    }
}
