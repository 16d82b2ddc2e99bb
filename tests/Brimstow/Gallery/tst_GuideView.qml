import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery

// The setup guide's pages: the chevrons and dots turn them without writing an unchanged page, a
// page without a target dims its chevron, and each page's button opens the Manage sheet's tab.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: guideMaker
        GuideView { anchors.fill: parent }
    }

    TestCase {
        name: "GuideView"
        when: windowShown

        function make() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("noVault");
            const guide = createTemporaryObject(guideMaker, root, { model: model });
            return { world: world, model: model, guide: guide };
        }

        function test_the_guide_opens_on_the_permissions_page() {
            const made = make();
            compare(made.model.guidePage, 0);
            const previous = findChild(made.guide, "previousChevron");
            const next = findChild(made.guide, "nextChevron");
            verify(!previous.enabled);
            compare(previous.opacity, 0.3);
            compare(previous.Accessible.name, "");
            verify(next.enabled);
            compare(next.Accessible.name, "Vault");
            mouseClick(previous);
            compare(made.model.guidePage, 0);
            compare(findChild(made.guide, "guideButton").text, "Review Permissions…");
            verify(!findChild(made.guide, "guideReady").visible);
        }

        function test_the_chevrons_and_dots_turn_the_page() {
            const made = make();
            const pageSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'guidePageChanged' }", root);
            pageSpy.target = made.model;
            mouseClick(findChild(made.guide, "nextChevron"));
            compare(made.model.guidePage, 1);
            compare(findChild(made.guide, "guideTitle").text, "Choose a Vault");
            // The new page fades in.
            const page = findChild(made.guide, "guidePage");
            verify(page.opacity < 1);
            tryCompare(page, "opacity", 1);
            verify(!findChild(made.guide, "nextChevron").enabled);
            verify(findChild(made.guide, "previousChevron").enabled);
            compare(findChild(made.guide, "previousChevron").Accessible.name, "Permissions");
            // The dot of the page already shown writes nothing.
            mouseClick(findChild(made.guide, "dot1"));
            compare(pageSpy.count, 1);
            mouseClick(findChild(made.guide, "dot0"));
            compare(made.model.guidePage, 0);
            compare(pageSpy.count, 2);
        }

        function test_a_done_page_is_marked_ready_in_green_and_centred() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("emptyVault");
            const guide = createTemporaryObject(guideMaker, root, { model: model });
            model.guidePage = 1;
            tryVerify(() => findChild(guide, "guideReady").visible);
            const page = findChild(guide, "guidePage");
            tryCompare(page, "opacity", 1);
            waitForRendering(guide);
            // The page's items stand centred again after the turn.
            for (const name of ["guideTitle", "guideReady"]) {
                const item = findChild(guide, name);
                fuzzyCompare(item.x + item.width / 2, page.width / 2, 1, name);
            }
            // The window's picture where the checkmark stands.
            const mark = findChild(guide, "readyMark");
            const at = mark.mapToItem(root, 0, 0);
            const image = grabImage(root);
            let green = 0;
            for (let x = Math.floor(at.x); x < at.x + mark.width; ++x) {
                for (let y = Math.floor(at.y); y < at.y + mark.height; ++y) {
                    if (image.green(x, y) > image.red(x, y) + 60)
                        ++green;
                }
            }
            verify(green > 0, "no green in the checkmark");
        }

        function test_each_page_button_opens_its_tab() {
            const made = make();
            mouseClick(findChild(made.guide, "guideButton"));
            compare(made.model.showManage, true);
            compare(made.model.manageTab, 3);
            made.model.showManage = false;
            mouseClick(findChild(made.guide, "nextChevron"));
            mouseClick(findChild(made.guide, "guideButton"));
            compare(made.model.showManage, true);
            compare(made.model.manageTab, 1);
        }
    }
}
