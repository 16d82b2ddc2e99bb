import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings

// The share wizard in the Manage sheet's Vault page: "Use a Share…" opens it on the server page in
// place of the page's own content; an address typed that nothing answers on port 445 gets its
// mark and leaves the button off; each page shows its own button title; the summary shows the
// cache limit in the file manager's units; back from the first page closes the wizard without a
// view left reading the wizard that went. Under Xvfb each page is written as a screenshot.
Item {
    id: root

    width: 800
    height: 700

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: sheetMaker
        ManageSheet { anchors.centerIn: parent }
    }

    TestCase {
        name: "CloudSetupView"
        when: windowShown

        function shown(item, name) {
            let found = null;
            tryVerify(() => (found = findChild(item, name)) !== null && found.visible, 5000, name);
            return found;
        }

        function test_the_wizard_walks_its_pages_and_closes() {
            // A view that outlives its wizard reads from nothing: closing must not warn.
            failOnWarning(/TypeError/);
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("systemPermissions");
            model.manageTab = 1;
            model.showManage = true;
            const sheet = createTemporaryObject(sheetMaker, root, { model: model });
            const page = shown(sheet, "vaultPage");
            mouseClick(shown(page, "shareButton"));
            verify(model.cloudSetup !== null);
            const view = shown(page, "cloudSetupView");
            const setup = model.cloudSetup;
            shown(view, "serverPage");
            const primary = findChild(view, "primaryButton");
            compare(primary.enabled, false);
            compare(primary.Accessible.name, "Continue");
            world.screenshot(sheet, "share-wizard-server");

            // Nothing listens on port 445 there: after the pause the probe fails.
            const field = findChild(view, "addressField");
            mouseClick(field);
            for (const key of "127.0.0.2")
                keyClick(key);
            compare(setup.manual, "127.0.0.2");
            compare(setup.host, "127.0.0.2");
            compare(setup.manualProbe, "checking");
            tryCompare(setup, "manualProbe", "failed", 5000);
            compare(primary.enabled, false);
            world.screenshot(sheet, "share-wizard-unreachable");

            const titles = [["loginPage", "Sign In"], ["sharePage", "Continue"], ["confirmPage", "Done"]];
            const steps = { loginPage: 2, sharePage: 3, confirmPage: 5 };
            for (const [name, title] of titles) {
                setup.go(steps[name]);
                shown(view, name);
                compare(primary.Accessible.name, title, name);
                compare(primary.enabled, false, name);
                world.screenshot(sheet, "share-wizard-" + name);
            }
            // 64 GiB in the file manager's units.
            compare(findChild(view, "cacheLimit").text, "68.7 GB");

            for (let step = 5; step > 1; --step)
                mouseClick(findChild(view, "backButton"));
            compare(setup.step, 1);
            mouseClick(findChild(view, "backButton"));
            compare(model.cloudSetup, null);
            shown(page, "vaultLocation");
        }

        // The vault in use at the top of its share: the wizard opens with the folder shown chosen,
        // and the list highlights that row (whose id is ""), not none.
        function test_the_chosen_shown_folder_is_highlighted() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("systemPermissions");
            world.setVaultOnShare(true, 0, "");
            model.manageTab = 1;
            model.showManage = true;
            const sheet = createTemporaryObject(sheetMaker, root, { model: model });
            const page = shown(sheet, "vaultPage");
            verify(model.openCloudSetup());
            const setup = model.cloudSetup;
            compare(setup.choseCurrent, true);
            setup.go(4);
            const list = shown(shown(page, "cloudSetupView"), "shareFolderList");
            // The listing comes from the share; these rows stand for it.
            const row = (id, name) => ({ id: id, name: name, symbol: "folder", mark: "", openable: true,
                                         choosable: true, note: "" });
            list.shown = row("", "Photos");
            list.items = [row("Vault", "Vault")];
            verify(shown(list, "row:").isPicked);
            verify(!shown(list, "row:Vault").isPicked);
            compare(list.target.id, "");
        }
    }
}
