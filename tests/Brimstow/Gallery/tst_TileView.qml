import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery

// Gallery tiles over a library with shots of every status: the corner's status marks, the heart,
// video and rating layers, the selection ring and pick circle, the context menu's selection and
// its marks reaching the index and the sidecar, the loading key and the pictures it asks for (only
// while it is drawn), the damaged placeholder, and the mark keys.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: tileMaker
        TestTile { width: 150; height: 150 }
    }

    Component {
        id: marksMaker
        MarkControlsModel {}
    }

    TestCase {
        name: "TileView"
        when: windowShown

        function make(undecodable) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("tiles");
            world.standInPictures(undecodable || []);
            return { world: world, model: model };
        }

        function tile(made, key, x) {
            return createTemporaryObject(tileMaker, root, { model: made.model, shotId: made.world.shotId(key), x: x || 0 });
        }

        function shown(item, name) {
            const child = findChild(item, name);
            verify(child, name);
            return child.visible;
        }

        function test_the_corner_marks_follow_the_tile_state_data() {
            return [
                { tag: "syncing hides the versions", key: "pair", status: "syncing", fraction: 0.5, pie: true, wedge: true, video: false, versions: "" },
                { tag: "queued at 0 with the RAW in the vault", key: "rawonly", status: "queued", fraction: 0, pie: true, wedge: false, video: false, versions: "RAW" },
                { tag: "queued part way", key: "card", inVault: [], status: "queued", fraction: 0.25, pie: true, wedge: true, video: false, versions: "" },
                { tag: "idle with nothing in the vault", key: "card", inVault: [], status: "idle", fraction: 0, pie: false, wedge: false, video: false, versions: "" },
                { tag: "a video in the vault", key: "video", status: "idle", fraction: 0, pie: false, wedge: false, video: true, versions: "" },
                { tag: "a RAW+HEIF pair", key: "pair", status: "idle", fraction: 0, pie: false, wedge: false, video: false, versions: "RAW+HEIF" },
                { tag: "a JPEG", key: "photo", status: "idle", fraction: 0, pie: false, wedge: false, video: false, versions: "JPEG" },
            ];
        }

        function test_the_corner_marks_follow_the_tile_state(data) {
            const made = make();
            if (data.inVault)
                made.world.setInVault(data.key, data.inVault);
            made.world.setStatus(data.key, data.status, data.fraction);
            const item = tile(made, data.key);
            compare(shown(item, "progressPie"), data.pie);
            if (data.pie) {
                const pie = findChild(item, "pie");
                tryCompare(pie, "fraction", data.fraction);
                compare(pie.visible, data.wedge);
            }
            compare(shown(item, "videoSynced"), data.video);
            if (data.video) {
                // A white disc under a dark checkmark.
                const white = () => {
                    const point = findChild(item, "videoSynced").mapToItem(item, 2, 7);
                    const disc = grabImage(item).pixel(Math.floor(point.x), Math.floor(point.y));
                    return disc.r > 0.9 && disc.g > 0.9 && disc.b > 0.9;
                };
                tryVerify(white);
            }
            compare(shown(item, "versionTag"), data.versions !== "");
            if (data.versions !== "")
                compare(findChild(item, "versionTag").text, data.versions);
            if (data.status === "syncing")
                compare(findChild(item, "progressPie").item.Accessible.description, "50%");
            verify(!shown(item, "failureMark"));
        }

        function test_a_failure_marks_the_corner_until_it_is_cleared() {
            const made = make();
            const item = tile(made, "card");
            made.world.setFailure("card", "The camera went away.");
            verify(shown(item, "failureMark"));
            const mark = findChild(item, "failureMark");
            compare(mark.item.Accessible.name, "The camera went away.");
            // A black exclamation mark on an orange triangle.
            const picture = grabImage(item);
            const at = (x, y) => {
                const point = mark.mapToItem(item, x, y);
                return picture.pixel(Math.floor(point.x), Math.floor(point.y));
            };
            const bang = at(6, 5);
            verify(bang.r < 0.4 && bang.g < 0.2 && bang.b < 0.2, String(bang));
            const triangle = at(3, 11);
            verify(triangle.r > 0.9 && triangle.g > 0.5 && triangle.g < 0.8 && triangle.b < 0.2, String(triangle));
            // The failure text is the mark's tooltip; a tile with nothing to tell builds none.
            const plain = tile(made, "photo", 200);
            const centre = mark.mapToItem(item, mark.width / 2, mark.height / 2);
            mouseMove(item, centre.x, centre.y);
            tryVerify(() => findChild(item.tile, "tooltip") !== null && findChild(item.tile, "tooltip").visible);
            compare(findChild(item.tile, "tooltip").text, "The camera went away.");
            mouseMove(plain, 40, 40);
            // The tooltip must not come: only time can show it.
            wait(20);
            compare(findChild(plain.tile, "tooltip"), null);
            made.world.setFailure("card", "");
            verify(!shown(item, "failureMark"));
        }

        function test_the_heart_video_and_rating_layers() {
            const made = make();
            const video = tile(made, "video");
            const photo = tile(made, "photo", 200);
            verify(!shown(video, "heart"));
            verify(shown(video, "videoAndRating"));
            verify(shown(video, "videoSymbol"));
            verify(!shown(video, "stars"));
            verify(!shown(photo, "heart"));
            verify(!shown(photo, "videoAndRating"));

            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            verify(marks.markKey(".", Qt.NoModifier, [made.world.shotId("video")]));
            verify(marks.markKey("3", Qt.NoModifier, [made.world.shotId("video")]));
            tryVerify(() => shown(video, "heart"));
            tryCompare(findChild(video, "stars"), "rating", 3);
            verify(shown(video, "stars"));
            compare(findChild(video, "stars").children.length - 1, 3); // the stars and their repeater
            verify(!shown(photo, "heart"));
            verify(!shown(photo, "videoAndRating"));
        }

        // A tile built off screen reads its marks when it is drawn: those of the shot it was given
        // meanwhile, with the changes made meanwhile, and none of them earlier.
        function test_a_tile_off_screen_reads_its_marks_once_drawn() {
            const made = make();
            const item = createTemporaryObject(tileMaker, root, { model: made.model, shotId: made.world.shotId("photo"), drawn: false });
            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            item.shotId = made.world.shotId("video");
            verify(marks.markKey(".", Qt.NoModifier, [made.world.shotId("video")]));
            // Nothing may be announced: only time can show it.
            wait(20);
            verify(!findChild(item, "heart").active);
            verify(!findChild(item, "videoAndRating").active);
            verify(item.view.favorite); // read afresh, only not announced
            item.drawn = true;
            verify(shown(item, "heart"));
            verify(shown(item, "videoSymbol"));
            // Drawn, it follows the model at once.
            verify(marks.markKey(".", Qt.NoModifier, [made.world.shotId("video")]));
            tryVerify(() => !findChild(item, "heart").active);
        }

        function test_the_pick_circle_and_ring_follow_the_selection() {
            const made = make();
            const first = tile(made, "photo");
            const second = tile(made, "pair", 200);
            verify(!shown(first, "pickCircle"));
            verify(!shown(first, "selectionRing"));
            verify(!shown(second, "pickCircle"));

            mouseClick(first, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            verify(first.view.selected);
            verify(shown(first, "selectionRing"));
            verify(shown(first, "pickCircle"));
            verify(shown(first, "checkmark"));
            compare(findChild(first, "pickCircle").item.Accessible.name, "Deselect");
            verify(shown(second, "pickCircle"));
            verify(!shown(second, "checkmark"));
            verify(!shown(second, "selectionRing"));
            compare(findChild(second, "pickCircle").item.Accessible.name, "Select");

            // The circle toggles its own shot only.
            mouseClick(findChild(second, "pickCircle"));
            verify(second.view.selected);
            verify(first.view.selected);
            mouseClick(findChild(first, "pickCircle"));
            verify(!first.view.selected);
            verify(second.view.selected);
        }

        // The position of a menu's entry, by its name.
        function indexIn(menu, name) {
            for (let index = 0; index < menu.count; ++index) {
                if (menu.itemAt(index).objectName === name)
                    return index;
            }
            return -1;
        }

        // The keys start from the entry before the marks: the sync entries come first.
        function beforeMarks(menu) {
            menu.currentIndex = indexIn(menu, "favoriteItem") - 1;
        }

        function openMenu(item) {
            mouseClick(item, 40, 40, Qt.RightButton);
            const menu = findChild(item.tile, "tileMenu");
            tryVerify(() => menu.opened);
            return menu;
        }

        function test_the_context_menu_selects_only_an_unselected_shot() {
            const made = make();
            const first = tile(made, "photo");
            const second = tile(made, "pair", 200);
            const third = tile(made, "video", 400);
            mouseClick(first, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            openMenu(third).close();
            verify(third.view.selected);
            verify(!first.view.selected);
            verify(made.model.selectMode);

            mouseClick(first, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            mouseClick(second, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            openMenu(second).close();
            verify(first.view.selected);
            verify(second.view.selected);
            verify(third.view.selected);
        }

        function test_the_menu_marks_reach_the_index_and_the_sidecar() {
            const made = make();
            const pair = tile(made, "pair");
            const photo = tile(made, "photo", 200);
            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            verify(marks.markKey(".", Qt.NoModifier, [made.world.shotId("pair")]));
            tryVerify(() => made.world.indexMarks("pair").favorite);

            // One favourite and one not: the heart is offered, and then both are favourites. The menu
            // is worked with the keys: the offscreen platform's pointer does not reach its items.
            mouseClick(pair, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            mouseClick(photo, 40, 40, Qt.LeftButton, Qt.ControlModifier);
            let menu = openMenu(photo);
            const favorite = menu.marks.favorite;
            compare(favorite.text, "Add to Favorites");
            verify(favorite.enabled);
            beforeMarks(menu);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => made.world.indexMarks("photo").favorite);
            verify(made.world.indexMarks("pair").favorite);
            tryVerify(() => shown(photo, "heart"));

            menu = openMenu(photo);
            compare(menu.marks.favorite.text, "Remove from Favorites");
            const entry = menu.itemAt(indexIn(menu, "ratingEntry"));
            compare(indexIn(menu, "ratingEntry"), indexIn(menu, "favoriteItem") + 1);
            verify(entry.enabled);
            compare(menu.marks.rating.count, 6);
            compare(menu.marks.rating.itemAt(0).text, "No Rating");
            compare(menu.marks.rating.itemAt(1).text, "1 star");
            compare(menu.marks.rating.itemAt(4).text, "4 stars");
            beforeMarks(menu);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Right);
            tryVerify(() => menu.marks.rating.opened);
            for (let step = 0; step < 4; ++step)
                keyClick(Qt.Key_Down);
            compare(menu.marks.rating.currentIndex, 4);
            keyClick(Qt.Key_Return);
            tryVerify(() => made.world.indexMarks("pair").rating === 4);
            compare(made.world.indexMarks("photo").rating, 4);
            tryVerify(() => /Rating="4"/.test(made.world.sidecar("pair.ARW")));
            tryCompare(findChild(pair, "stars"), "rating", 4);
        }

        function test_the_menu_marks_are_disabled_without_a_selection_or_a_writable_vault() {
            const made = make();
            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            marks.build();
            compare(marks.favoriteTitle, "Add to Favorites");
            verify(!marks.enabled);

            const photo = tile(made, "photo");
            made.world.setWritable(false);
            const menu = openMenu(photo);
            verify(photo.view.selected);
            verify(!menu.marks.favorite.enabled);
            verify(!menu.itemAt(indexIn(menu, "ratingEntry")).enabled);
        }

        function test_the_mark_keys() {
            const made = make();
            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            const ids = [made.world.shotId("photo")];
            verify(!marks.markKey("7", Qt.NoModifier, ids));
            verify(!marks.markKey("3", Qt.ControlModifier, ids));
            verify(!marks.markKey(".", Qt.NoModifier, []));
            verify(marks.markKey("2", Qt.KeypadModifier, ids));
            tryVerify(() => made.world.indexMarks("photo").rating === 2);
            verify(marks.markKey("0", Qt.NoModifier, ids));
            tryVerify(() => made.world.indexMarks("photo").rating === 0);
            made.world.setWritable(false);
            verify(!marks.markKey(".", Qt.NoModifier, ids));
            verify(!made.world.indexMarks("photo").favorite);
        }

        function test_the_mark_keys_act_on_the_hovered_tile() {
            const made = make();
            const photo = tile(made, "photo");
            const pair = tile(made, "pair", 200);
            const marks = createTemporaryObject(marksMaker, root, { model: made.model });
            verify(!marks.markHovered(".", Qt.NoModifier));
            mouseMove(photo, 40, 40);
            mouseMove(pair, 40, 40);
            verify(marks.markHovered("5", Qt.NoModifier));
            tryVerify(() => made.world.indexMarks("pair").rating === 5);
            compare(made.world.indexMarks("photo").rating, 0);
            // Leaving the tile clears the hovered shot; the full stop is then passed on.
            mouseMove(root, 700, 500);
            verify(!marks.markHovered(".", Qt.NoModifier));
        }

        function test_the_loading_key_asks_for_new_pictures_only_when_it_changes() {
            const made = make();
            const photo = tile(made, "photo");
            made.world.setInVault("card", []);
            const card = tile(made, "card", 200);
            const id = made.world.shotId("photo");
            compare(photo.view.loadingKey, "0-400");
            compare(photo.view.source, "image://thumbnail/" + id + "/400/0-400");
            compare(card.view.loadingKey, "-1-400");
            compare(card.view.source, "");
            tryVerify(() => photo.hasPicture);
            compare(made.world.askedPictures(), [id + "/400/0-400"]);

            made.model.tileSize = 180;
            compare(photo.view.loadingKey, "0-400");
            made.model.tileSize = 220;
            compare(photo.view.loadingKey, "0-600");
            // The old picture stays on screen while the sharper one loads.
            verify(photo.hasPicture);
            tryVerify(() => photo.shown.source.toString() === "image://thumbnail/" + id + "/600/0-600");
            compare(card.view.loadingKey, "-1-600");
            made.world.setRevision("photo", 2);
            compare(photo.view.loadingKey, "2-600");
            tryVerify(() => photo.shown.source.toString() === "image://thumbnail/" + id + "/600/2-600");
            compare(made.world.askedPictures(), [id + "/400/0-400", id + "/600/0-600", id + "/600/2-600"]);
        }

        function test_the_picture_holds_the_pixels_the_tile_draws() {
            const made = make();
            const photo = tile(made, "photo");
            const id = made.world.shotId("photo");
            const pixels = side => Math.ceil(side * Screen.devicePixelRatio);
            tryVerify(() => photo.hasPicture);
            compare(photo.shown.implicitWidth, 150);
            compare(made.world.askedSides(), [pixels(150)]);

            // A new size inside the same pixel size asks the same address at the new size; the
            // old picture stays until the new one has arrived.
            const first = photo.shown;
            photo.width = 180;
            verify(photo.hasPicture);
            tryVerify(() => photo.shown !== first && photo.hasPicture);
            compare(photo.shown.implicitWidth, 180);
            compare(made.world.askedPictures(), [id + "/400/0-400", id + "/400/0-400"]);

            // Back to a size already on screen in the other picture: asked again, never blank.
            photo.width = 150;
            verify(photo.hasPicture);
            tryVerify(() => photo.shown.implicitWidth === 150);
            compare(made.world.askedSides(), [pixels(150), pixels(180), pixels(150)]);
        }

        // A tile the grid builds off screen asks for no picture until it is drawn, and keeps the
        // picture it has when it leaves the screen.
        function test_the_picture_is_asked_for_while_the_tile_is_drawn() {
            const made = make();
            const id = made.world.shotId("photo");
            const photo = createTemporaryObject(tileMaker, root, { model: made.model, shotId: id, drawn: false });
            // Nothing may be asked: only time can show it.
            wait(50);
            compare(made.world.askedPictures(), []);
            verify(!photo.hasPicture);
            photo.drawn = true;
            tryVerify(() => photo.hasPicture);
            compare(made.world.askedPictures(), [id + "/400/0-400"]);
            photo.drawn = false;
            verify(photo.hasPicture);
            compare(made.world.askedPictures(), [id + "/400/0-400"]);
        }

        // A tile reused for another shot never shows the previous shot's picture: with the same
        // loading key the new shot's picture is asked for, and without a file the placeholder
        // stays; also when the tile is not drawn as it is handed the shot.
        function test_a_reused_tile_shows_only_its_new_shot_data() {
            return [
                { tag: "same key", next: "pair", drawn: true, asked: "pair" },
                { tag: "no file", next: "card", drawn: true, asked: "" },
                { tag: "same key, not drawn", next: "pair", drawn: false, asked: "pair" },
            ];
        }

        function test_a_reused_tile_shows_only_its_new_shot(data) {
            const made = make();
            made.world.setInVault("card", []);
            const photo = tile(made, "photo");
            const first = made.world.shotId("photo");
            tryVerify(() => photo.hasPicture);
            photo.drawn = data.drawn;
            photo.shotId = made.world.shotId(data.next);
            photo.drawn = true;
            const next = made.world.shotId(data.next);
            if (data.asked !== "") {
                tryVerify(() => photo.hasPicture);
                compare(photo.shown.source.toString(), "image://thumbnail/" + next + "/400/0-400");
                compare(made.world.askedPictures(), [first + "/400/0-400", next + "/400/0-400"]);
            } else {
                // No picture may come: only time can show it.
                wait(100);
                verify(!photo.hasPicture);
                verify(shown(photo, "placeholder"));
                compare(made.world.askedPictures(), [first + "/400/0-400"]);
            }
        }

        // A damaged shot asks for no picture, whatever a decoder would make of its file, and shows
        // its mark; once it is no longer damaged (read again), its picture takes the mark's place.
        function test_a_damaged_shot_shows_its_mark_until_a_picture_arrives() {
            const made = make(["photo"]);
            made.world.setDamaged("photo", true);
            made.world.setDamaged("pair", true);
            const photo = tile(made, "photo");
            const pair = tile(made, "pair", 200);
            waitForRendering(root);
            for (const damaged of [photo, pair]) {
                verify(!damaged.hasPicture);
                verify(shown(damaged, "placeholder"));
                verify(shown(damaged, "damagedSymbol"));
            }
            compare(made.world.askedPictures(), []);
            mouseMove(photo, 40, 40);
            compare(findChild(photo.tile, "tooltip").text, "This file is damaged and cannot be shown.");
            made.world.setDamaged("pair", false);
            tryVerify(() => pair.hasPicture);
            verify(!shown(pair, "placeholder"));
            compare(made.world.askedPictures(), [made.world.shotId("pair") + "/400/0-400"]);
        }
    }

    Component {
        id: pickerMaker

        StarPicker {
            id: picker
            size: 13
            onPicked: value => rating = value
        }
    }

    TestCase {
        name: "StarPicker"
        when: windowShown

        // The left edge of star n (1 to 5) of a 13-point picker.
        function starX(n) {
            return (n - 1) * 13 * 1.2;
        }

        function test_clicks_set_or_clear_the_rating_data() {
            return [
                { tag: "the star of the rating clears it", rating: 3, x: starX(3) + 6, expected: 0 },
                { tag: "a lower star", rating: 3, x: starX(2) + 6, expected: 2 },
                { tag: "a higher star", rating: 2, x: starX(3) + 6, expected: 3 },
                { tag: "the gap after the first star", rating: 0, x: 14, expected: 1 },
                { tag: "the gap after the first star at 1", rating: 1, x: 14, expected: 0 },
            ];
        }

        function test_clicks_set_or_clear_the_rating(data) {
            const picker = createTemporaryObject(pickerMaker, root, { rating: data.rating });
            mouseClick(picker, data.x, 6);
            compare(picker.rating, data.expected);
        }

        function test_slides_follow_the_pointer() {
            const picker = createTemporaryObject(pickerMaker, root, { x: 100, rating: 2 });
            mousePress(picker, starX(4) + 6, 6);
            mouseMove(picker, starX(5) + 6, 6);
            // Lit up to the pointer, while the rating has not changed yet.
            compare(picker.shown, 5);
            compare(picker.rating, 2);
            compare(findChild(picker, "star5").color, picker.lit);
            mouseMove(picker, -20, 6);
            mouseRelease(picker, -20, 6);
            compare(picker.rating, 0);
            compare(picker.sliding, -1);

            mousePress(picker, starX(1) + 6, 6);
            mouseMove(picker, starX(5) + 40, 6);
            mouseRelease(picker, starX(5) + 40, 6);
            compare(picker.rating, 5);
        }

        function test_a_vertical_move_is_a_click() {
            const picker = createTemporaryObject(pickerMaker, root, { rating: 4 });
            mousePress(picker, starX(2) + 6, 2);
            mouseMove(picker, starX(2) + 7, 12);
            compare(picker.sliding, -1);
            mouseRelease(picker, starX(2) + 7, 12);
            compare(picker.rating, 2);
        }

        function test_accessibility_steps_stay_in_range() {
            const picker = createTemporaryObject(pickerMaker, root, { rating: 0 });
            picker.Accessible.decreaseAction();
            compare(picker.rating, 0);
            picker.rating = 5;
            picker.Accessible.increaseAction();
            compare(picker.rating, 5);
            picker.Accessible.decreaseAction();
            compare(picker.rating, 4);
        }
    }

    Component {
        id: markMaker

        Rectangle {
            property alias picture: picture

            width: 80
            height: 60
            color: "white"

            Image {
                id: picture
                cache: false
            }
        }
    }

    // The marks' pictures, over white: the shadow darkens the margin around a shape at its
    // strength and fades out towards the picture's edge, and the tag's capsule stays white.
    TestCase {
        name: "MarkPictures"
        when: windowShown

        function test_marks_and_their_shadows_data() {
            return [
                // The disc's middle is the shadow at its full strength; its side is 15 points and
                // the margin three times the radius.
                { tag: "a disc", source: "image://mark/shadow/1/15/2/0.45/disc", size: 27, dark: [13, 13], darkest: 255 * 0.55, light: [0, 0] },
                { tag: "a doubled disc", source: "image://mark/shadow/2/15/2/0.45/disc", size: 54, dark: [27, 27], darkest: 255 * 0.55, light: [0, 0] },
                { tag: "a star", source: "image://mark/shadow/1/11/2/0.33/star", size: 23, dark: [11, 12], darkest: 255 * 0.67, light: [0, 0] },
                { tag: "a symbol", source: "image://mark/shadow/1/13/2/0.45/status/dialog-warning-symbolic.svg", size: 25, dark: [12, 14], darkest: 255 * 0.55, light: [0, 0] },
                // Just left of the capsule is its shadow; the capsule itself is white, all but the
                // shadow under it showing through its 8 % of transparency.
                { tag: "the tag", source: "image://mark/tag/1/RAW", size: 0, height: 22, dark: [2, 11], darkest: 255 * 0.9, white: [6, 11], light: [0, 0] },
            ];
        }

        function test_marks_and_their_shadows(data) {
            const mark = createTemporaryObject(markMaker, root);
            mark.picture.source = data.source;
            tryCompare(mark.picture, "status", Image.Ready);
            if (data.size > 0) {
                compare(mark.picture.implicitWidth, data.size);
                compare(mark.picture.implicitHeight, data.size);
            } else {
                compare(mark.picture.implicitHeight, data.height);
            }
            const picture = grabImage(mark);
            const grey = point => picture.pixel(point[0], point[1]).r * 255;
            const dark = grey(data.dark);
            verify(dark < 250, "a shadow at " + data.dark + ": " + dark);
            verify(dark >= data.darkest - 12, "no darker than its strength: " + dark);
            verify(grey(data.light) > 247, "faded at the edge: " + grey(data.light));
            if (data.white)
                verify(grey(data.white) > 247, "the capsule is white: " + grey(data.white));
        }

        function test_a_longer_text_makes_a_wider_tag() {
            const narrow = createTemporaryObject(markMaker, root);
            const wide = createTemporaryObject(markMaker, root);
            narrow.picture.source = "image://mark/tag/1/RAW";
            wide.picture.source = "image://mark/tag/1/RAW+HEIF";
            tryCompare(wide.picture, "status", Image.Ready);
            verify(wide.picture.implicitWidth > narrow.picture.implicitWidth + 10);
        }

        function test_what_is_not_a_mark_draws_nothing_data() {
            return [
                { tag: "an unknown kind", source: "image://mark/circle/1/15" },
                { tag: "no pixel ratio", source: "image://mark/tag/0/RAW" },
                { tag: "a side too large", source: "image://mark/shadow/1/5000/2/0.4/disc" },
                { tag: "a strength above 1", source: "image://mark/shadow/1/15/2/3/disc" },
                { tag: "a file outside the symbols", source: "image://mark/shadow/1/15/2/0.4/../../etc/x.svg" },
                { tag: "a symbol that is not there", source: "image://mark/shadow/1/15/2/0.4/status/none.svg" },
            ];
        }

        function test_what_is_not_a_mark_draws_nothing(data) {
            const mark = createTemporaryObject(markMaker, root);
            mark.picture.source = data.source;
            tryVerify(() => mark.picture.status !== Image.Loading);
            verify(mark.picture.status !== Image.Ready || mark.picture.implicitWidth === 0, data.source);
        }
    }
}
