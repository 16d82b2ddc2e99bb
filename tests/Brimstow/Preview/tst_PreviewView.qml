import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Preview
import Brimstow.Style

// The preview of a shot over a vault with real photo files: the picture decoded from the vault
// file, the placeholder of a shot without one and the damaged mark of a file that is no photo,
// stepping with the arrow keys and closing with Escape, the double click to full size with its
// sharper decode and the controls hidden meanwhile, the version tabs over the model's choice, the
// bottom bar's actions and its place line, copying on a click, and a picture wider than a texture
// tile drawn whole. Under Xvfb the preview is also written as screenshots, with its share menu
// open and zoomed in.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: previewMaker
        PreviewView { anchors.fill: parent }
    }

    Component {
        id: tabsMaker
        VersionTabs {}
    }

    Component {
        id: copyMaker
        CopyOnClick {
            width: 40
            height: 14
            text: "f/2.8"
            Text { text: "ƒ/2.8" }
        }
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    // A picture of 4,200 × 64, red but for its last 100 columns, which are blue: three tiles
    // across, the colour's edge in the last one.
    Component {
        id: stripesMaker
        Item {
            width: 4200
            height: 64
            Rectangle { width: 4100; height: 64; color: "#ff0000" }
            Rectangle { x: 4100; width: 100; height: 64; color: "#0000ff" }
        }
    }

    Component {
        id: photoItemMaker
        PhotoItem { z: 1 }
    }

    TestCase {
        name: "PreviewView"
        when: windowShown

        function open(state) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make(state || "withShots");
            const preview = createTemporaryObject(previewMaker, root, { model: model });
            return { world: world, model: model, preview: preview, view: preview.view };
        }

        // A click that no earlier click of the run can make the second of a double click.
        function singleClick(item, x, y) {
            wait(Qt.styleHints.mouseDoubleClickInterval + 100);
            if (x === undefined)
                mouseClick(item);
            else
                mouseClick(item, x, y);
        }

        function child(item, name) {
            const found = findChild(item, name);
            verify(found, name);
            return found;
        }

        // Drawn at a quarter of its size, the picture's tiles meet at 512 and 1,024 and its blue
        // columns start at 1,025: every part is drawn, in its place, and nothing is cut off.
        function test_a_picture_wider_than_a_tile_is_drawn_whole() {
            const stripes = createTemporaryObject(stripesMaker, root);
            let grabbed = null;
            // The result lives only while its callback runs.
            verify(stripes.grabToImage(result => grabbed = result.image));
            tryVerify(() => grabbed !== null);
            stripes.visible = false;
            const item = createTemporaryObject(photoItemMaker, root, { width: 1050, height: 16, image: grabbed });
            waitForRendering(item);
            const drawn = grabImage(item);
            const red = [2, 508, 516, 1018];
            const blue = [1032, 1047];
            for (const x of red.concat(blue)) {
                const colour = drawn.pixel(x, 8);
                const isRed = red.indexOf(x) >= 0;
                verify(isRed ? colour.r > 0.9 && colour.b < 0.1 : colour.b > 0.9 && colour.r < 0.1,
                       "the pixel at " + x + " is " + colour);
            }
        }

        function test_a_photo_shows_its_vault_file_and_steps_to_its_neighbours() {
            const shown = open();
            const a = shown.world.pictureOfA(2400, 1600);
            shown.world.inVaultFolder("C.JPG", 0, 0);
            shown.world.preview(a);
            tryVerify(() => shown.preview.visible);
            compare(shown.view.title, "A");
            tryCompare(shown.view, "pictureLevel", 3200);
            compare(shown.view.pictureSize, Qt.size(2400, 1600));
            verify(child(shown.preview, "photoView").visible);
            verify(!child(shown.preview, "placeholder").visible);
            waitForRendering(shown.preview);
            shown.world.screenshot(shown.preview, "preview-photo");

            // The listing's order decides the neighbours; one of B and C follows A, whichever way.
            const next = shown.view.hasNext ? 1 : -1;
            keyClick(next > 0 ? Qt.Key_Right : Qt.Key_Left);
            tryVerify(() => shown.view.title !== "A");
            const stepped = shown.view.title;
            verify(!shown.view.hasPicture, "never A's picture under " + stepped + "'s title");
            verify(child(shown.preview, "placeholder").visible);
            keyClick(next > 0 ? Qt.Key_Right : Qt.Key_Left);
            tryVerify(() => shown.view.title !== stepped);
            const last = shown.view.title;
            verify(last !== "A");
            // C's file is a text named as a photo: its placeholder carries the damaged mark.
            const damagedShot = last === "C" ? last : stepped;
            if (last !== "C")
                keyClick(next > 0 ? Qt.Key_Left : Qt.Key_Right);
            tryCompare(shown.view, "title", damagedShot);
            tryVerify(() => shown.view.damaged);
            verify(child(shown.preview, "damagedSymbol").visible);

            keyClick(Qt.Key_Escape);
            tryVerify(() => shown.world.previewed() === "", 3000);
            verify(shown.preview.visible, "the preview fades out");
            compare(child(shown.preview, "media").opacity, 0, "no placeholder shows while it fades");
        }

        // Under the date, the town the shot was taken in; the row is there only for a shot with a
        // position, and at sea the line is there but invisible.
        function test_the_place_line_follows_the_shots_position() {
            const shown = open("placed");
            const sydney = shown.world.addPlacedShot("S", "2024-05-01", -33.8688, 151.2093);
            const sea = shown.world.addPlacedShot("O", "2024-05-02", 0, -30);
            const nowhere = shown.world.addPlacedShot("N", "2024-05-03", NaN, 151.2093);
            shown.world.preview(sydney);
            tryVerify(() => shown.preview.visible);
            verify(shown.view.located);
            // The first look-up of the process walks the cities first.
            tryVerify(() => findChild(shown.preview, "placeLine") !== null);
            tryCompare(findChild(shown.preview, "placeLine"), "text", "Sydney, New South Wales", 20000);
            compare(findChild(shown.preview, "placeLine").opacity, 1);
            // A screen reader reads the bar's title, date and place as they show.
            for (const name of ["title", "date", "placeLine"]) {
                const text = findChild(shown.preview, name);
                compare(text.Accessible.role, Accessible.StaticText, name);
                compare(text.Accessible.name, text.text, name);
            }
            compare(findChild(shown.preview, "title").Accessible.name, "S0");

            shown.world.preview(sea);
            tryCompare(shown.view, "title", "O0");
            tryCompare(findChild(shown.preview, "placeLine"), "text", "");
            compare(findChild(shown.preview, "placeLine").opacity, 0);

            shown.world.preview(nowhere);
            tryCompare(shown.view, "title", "N0");
            verify(!shown.view.located, "a latitude that is not a number is no position");
            tryVerify(() => findChild(shown.preview, "placeLine") === null);
        }

        function test_the_arrows_stop_at_the_ends_of_the_listing_and_are_still_consumed() {
            const shown = open();
            const first = shown.world.shotAt(1, 0);
            shown.world.preview(first);
            tryVerify(() => shown.preview.visible);
            verify(!shown.view.hasPrevious);
            keyClick(Qt.Key_Left);
            compare(shown.world.previewed(), first);
            verify(!child(shown.preview, "previous").enabled);
            verify(child(shown.preview, "next").enabled);
        }

        function test_a_double_click_zooms_to_full_size_hides_the_controls_and_sharpens() {
            const shown = open();
            shown.world.preview(shown.world.pictureOfA(2400, 1600));
            tryCompare(shown.view, "pictureLevel", 3200);
            const photoView = child(shown.preview, "photoView");
            compare(photoView.zoom.relativeZoom, 1);
            const controls = child(shown.preview, "controls");
            tryCompare(controls, "opacity", 1);
            mouseDoubleClickSequence(photoView, 600, 400);
            tryCompare(photoView.zoom, "magnification", 1);
            compare(photoView.zoom.relativeZoom, 2);
            verify(shown.view.zoomed);
            tryCompare(controls, "opacity", 0);
            verify(!controls.enabled);
            tryCompare(shown.view, "pictureLevel", 16384);
            compare(shown.view.decodesStarted, 2, "one sharp and one full-resolution decode");
            compare(photoView.zoom.relativeZoom, 2, "the sharper picture keeps the zoom");
            waitForRendering(shown.preview);
            shown.world.screenshot(shown.preview, "preview-zoomed");
            compare(shown.world.previewed(), shown.world.shotId("A"), "a double click is no single click");

            shown.world.zoomCommand("default");
            compare(photoView.zoom.relativeZoom, 1);
            verify(!shown.view.zoomed);
            shown.world.zoomCommand("in");
            compare(photoView.zoom.relativeZoom, 1.5);
            compare(shown.view.decodesStarted, 2, "zooming in again decodes nothing more");
        }

        function test_the_controls_fade_when_the_pointer_rests_or_leaves() {
            const shown = open();
            shown.world.preview(shown.world.pictureOfA(1200, 800));
            tryVerify(() => shown.preview.visible);
            const controls = child(shown.preview, "controls");
            mouseMove(shown.preview, 300, 300);
            tryCompare(controls, "opacity", 1);
            wait(1500);
            compare(controls.opacity, 1, "not before 2.5 s of rest");
            tryCompare(controls, "opacity", 0, 2500);
            verify(!controls.enabled);
            mouseMove(shown.preview, 320, 300);
            verify(controls.enabled, "a movement shows them at once");
            tryCompare(controls, "opacity", 1);
        }

        function test_a_single_click_on_the_photo_closes_after_the_double_click_interval() {
            const shown = open();
            shown.world.preview(shown.world.pictureOfA(1200, 800));
            tryCompare(shown.view, "pictureLevel", 3200);
            singleClick(child(shown.preview, "photoView"), 600, 400);
            compare(shown.world.previewed(), shown.world.shotId("A"), "not before the interval");
            tryVerify(() => shown.world.previewed() === "", 3000);
        }

        function test_the_version_tabs_data() {
            return [
                { tag: "two versions, the still shown", versions: [{ version: 0, label: "RAW" }, { version: 1, label: "HEIF" }], selection: 1, shown: true, enabled: true },
                { tag: "only the RAW", versions: [{ version: 0, label: "RAW" }], selection: 0, shown: true, enabled: false },
                { tag: "only the still", versions: [{ version: 1, label: "JPEG" }], selection: 1, shown: true, enabled: false },
                { tag: "no photo in the vault", versions: [], selection: -1, shown: false, enabled: false },
            ];
        }

        function test_the_version_tabs(data) {
            const tabs = createTemporaryObject(tabsMaker, root, { versions: data.versions, selection: data.selection });
            const chosen = createTemporaryObject(spyMaker, root, { target: tabs, signalName: "chosen" });
            compare(tabs.visible, data.shown);
            for (const entry of data.versions) {
                const tab = child(tabs, "tab" + entry.label);
                compare(tab.selected, entry.version === data.selection, entry.label);
                compare(tab.enabled, data.enabled, entry.label);
                mouseClick(tab);
            }
            compare(chosen.count, data.enabled ? data.versions.length : 0);
            if (data.enabled)
                compare(chosen.signalArguments[0][0], data.versions[0].version);
        }

        function test_choosing_a_version_stays_for_the_next_shots() {
            const shown = open("tiles");
            shown.world.preview(shown.world.shotId("pair"));
            tryVerify(() => shown.preview.visible);
            compare(shown.view.versions.map(tab => tab.label), ["RAW", "HEIF"]);
            compare(shown.view.shownVersion, 1, "the still, while nothing was chosen");
            shown.view.chooseVersion(0);
            compare(shown.view.shownVersion, 0);
            shown.world.preview(shown.world.shotId("photo"));
            compare(shown.view.versions.map(tab => tab.label), ["JPEG"]);
            compare(shown.view.shownVersion, 1, "the still where the RAW is not in the vault");
            shown.world.preview(shown.world.shotId("pair"));
            compare(shown.view.shownVersion, 0, "the RAW again");
        }

        function test_the_bar_acts_on_the_shot() {
            const shown = open();
            const file = shown.world.inVaultFolder("A.JPG", 1200, 800);
            const a = shown.world.shotId("A");
            shown.world.preview(a);
            tryVerify(() => shown.preview.visible);
            const heart = child(shown.preview, "heart");
            compare(heart.text, "Add to Favorites");
            // The controls show while the pointer moves over the preview; the heart once the vault
            // may be written.
            mouseMove(shown.preview, 300, 300);
            tryVerify(() => child(shown.preview, "controls").enabled && heart.enabled);
            singleClick(heart);
            tryCompare(heart, "text", "Remove from Favorites");
            verify(shown.view.favorite);
            singleClick(child(shown.preview, "showInFileManager"));
            tryVerify(() => shown.world.revealed().length === 1, 3000);
            compare(shown.world.revealed(), [file]);
            keyClick(Qt.Key_Space);
            verify(shown.view.selected);
            keyClick(Qt.Key_3);
            tryCompare(shown.view, "rating", 3);
            shown.view.deleteFromLibrary();
            compare(shown.world.pendingDeletion(), [a]);
        }

        function test_copy_path_puts_every_file_on_the_clipboard() {
            const world = createTemporaryObject(worldMaker, root);
            Pasteboard.copyFiles(["/a/x.ARW", "/a/y with a blank.JPG"]);
            compare(world.clipboardText(), "/a/x.ARW\n/a/y with a blank.JPG");
            compare(world.clipboardFiles(), ["/a/x.ARW", "/a/y with a blank.JPG"]);
            Pasteboard.copyFiles(["/a/x.ARW"]);
            compare(world.clipboardText(), "/a/x.ARW");
        }

        function test_the_share_menu_lists_its_actions() {
            const shown = open();
            const file = shown.world.inVaultFolder("A.JPG", 1200, 800);
            shown.world.preview(shown.world.shotId("A"));
            tryCompare(shown.view, "pictureLevel", 3200);
            const share = child(shown.preview, "share");
            tryVerify(() => share.visible);
            mouseMove(shown.preview, 300, 300);
            tryVerify(() => child(shown.preview, "controls").enabled);
            singleClick(share);
            const menu = child(share, "shareMenu");
            tryVerify(() => menu.opened);
            const titles = [];
            for (let i = 0; i < menu.count; ++i)
                titles.push(menu.itemAt(i).text);
            compare(titles[0], "Show in the file manager");
            compare(titles[1], "Copy Path");
            compare(titles.slice(-2), ["Open with Default App", "Export as JPEG…"]);
            waitForRendering(shown.preview);
            shown.world.screenshot(shown.preview, "preview-share-menu");
            menu.itemAt(1).triggered();
            compare(shown.world.clipboardText(), file);
            compare(shown.world.clipboardFiles(), [file]);
            menu.close();
        }

        function test_copy_on_click_confirms_for_one_second_from_the_first_click() {
            const world = createTemporaryObject(worldMaker, root);
            const copier = createTemporaryObject(copyMaker, root);
            mouseClick(copier);
            compare(world.clipboardText(), "f/2.8");
            verify(copier.copied);
            wait(800);
            Pasteboard.copyText("");
            mouseClick(copier);
            compare(world.clipboardText(), "f/2.8", "a second click copies again");
            tryCompare(copier, "copied", false, 600, "ended a second after the first click");
            compare(child(copier, "content").opacity < 1, true, "the content fades back in");
            tryCompare(child(copier, "content"), "opacity", 1);
            tryCompare(child(copier, "copiedLabel"), "visible", false);

            // An empty text leaves an empty text on the clipboard, confirmed as any other.
            copier.text = "";
            Pasteboard.copyText("before");
            mouseClick(copier);
            compare(world.clipboardText(), "");
            verify(copier.copied);
        }
    }
}
