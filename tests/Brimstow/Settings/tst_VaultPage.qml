import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Devices
import Brimstow.Gallery
import Brimstow.Shell

// A new user chooses a folder of this computer as the vault: the setup guide's "Choose Vault…"
// opens the Manage sheet on its Vault page, "Use as Vault" on a real temporary folder makes it
// the vault, the vault session finds it, the page's list shows it in use and the window leaves
// the guide.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: choiceMaker
        VaultFolderChoice {}
    }

    Component {
        id: contentMaker
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "VaultPage"
        when: windowShown

        // The Vault page once the sheet shows it.
        function vaultPage(content) {
            let page = null;
            tryVerify(() => (page = findChild(content, "vaultPage")) !== null && page.visible, 20000);
            return page;
        }

        // Walks the setup guide's Vault page to the folder and uses it as the vault; the sheet
        // stays open with the folder in use.
        function useAsVault(content, model, folder) {
            model.guidePage = 1;
            const button = findChild(content, "guideButton");
            tryCompare(button, "text", "Choose Vault…", 20000);
            mouseClick(button);
            const page = vaultPage(content);
            tryCompare(page.picker, "loading", false, 20000);
            page.picker.start(folder);
            tryCompare(page.picker, "loading", false, 20000);
            const use = findChild(page, "useButton");
            tryCompare(use, "enabled", true, 20000);
            mouseClick(use);
            // The page shows the vault in use once the model has switched to it.
            tryCompare(findChild(page, "vaultLocation"), "text", folder, 20000);
            model.showManage = false;
        }

        // The tiles the grid draws, by the decimal id of their shot.
        function drawnTiles(content) {
            const repeater = findChild(findChild(content, "grid"), "tiles");
            const tiles = {};
            for (let i = 0; i < repeater.count; ++i) {
                const tile = repeater.itemAt(i);
                if (tile.visible && tile.drawn && tile.width > 0)
                    tiles[tile.shotId] = tile;
            }
            return tiles;
        }

        // A folder that already holds photos: the grid says it is opening, then shows their
        // tiles, and never asks for a camera on the way.
        function test_a_folder_of_photos_opens_into_its_tiles_without_asking_for_a_camera() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const photos = world.makeFolder("Pictures/Trip");
            for (const name of ["DSC00001.JPG", "DSC00002.JPG", "DSC00003.JPG"])
                verify(world.writePicture(photos + "/DCIM/100MSDCF/" + name, 600, 400));

            const empty = findChild(content, "emptyState");
            const seen = [];
            const record = () => seen.push({ shown: empty.shown, content: empty.content });
            empty.contentChanged.connect(record);
            empty.shownChanged.connect(record);
            useAsVault(content, model, photos);
            tryCompare(empty, "content", EmptyStateModel.Opening, 20000);
            verify(empty.shown);
            tryVerify(() => Object.keys(drawnTiles(content)).length === 3, 20000);
            tryCompare(empty, "shown", false, 20000);
            verify(world.reached(photos));
            empty.contentChanged.disconnect(record);
            empty.shownChanged.disconnect(record);
            waitForRendering(content);
            world.screenshot(content, "window-folder-of-photos-opened");

            const shown = seen.filter(state => state.shown).map(state => state.content);
            verify(shown.indexOf(EmptyStateModel.Opening) >= 0, "never said it was opening: " + shown);
            compare(shown.indexOf(EmptyStateModel.Pairing), -1, "asked for a camera while opening: " + shown);
            verify(findChild(content, "pairingPrompt") === null || !findChild(content, "pairingPrompt").visible);
        }

        // Files that are not what their names say are damaged in the window too: their tiles show
        // the damaged mark and no picture, while a good photo beside them shows its picture.
        function test_files_not_of_their_kind_show_as_damaged() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const photos = world.makeFolder("Pictures/Mixed");
            const folder = photos + "/DCIM/100MSDCF/";
            verify(world.writePicture(folder + "GOOD.JPG", 600, 400));
            verify(world.writePicture(folder + "CLIP.MP4", 600, 400));
            verify(world.writePicture(folder + "LOOKS.ARW", 600, 400));
            verify(world.writeText(folder + "NOTES.JPG", "Packing list: batteries, cards, charger.\n"));
            useAsVault(content, model, photos);

            let good = "";
            let bad = [];
            tryVerify(() => {
                good = world.shotWithFile("GOOD.JPG");
                bad = ["CLIP.MP4", "LOOKS.ARW", "NOTES.JPG"].map(name => world.shotWithFile(name));
                return good !== "" && bad.every(id => id !== "");
            }, 20000);
            const flashed = [];
            const settled = () => {
                const tiles = drawnTiles(content);
                for (const id of bad)
                    if (tiles[id] && tiles[id].hasPicture && flashed.indexOf(id) < 0)
                        flashed.push(id);
                if (!tiles[good] || !tiles[good].hasPicture || tiles[good].damaged)
                    return false;
                return bad.every(id => tiles[id] && tiles[id].damaged
                                 && findChild(tiles[id], "damagedSymbol").visible);
            };
            tryVerify(settled, 20000);
            const tiles = drawnTiles(content);
            for (const id of bad) {
                verify(!tiles[id].hasPicture);
                verify(findChild(tiles[id], "placeholder").visible);
            }
            compare(flashed, [], "a damaged file showed a picture");
            waitForRendering(content);
            world.screenshot(content, "window-damaged-files");
        }

        function test_choosing_a_folder_makes_it_the_vault() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const photos = world.makeFolder("Pictures/Vault");
            world.makeFolder("Pictures/Other");

            model.guidePage = 1;
            const button = findChild(content, "guideButton");
            tryCompare(button, "text", "Choose Vault…", 20000);
            mouseClick(button);
            compare(model.showManage, true);
            compare(model.manageTab, 1);
            const page = vaultPage(content);

            // Without a vault the picker starts at this computer's places, the home folder first.
            const picker = page.picker;
            tryCompare(picker, "loading", false, 20000);
            compare(picker.path.length, 0);
            compare(picker.items[0].kind, "home");
            const list = findChild(page, "useButton");
            compare(list.enabled, false);

            // Walked to the temporary folder's parent, another folder is picked by a click on its
            // row, then the folder by a click on its own.
            picker.start(photos);
            tryCompare(picker, "loading", false, 20000);
            compare(picker.picked.id, photos);
            compare(picker.path[picker.path.length - 1].name, "Pictures");
            compare(picker.items.map(item => item.name), ["Other", "Vault"]);
            const other = findChild(page, "row:" + world.folder + "/Pictures/Other");
            verify(other !== null);
            mouseClick(other);
            tryVerify(() => picker.picked.id === world.folder + "/Pictures/Other", 20000);
            const row = findChild(page, "row:" + photos);
            verify(row !== null);
            mouseClick(row);
            tryVerify(() => picker.picked.id === photos, 20000);
            tryCompare(list, "enabled", true, 20000);
            world.screenshot(content, "vault-page-folder-picked");

            // While the vault is found, taken and read, the grid says it is opening, and asks for
            // a camera only once it has been read.
            const empty = findChild(content, "emptyState");
            const seen = [];
            const record = () => seen.push(empty.content);
            empty.contentChanged.connect(record);
            mouseClick(list);
            // The sheet stays on the Vault page: its list starts again at the new vault, which it
            // marks in use and no longer offers.
            compare(model.showManage, true);
            tryCompare(findChild(page, "vaultLocation"), "text", photos, 20000);
            tryCompare(picker, "loading", false, 20000);
            tryVerify(() => picker.items.some(item => item.id === photos && item.isVault), 10000);
            tryVerify(() => findChild(page, "row:" + photos) !== null, 20000);
            compare(picker.picked.id, photos);
            compare(list.enabled, false);
            world.screenshot(content, "vault-page-in-use");
            model.showManage = false;
            // A quick machine opens the vault before this line runs: the opening is read from the
            // states the content went through, its text while it still shows.
            tryVerify(() => seen.indexOf(EmptyStateModel.Opening) >= 0, 20000);
            if (empty.content === EmptyStateModel.Opening) {
                tryVerify(() => findChild(content, "openingText") !== null, 20000);
                compare(findChild(content, "openingText").text, "Opening the vault…");
                verify(findChild(content, "openingProgress").running);
                verify(findChild(content, "pairingPrompt") === null);
            }
            waitForRendering(content);
            world.screenshot(content, "window-opening-vault");
            tryVerify(() => world.isVault(photos), 10000);
            tryVerify(() => world.reached(photos), 20000);
            tryCompare(empty, "content", EmptyStateModel.Pairing, 20000);
            empty.contentChanged.disconnect(record);
            compare(seen.indexOf(EmptyStateModel.Pairing), seen.length - 1,
                    "the pairing prompt came before the vault was read: " + seen);
            waitForRendering(content);
            world.screenshot(content, "window-after-choosing-vault");
        }

        // A single click on the root of the file system picks it, but "Use as Vault" stays off
        // and the row says why.
        function test_the_root_of_the_file_system_is_refused_with_its_reason() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            model.guidePage = 1;
            mouseClick(findChild(content, "guideButton"));
            const page = vaultPage(content);
            const list = findChild(page, "localFolderList");
            const picker = page.picker;
            tryCompare(picker, "loading", false, 20000);
            const row = findChild(list, "row:/");
            verify(row !== null, "the places list the root of the file system");
            mouseClick(row);
            tryVerify(() => picker.picked !== undefined && picker.picked.id === "/", 20000);
            const note = findChild(row, "note");
            verify(note.visible);
            compare(note.text, "The top of the file system cannot be a vault.");
            // The row is dimmed, but not its reason, which reads at full strength.
            compare(findChild(row, "name").opacity, 0.5);
            for (let item = note; item !== null && item !== list; item = item.parent)
                compare(item.opacity, 1, "the reason is drawn through a dimmed " + item);
            compare(findChild(list, "useButton").enabled, false);
            waitForRendering(content);
            world.screenshot(content, "vault-page-root-refused");

            // A folder the user may write is offered again.
            const writable = world.makeFolder("Writable");
            picker.start(writable);
            tryCompare(picker, "loading", false, 20000);
            const offered = findChild(list, "row:" + writable);
            mouseClick(offered);
            tryVerify(() => picker.picked.id === writable, 20000);
            compare(findChild(offered, "note").visible, false);
            tryCompare(findChild(list, "useButton"), "enabled", true, 20000);
            verify(!world.isVault("/"));
        }

        // A folder whose manifest is there but cannot be used is refused in its row with the user's
        // sentence for why, and "Use as Vault" stays off; its manifest is left as it was. So is a
        // folder inside a vault.
        function test_folders_with_an_unusable_manifest_are_refused_data() {
            return [
                { tag: "newer", manifest: '{"format": 7, "generation": 2}',
                  note: /^The vault’s identifying file in this folder cannot be read\.$/ },
                { tag: "damaged", manifest: '{"format": 6, "gen',
                  note: /^The vault’s identifying file in this folder cannot be read\.$/ },
                { tag: "inside", manifest: "",
                  note: /^This folder is inside another vault\. Choose that vault’s folder, or a folder outside it\.$/ },
            ];
        }

        function test_folders_with_an_unusable_manifest_are_refused(data) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const outer = world.makeFolder("Outer");
            verify(world.writeText(outer + "/.brimstow/manifest.json", '{"format": 6, "generation": 0}'));
            const folder = world.makeFolder(data.tag === "inside" ? "Outer/Inner" : "Refused");
            const manifest = folder + "/.brimstow/manifest.json";
            if (data.manifest !== "")
                verify(world.writeText(manifest, data.manifest));
            model.manageTab = 1;
            model.showManage = true;
            const page = vaultPage(content);
            const picker = page.picker;
            tryCompare(picker, "loading", false, 20000);
            picker.start(folder);
            tryCompare(picker, "loading", false, 20000);
            const row = findChild(page, "row:" + folder);
            verify(row !== null);
            const note = findChild(row, "note");
            verify(note.visible);
            verify(data.note.test(note.text), note.text);
            compare(findChild(page, "useButton").enabled, false);
            waitForRendering(content);
            world.screenshot(content, "vault-page-refused-" + data.tag);
            compare(world.readText(manifest), data.manifest);
            verify(!world.isVault(folder));
        }

        // The vault in use, the folders that hold it and those inside it are never offered for
        // renaming; a folder beside them is.
        function test_renaming_is_withheld_around_the_vault_in_use() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const vault = world.makeFolder("Holder/Vault");
            world.makeFolder("Holder/Vault/Inside");
            world.makeFolder("Holder/Beside");
            createTemporaryObject(choiceMaker, root, { model: model }).use(vault);
            tryVerify(() => world.reached(vault), 20000);
            model.manageTab = 1;
            model.showManage = true;
            const page = vaultPage(content);
            const list = findChild(page, "localFolderList");
            const picker = page.picker;
            tryVerify(() => !picker.loading && picker.picked !== undefined && picker.picked.id === vault, 20000);
            const rowOf = id => list.items.find(row => row.id === id);
            verify(!list.canRename(rowOf(vault)), "the vault in use");
            verify(list.canRename(rowOf(world.folder + "/Holder/Beside")), "a folder beside it");
            picker.goUp(picker.path.length - 1);
            tryCompare(picker, "loading", false, 20000);
            verify(!list.canRename(rowOf(world.folder + "/Holder")), "the folder that holds it");
            picker.start(vault + "/Inside");
            tryCompare(picker, "loading", false, 20000);
            verify(!list.canRename(rowOf(vault + "/Inside")), "a folder inside it");
        }

        function test_the_vault_in_use_cannot_be_chosen_again() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const vault = world.makeFolder("Vault");
            createTemporaryObject(choiceMaker, root, { model: model }).use(vault);
            tryVerify(() => world.reached(vault), 20000);

            model.manageTab = 1;
            model.showManage = true;
            const page = vaultPage(content);
            const list = findChild(page, "localFolderList");
            const picker = page.picker;
            // It starts on the vault in use, picked and marked, and "Use as Vault" stays off.
            tryCompare(picker, "loading", false, 20000);
            tryVerify(() => picker.picked !== undefined && picker.picked.id === vault, 20000);
            const rows = list.items;
            compare(rows.find(row => row.id === vault).mark, "vaultCurrent");
            compare(findChild(list, "useButton").enabled, false);
            compare(findChild(page, "vaultLocation").text, vault);

            // The vault replaced in the same folder leaves the user's browsing where it is.
            picker.goUp(0);
            tryCompare(picker, "loading", false, 20000);
            compare(picker.path.length, 0);
            model.vaultReplaced();
            // A start would be loading now; it would end on the vault's folder.
            tryCompare(picker, "loading", false, 20000);
            compare(picker.path.length, 0);
            compare(picker.picked, undefined);
        }
    }
}
