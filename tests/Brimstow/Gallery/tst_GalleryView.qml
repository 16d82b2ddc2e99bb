import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// The grid over a real library of 3,000 shots in 60 days: its day headers and tiles placed by the
// layout, only those of the render band built and their views reused as it scrolls, only those
// about the viewport drawn, the seen band
// and the shots it records on screen, the top flag, the scroll offset kept when shots arrive above,
// the top row kept in place when the tile size or the width changes, the previewed shot scrolled
// into view, the first measurement from width 0 (the grid built once, at it), no tile watching the
// screen, the empty listing and the empty state, and Esc.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: galleryMaker
        GalleryView {}
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    Component {
        id: screenReader
        Item {
            readonly property real ratio: Screen.devicePixelRatio
        }
    }

    TestCase {
        name: "GalleryView"
        when: windowShown

        // The library of 3,000 shots is made once and shared by the cases that leave it as it was.
        property var many: null
        property var manyModel: null

        function initTestCase() {
            many = worldMaker.createObject(root);
            manyModel = many.make("manyShots");
        }

        function cleanupTestCase() {
            many.destroy();
        }

        // A grid over the model in a state; "manyShots" is the shared one unless `own` asks for
        // one of its own.
        function show(state, width, own) {
            let world = many;
            let model = manyModel;
            if (state !== "manyShots" || own) {
                world = createTemporaryObject(worldMaker, root);
                model = world.make(state);
            }
            model.page = 1;
            model.tileSize = 150;
            const gallery = createTemporaryObject(galleryMaker, root,
                                                  { model: model, width: width === undefined ? 800 : width, height: 600 });
            return { world: world, model: model, gallery: gallery, grid: gallery.grid, flick: gallery.flickable };
        }

        // The shown views of a repeater ("tiles" or "headers"), drawn or not, each with its item.
        function shown(gallery, name) {
            const repeater = findChild(gallery, name);
            const views = [];
            for (let i = 0; i < repeater.count; ++i) {
                const view = repeater.itemAt(i);
                if (view.shown)
                    views.push(view);
            }
            views.sort((a, b) => a.y - b.y || a.x - b.x);
            return views;
        }

        function tileOf(gallery, id) {
            return shown(gallery, "tiles").find(view => view.shotId === id);
        }

        function scroll(shownGrid, y) {
            shownGrid.flick.contentY = y;
            compare(shownGrid.grid.contentY, y);
        }

        // Of the shown views, exactly those meeting the drawn band are visible, and the band holds
        // the viewport.
        function verifyDrawn(g) {
            verify(g.grid.drawnLower <= g.flick.contentY);
            verify(g.grid.drawnUpper >= g.flick.contentY + g.flick.height);
            let drawn = 0;
            let hidden = 0;
            for (const name of ["headers", "tiles"]) {
                for (const view of shown(g.gallery, name)) {
                    const meets = view.y < g.grid.drawnUpper && view.y + view.height > g.grid.drawnLower;
                    compare(view.visible, meets, name + " at " + view.y);
                    if (meets)
                        ++drawn;
                    else
                        ++hidden;
                }
            }
            verify(drawn > 0 && hidden > 0, drawn + " drawn, " + hidden + " not");
        }

        // 800 points wide at tile size 150: 5 columns of 158.4-point cells, rows of 160.4.
        function test_day_sections_and_tile_slots() {
            const g = show("manyShots");
            compare(g.grid.columns, 5);
            fuzzyCompare(g.grid.cell, 158.4, 1e-9);

            const headers = shown(g.gallery, "headers");
            verify(headers.length >= 2);
            compare(headers[0].y, 0);
            compare(headers[0].height, 47);
            compare(headers[0].width, 800);
            // The day in the locale's long form (another year, so with the year).
            verify(/May/.test(headers[0].dayText) && /\b1\b/.test(headers[0].dayText) && /2024/.test(headers[0].dayText),
                   headers[0].dayText);
            compare(headers[0].weekdayText, "Wednesday");
            compare(headers[0].countsText, "30 photos");
            // The first day's 30 shots fill 6 rows; the second day (47 shots) starts below them.
            fuzzyCompare(headers[1].y, 47 + 6 * 160.4, 1e-9);
            verify(/April/.test(headers[1].dayText) && /30/.test(headers[1].dayText), headers[1].dayText);
            compare(headers[1].countsText, "47 photos");

            // The tiles in listing order, row by row from below the first header; a partly filled
            // row (the second day's last) still takes its full height. Each view stands at its
            // cell's corner rounded to whole points.
            const tiles = shown(g.gallery, "tiles");
            for (let i = 0; i < 30; ++i) {
                compare(tiles[i].shotId, g.world.shotAt(1, i));
                fuzzyCompare(tiles[i].slotX, (i % 5) * 160.4, 1e-9);
                fuzzyCompare(tiles[i].slotY, 47 + Math.floor(i / 5) * 160.4, 1e-9);
                compare(tiles[i].x, Math.round(tiles[i].slotX));
                compare(tiles[i].y, Math.round(tiles[i].slotY));
                fuzzyCompare(tiles[i].width, 158.4, 1e-9);
            }
            fuzzyCompare(tiles[30].slotY, headers[1].y + 47, 1e-9);
            compare(tiles[30].slotX, 0);
            compare(tiles[30].shotId, g.world.shotAt(1, 30));
            const third = headers.length > 2 ? headers[2].y : undefined;
            if (third !== undefined)
                fuzzyCompare(third, headers[1].y + 47 + 10 * 160.4, 1e-9);

            // Only what meets the render band exists: at the top of a 600-point view, −600 to 1200.
            compare(g.grid.bandLower, -600);
            compare(g.grid.bandUpper, 1200);
            for (const tile of tiles)
                verify(tile.y < 1200 && tile.y + tile.height > -600, "tile at " + tile.y);
            verify(g.grid.contentHeight > 60 * 47 + 600 * 160.4);
        }

        function test_bands_follow_the_scrolling_and_reuse_the_views() {
            const g = show("manyShots");
            scroll(g, 1000);
            // Visible 1000 to 1600: steps of 300, the band 300 to 2400; seen 992 to 1600.
            compare(g.grid.bandLower, 300);
            compare(g.grid.bandUpper, 2400);
            compare(g.grid.seenLower, 992);
            compare(g.grid.seenUpper, 1600);
            // On screen: the first day's row at 992 (tiles 25 to 29) down to the second day's
            // fourth row (its tiles 0 to 19).
            const ids = g.world.onScreen();
            compare(ids.length, 25);
            compare(ids[0], g.world.shotAt(1, 25));
            compare(ids[24], g.world.shotAt(1, 49));
            for (const tile of shown(g.gallery, "tiles"))
                verify(tile.y < 2400 && tile.y + tile.height > 300, "tile at " + tile.y);
            // Drawn: the viewport 1000 to 1600 and 32 points around it, in 16-point steps.
            compare(g.grid.drawnLower, 960);
            compare(g.grid.drawnUpper, 1632);
            verifyDrawn(g);

            // Scrolling within the step changes no view.
            const before = shown(g.gallery, "tiles").map(view => [view, view.shotId]);
            scroll(g, 1050);
            compare(g.grid.bandLower, 300);
            for (const [view, id] of before)
                compare(view.shotId, id);

            // Crossing a step: a tile that stays keeps its view; new ones reuse the views of the
            // tiles that left, so the number of views stays near the band's tile count.
            const repeater = findChild(g.gallery, "tiles");
            const views = repeater.count;
            scroll(g, 1400);
            compare(g.grid.bandLower, 600);
            compare(g.grid.bandUpper, 2700);
            let reused = 0;
            for (const [view, id] of before) {
                const tile = tileOf(g.gallery, id);
                if (tile !== undefined)
                    verify(tile === view, "the view of " + id + " was kept");
                if (!view.shown || view.shotId === id)
                    continue;
                // A reused view shows its new row's text roles, none left from the old row.
                ++reused;
                const values = g.world.tileValues(view.shotId);
                for (const role of ["failure", "percentText", "versionText", "source"])
                    compare(view[role], values[role], role + " of the view of " + view.shotId + ", once " + id);
            }
            verify(reused > 0, "views were reused");
            verify(repeater.count <= views + 15, repeater.count + " views for " + views);
            verifyDrawn(g);

            // The seen band moves in 16-point steps: 5 points more leave it as it was.
            scroll(g, 1410);
            compare(g.grid.seenLower, 1408);
            compare(g.grid.seenUpper, 2016);
            scroll(g, 1415);
            compare(g.grid.seenLower, 1408);
            compare(g.grid.seenUpper, 2016);
            // Within the render band's step the drawn views still follow the viewport.
            scroll(g, 1490);
            compare(g.grid.bandLower, 600);
            compare(g.grid.drawnLower, 1456);
            verifyDrawn(g);
        }

        function test_the_top_flag_and_the_current_grid() {
            const g = show("manyShots");
            verify(g.grid.atTop);
            const edge = findChild(g.gallery, "topEdge");
            verify(!edge.visible);
            scroll(g, 0.5);
            verify(g.grid.atTop);
            scroll(g, 0.6);
            verify(!g.grid.atTop);
            verify(!g.world.gridAtTop(1));
            verify(g.world.gridAtTop(0));
            verify(edge.visible);
            scroll(g, 0);
            verify(g.world.gridAtTop(1));

            // On the favourites page this grid is not the current one: it records nothing.
            const recorded = g.world.onScreen();
            g.model.page = 0;
            scroll(g, 5000);
            compare(g.world.onScreen(), recorded);
            // Back on the vault page (the map page counts too) it records again.
            g.model.page = 2;
            verify(g.world.onScreen().length > 0);
            verify(g.world.onScreen()[0] !== recorded[0]);
        }

        function test_shots_added_above_keep_the_scroll_offset() {
            const g = show("manyShots", undefined, true);
            scroll(g, 3000);
            const id = g.world.onScreen()[0];
            const y = tileOf(g.gallery, id).slotY;
            // Ten shots of a newer day: a section of a header and two rows above everything.
            g.world.addShots("2024-06-01", 10);
            compare(g.flick.contentY, 3000);
            fuzzyCompare(tileOf(g.gallery, id).slotY, y + 47 + 2 * 160.4, 1e-9);
            verify(g.world.onScreen()[0] !== id);

            // At the top the new day comes first.
            scroll(g, 0);
            const headers = shown(g.gallery, "headers");
            verify(/June/.test(headers[0].dayText), headers[0].dayText);
            compare(headers[0].countsText, "10 photos");
            compare(shown(g.gallery, "tiles")[0].shotId, g.world.shotAt(1, 0));
            compare(g.world.onScreen()[0], g.world.shotAt(1, 0));
        }

        function test_the_top_row_stays_when_tiles_or_width_change() {
            const g = show("manyShots");
            // The second day's third row at 30 % of its cell height.
            const rowTop = 47 + 6 * 160.4 + 47 + 2 * 160.4;
            scroll(g, rowTop + 0.3 * 158.4);
            const anchor = shown(g.gallery, "tiles").find(view => Math.abs(view.slotY - rowTop) < 1e-6 && view.slotX === 0);
            const id = anchor.shotId;

            g.model.tileSize = 300; // 2 columns of 399
            compare(g.grid.columns, 2);
            const grown = tileOf(g.gallery, id);
            fuzzyCompare(g.flick.contentY, grown.slotY + 0.3 * 399, 1e-6);

            g.gallery.width = 500; // 1 column of 500
            compare(g.grid.columns, 1);
            const narrow = tileOf(g.gallery, id);
            fuzzyCompare(g.flick.contentY, narrow.slotY + 0.3 * 500, 1e-6);

            // At the top nothing scrolls.
            scroll(g, 0);
            g.model.tileSize = 80;
            compare(g.flick.contentY, 0);
        }

        function test_the_previewed_shot_is_scrolled_into_view() {
            const g = show("manyShots");
            // Far below: just far enough for its bottom to meet the bottom of the view.
            g.world.preview(g.world.shotAt(1, 200));
            let tile = tileOf(g.gallery, g.world.shotAt(1, 200));
            fuzzyCompare(g.flick.contentY, tile.slotY + tile.height - 600, 1e-6);
            // One in view: no scroll.
            const y = g.flick.contentY;
            g.world.preview(g.world.shotAt(1, 195));
            compare(g.flick.contentY, y);
            // Above: its top at the top.
            g.world.preview(g.world.shotAt(1, 0));
            compare(g.flick.contentY, 47);
            // The grid of a page not shown leaves its scrolling alone.
            g.model.page = 0;
            g.world.preview(g.world.shotAt(1, 400));
            compare(g.flick.contentY, 47);
        }

        function test_the_first_width_comes_from_0_without_scrolling() {
            const g = show("withShots", 0);
            compare(g.grid.columns, 1);
            compare(g.grid.cell, 1);
            // Three shots of one day: a header and three rows of 1-point cells, and the margin.
            compare(g.grid.contentHeight, 47 + 3 * 3 + 24);
            g.gallery.width = 800;
            compare(g.grid.columns, 5);
            compare(g.flick.contentY, 0);
            compare(shown(g.gallery, "tiles").length, 3);
        }

        // A grid made before its width is measured, as a window's is, builds its tiles once, at
        // the first width: none at width 0 (whose 1-point cells would put thousands in the band),
        // then exactly the band's, none of them taken down again.
        function test_the_grid_is_built_once_at_its_first_width() {
            const g = show("manyShots", 0, true);
            const repeater = findChild(g.gallery, "tiles");
            compare(repeater.count, 0);
            compare(findChild(g.gallery, "headers").count, 0);
            compare(g.world.onScreen().length, 0);
            const added = createTemporaryObject(spyMaker, root, { target: repeater, signalName: "itemAdded" });
            const removed = createTemporaryObject(spyMaker, root, { target: repeater, signalName: "itemRemoved" });
            g.gallery.width = 800;
            const tiles = shown(g.gallery, "tiles").length;
            verify(tiles > 20, tiles + " tiles");
            compare(repeater.count, tiles);
            compare(added.count, tiles);
            compare(removed.count, 0);
            verify(g.world.onScreen().length > 0);
        }

        // The shared thumbnail cache's bound a case changed through its grid, put back after it.
        property real keptBound: -1

        function cleanup() {
            if (keptBound >= 0)
                many.setThumbnailBound(keptBound);
            keptBound = -1;
        }

        // The decoded pictures kept follow the tiles the grid builds: twice what they draw at the
        // tile size's pixel size (150 points: 400 pixels square at most), set by the grid of the
        // page shown, also when the page changes. A tile put back in the pool drops its pictures,
        // and shows its picture again when it is given its own shot back.
        function test_the_pictures_kept_follow_the_built_tiles() {
            // The stand-ins answer every picture from here on (they replace the provider).
            many.standInPictures([]);
            keptBound = many.thumbnailBound();
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("manyShots");
            world.reachVault();
            model.page = 1;
            model.tileSize = 150;
            const gallery = createTemporaryObject(galleryMaker, root, { model: model, width: 800, height: 600 });
            const g = { world: world, model: model, gallery: gallery, grid: gallery.grid, flick: gallery.flickable };
            const tiles = shown(g.gallery, "tiles");
            compare(g.world.thumbnailBound(), 2 * tiles.length * 400 * 400 * 4);
            tryVerify(() => tiles.filter(view => view.drawn).every(view => view.hasPicture));
            const pictured = tiles.filter(view => view.drawn).map(view => ({ view: view, shot: view.shotId }));

            // Larger tiles: fewer of them in the band, at 600 pixels, whose pictures fall below the
            // 32 MiB the cache always keeps; the views left over are pooled, holding no picture.
            g.model.tileSize = 300;
            verify(2 * shown(g.gallery, "tiles").length * 600 * 600 * 4 < 32 * 1024 * 1024);
            compare(g.world.thumbnailBound(), 32 * 1024 * 1024);
            const repeater = findChild(g.gallery, "tiles");
            const pooled = [];
            for (let i = 0; i < repeater.count; ++i) {
                const view = repeater.itemAt(i);
                if (view.shown)
                    continue;
                pooled.push(view);
                verify(!view.hasPicture, "pooled view " + i);
                compare(findChild(view, "pictureA").source.toString(), "");
                compare(findChild(view, "pictureB").source.toString(), "");
            }
            verify(pooled.length > 0, "some views are pooled");
            tryVerify(() => shown(g.gallery, "tiles").filter(view => view.drawn).every(view => view.hasPicture));

            // Back at the smaller size the same shots are built and drawn again: the pooled views
            // given their own shots back show their pictures again.
            g.model.tileSize = 150;
            const back = pictured.filter(p => pooled.includes(p.view) && p.view.shown && p.view.drawn
                                              && p.view.shotId === p.shot);
            verify(back.length > 0, "some pooled views have their own shots back");
            tryVerify(() => back.every(p => p.view.hasPicture));

            // On the favourites page this grid sets no bound; back on its page it sets the bound of
            // what it built meanwhile.
            const small = g.world.thumbnailBound();
            verify(small > 32 * 1024 * 1024);
            g.model.page = 0;
            g.model.tileSize = 300;
            compare(g.world.thumbnailBound(), small);
            g.model.page = 1;
            compare(g.world.thumbnailBound(), 32 * 1024 * 1024);
        }

        // The tiles read the screen's pixel ratio from the grid, which reads it once: a tile that
        // read it itself would join the screen's signals, and leaving them costs a walk of all the
        // others' connections for every tile taken down. The tiles show every mark that draws at
        // the ratio (version tags, hearts, stars, video marks, pick circles, progress pies).
        function test_no_tile_watches_the_screen() {
            const before = many.screenWatchers(root);
            verify(before >= 0, "the test window is on a screen");
            // What one reader of the ratio adds.
            const reader = createTemporaryObject(screenReader, root);
            verify(reader.ratio > 0);
            const one = many.screenWatchers(root) - before;
            verify(one > 0);
            reader.destroy();
            wait(0);
            compare(many.screenWatchers(root), before);
            const g = show("tiles", 800, true);
            g.model.selectMode = true;
            const tiles = shown(g.gallery, "tiles");
            verify(tiles.length >= 5, tiles.length + " tiles");
            const marked = tiles.filter(view => view.versionText !== "" || view.favorite || view.rating > 0
                                        || view.isVideo || view.status !== 0);
            verify(marked.length >= 3, marked.length + " tiles with marks");
            // The grid's own reading of the ratio, and nothing per tile.
            compare(many.screenWatchers(root) - before, one,
                    (many.screenWatchers(root) - before) + " connections for " + tiles.length + " tiles");
        }

        function test_an_empty_listing_has_only_the_bottom_margin() {
            const g = show("emptyVault");
            compare(g.grid.contentHeight, 24);
            compare(shown(g.gallery, "headers").length, 0);
            compare(shown(g.gallery, "tiles").length, 0);
            compare(g.world.onScreen(), []);
        }

        // The grid of either scope stands its own empty state over itself while it has no day.
        function test_a_grid_without_days_shows_its_empty_state() {
            const g = show("withShots");
            const empty = findChild(g.gallery, "emptyState");
            verify(!empty.visible);
            compare(shown(g.gallery, "headers").length, 1);
            // The favourites of a library that has none.
            g.gallery.scope = 0;
            verify(empty.visible);
            compare(empty.content, EmptyStateModel.NoFavorites);
            compare(shown(g.gallery, "headers").length, 0);
            compare(shown(g.gallery, "tiles").length, 0);
            g.gallery.scope = 1;
            verify(!empty.visible);
        }

        function test_escape_closes_the_preview() {
            const g = show("withShots");
            g.world.preview(g.world.shotAt(1, 1));
            g.gallery.forceActiveFocus();
            // The closing mark lasts only the fly-back's short wait, which a busy machine may spend
            // inside keyClick itself: its change is what tells that the preview began to close.
            const closing = createTemporaryObject(spyMaker, root, { target: g.model, signalName: "closingChanged" });
            keyClick(Qt.Key_Escape);
            verify(closing.count >= 1);
            tryCompare(g.model, "closing", false, 30000);
        }
    }
}
