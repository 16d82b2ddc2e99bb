import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Devices
import Brimstow.Gallery
import Brimstow.Shell

// A new user chooses a folder of this computer as the vault: the setup guide's "Choose Vault…"
// opens the local folder list in its dialog, "Use as Vault" on a real temporary folder makes it
// the vault, the vault session finds it, and the window leaves the guide.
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
        name: "VaultFolderDialog"
        when: windowShown

        // Walks the setup guide's dialog to the folder and uses it as the vault.
        function useAsVault(content, model, folder) {
            model.guidePage = 1;
            const button = findChild(content, "guideButton");
            tryCompare(button, "text", "Choose Vault…");
            mouseClick(button);
            const dialog = findChild(content, "vaultDialog");
            tryCompare(dialog, "opened", true);
            tryCompare(dialog.picker, "loading", false);
            dialog.picker.start(folder);
            tryCompare(dialog.picker, "loading", false);
            const use = findChild(dialog.contentItem, "useButton");
            tryCompare(use, "enabled", true);
            mouseClick(use);
            tryCompare(dialog, "opened", false);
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
            tryCompare(empty, "content", EmptyStateModel.Opening);
            verify(empty.shown);
            tryVerify(() => Object.keys(drawnTiles(content)).length === 3, 20000);
            tryCompare(empty, "shown", false);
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
            tryCompare(button, "text", "Choose Vault…");
            mouseClick(button);
            compare(model.showManage, true);
            compare(model.manageTab, 1);
            const dialog = findChild(content, "vaultDialog");
            tryCompare(dialog, "opened", true);

            // Without a vault the picker starts at this computer's places, the home folder first.
            const picker = dialog.picker;
            tryCompare(picker, "loading", false);
            compare(picker.path.length, 0);
            compare(picker.items[0].kind, "home");
            const list = findChild(dialog.contentItem, "useButton");
            compare(list.enabled, false);

            // Walked to the temporary folder's parent, the folder is picked by a click on its row.
            picker.start(photos);
            tryCompare(picker, "loading", false);
            compare(picker.picked.id, photos);
            compare(picker.path[picker.path.length - 1].name, "Pictures");
            compare(picker.items.map(item => item.name), ["Other", "Vault"]);
            const row = findChild(dialog.contentItem, "row:" + photos);
            verify(row !== null);
            tryCompare(list, "enabled", true);
            world.screenshot(content, "vault-folder-dialog");

            // While the vault is found, taken and read, the grid says it is opening, and asks for
            // a camera only once it has been read.
            const empty = findChild(content, "emptyState");
            const seen = [];
            const record = () => seen.push(empty.content);
            empty.contentChanged.connect(record);
            mouseClick(list);
            tryCompare(dialog, "opened", false);
            compare(model.showManage, false);
            tryCompare(empty, "content", EmptyStateModel.Opening);
            tryVerify(() => findChild(content, "openingText") !== null);
            compare(findChild(content, "openingText").text, "Opening the vault…");
            verify(findChild(content, "openingProgress").running);
            verify(findChild(content, "pairingPrompt") === null);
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
            const dialog = findChild(content, "vaultDialog");
            tryCompare(dialog, "opened", true);
            const picker = dialog.picker;
            tryCompare(picker, "loading", false);
            const row = findChild(dialog.contentItem, "row:/");
            verify(row !== null, "the places list the root of the file system");
            mouseClick(row);
            tryVerify(() => picker.picked !== undefined && picker.picked.id === "/");
            const note = findChild(row, "note");
            verify(note.visible);
            compare(note.text, "The top of the file system cannot be a vault.");
            // The row is dimmed, but not its reason, which reads at full strength.
            compare(findChild(row, "name").opacity, 0.5);
            for (let item = note; item !== null && item !== dialog.contentItem; item = item.parent)
                compare(item.opacity, 1, "the reason is drawn through a dimmed " + item);
            compare(findChild(dialog.contentItem, "useButton").enabled, false);
            waitForRendering(content);
            world.screenshot(content, "vault-folder-dialog-root-refused");

            // A folder the user may write is offered again.
            const home = findChild(dialog.contentItem, "row:" + picker.items[0].id);
            mouseClick(home);
            tryVerify(() => picker.picked.id === picker.items[0].id);
            compare(findChild(home, "note").visible, false);
            tryCompare(findChild(dialog.contentItem, "useButton"), "enabled", true);
            verify(!world.isVault("/"));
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
            const dialog = findChild(content, "vaultDialog");
            tryCompare(dialog, "opened", true);
            const picker = dialog.picker;
            // It starts on the vault in use, picked and marked, and "Use as Vault" stays off.
            tryCompare(picker, "loading", false);
            tryVerify(() => picker.picked !== undefined && picker.picked.id === vault);
            const rows = dialog.contentItem.items;
            compare(rows.find(row => row.id === vault).mark, "vaultCurrent");
            compare(findChild(dialog.contentItem, "useButton").enabled, false);

            // Cancelling closes the sheet's stand-in.
            dialog.reject();
            tryCompare(model, "showManage", false);
        }
    }
}
