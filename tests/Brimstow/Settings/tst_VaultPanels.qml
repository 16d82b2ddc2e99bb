import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings

// The top of the Vault page over a vault that was looked for and not found: no state glyph, the
// "Not Found" row with its Repair button, which runs the repair and, since the vault is still
// missing, offers it again. Under Xvfb the page is written as a screenshot.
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
        name: "VaultPanels"
        when: windowShown

        function test_a_missing_vault_shows_its_problem_and_its_repair() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("unreachable");
            model.manageTab = 1;
            model.showManage = true;
            const sheet = createTemporaryObject(sheetMaker, root, { model: model });
            let row = null;
            tryVerify(() => (row = findChild(sheet, "problem:0")) !== null && row.visible, 5000);
            const title = findChild(row, "problemTitle");
            verify(title.text.endsWith("” Not Found"), title.text);
            const state = findChild(sheet, "vaultState");
            compare(findChild(state, "miniProgress").visible, false);
            const repair = findChild(row, "repairButton");
            compare(repair.Accessible.name, "Repair");
            world.screenshot(sheet, "vault-page-not-found");

            mouseClick(repair);
            tryVerify(() => findChild(sheet, "problem:0") !== null
                      && findChild(findChild(sheet, "problem:0"), "repairButton").visible, 5000);
            compare(findChild(findChild(sheet, "problem:0"), "repairButton").Accessible.name, "Repair");
        }
    }
}
