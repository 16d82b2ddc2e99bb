import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Brimstow
import BrimstowTest

// The main window's frame: no title of its own, no smaller than 720 × 480, and the model's errors
// shown in its alert with the user's text.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: windowMaker
        MainWindow {}
    }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function test_the_window_has_no_title_and_keeps_its_least_size() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(windowMaker, root, { model: world.make("noVault") });
            window.show();
            compare(window.title, "");
            compare(window.minimumWidth, 720);
            compare(window.minimumHeight, 480);
        }

        function test_an_error_of_the_model_is_shown_in_the_alert() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("noVault");
            const window = createTemporaryObject(windowMaker, root, { model: model });
            window.show();
            const alert = findChild(window, "errorAlert");
            verify(!alert.opened);
            const text = "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.";
            model.errorShown(text);
            tryCompare(alert, "opened", true);
            compare(alert.text, text);
            alert.accept();
            tryCompare(alert, "opened", false);
        }
    }
}
