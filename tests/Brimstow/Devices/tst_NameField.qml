import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Devices

// A camera's name field renames the camera with the trimmed text only after the user edited it,
// on Return, on the focus going elsewhere and on the field going away; an untouched field and a
// second commit of the same edit change nothing. The capsule button runs its action and never
// takes the keyboard focus.
Item {
    id: root

    width: 600
    height: 200

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: fieldMaker
        NameField {}
    }

    Component {
        id: nameMaker
        NameFieldModel {}
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    Component {
        id: otherMaker
        TextField { y: 100 }
    }

    Component {
        id: capsuleMaker
        Row {
            property alias capsule: capsule
            property alias before: before
            TextField { id: before; width: 100 }
            CapsuleButton { id: capsule; title: "Pair" }
            TextField { objectName: "after"; width: 100 }
        }
    }

    TestCase {
        name: "NameField"
        when: windowShown

        function made(advertised) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("emptyVault");
            const camera = advertised === undefined ? world.pairCamera() : world.pairCamera(advertised);
            const field = createTemporaryObject(fieldMaker, root, { model: model, camera: camera });
            return { world: world, model: model, camera: camera, field: field };
        }

        function type(field, text) {
            field.forceActiveFocus();
            field.selectAll();
            if (text === "") {
                keyClick(Qt.Key_Backspace);
                return;
            }
            keySequence(text);
        }

        function keySequence(text) {
            for (const character of text)
                keyClick(character);
        }

        function placeholderOf(field) {
            return findChild(field, "placeholder");
        }

        // The name shown while the field is empty: a catalogued camera's model name, else the
        // name the camera advertises, as it is even when it looks like markup.
        function test_a_camera_without_a_nickname_shows_its_default_name_data() {
            return [
                { tag: "catalogued", advertised: "ILCE-7M4", expected: "α7 IV" },
                { tag: "uncatalogued, looking like markup", advertised: "<b>Cam</b> &amp; <i>x</i>",
                  expected: "<b>Cam</b> &amp; <i>x</i>" },
            ];
        }

        function test_a_camera_without_a_nickname_shows_its_default_name(data) {
            const shown = made(data.advertised);
            compare(shown.field.text, "");
            const placeholder = placeholderOf(shown.field);
            compare(placeholder.text, data.expected);
            compare(placeholder.textFormat, Text.PlainText);
            verify(placeholder.visible);
            // The control draws no placeholder of its own, which would render markup.
            compare(shown.field.placeholderText, "");
            type(shown.field, "A");
            verify(!placeholder.visible, "the default name hides while the field holds a text");
        }

        function test_a_commit_renames_with_the_trimmed_text_data() {
            return [
                { tag: "Return", typed: "  Alpha  ", commit: "return", expected: "Alpha" },
                { tag: "the focus going elsewhere", typed: "Beta", commit: "focus", expected: "Beta" },
                { tag: "the field going away", typed: "Gamma", commit: "destroy", expected: "Gamma" },
                { tag: "only spaces", typed: "   ", commit: "return", expected: "(none)" },
            ];
        }

        function test_a_commit_renames_with_the_trimmed_text(data) {
            const shown = made();
            if (data.expected === "(none)") {
                type(shown.field, "Named");
                keyClick(Qt.Key_Return);
                compare(shown.world.nickname(shown.camera), "Named");
            }
            type(shown.field, data.typed);
            if (data.commit === "return")
                keyClick(Qt.Key_Return);
            else if (data.commit === "focus")
                createTemporaryObject(otherMaker, root).forceActiveFocus();
            else
                shown.field.destroy();
            tryVerify(() => shown.world.nickname(shown.camera) === data.expected);
            if (data.commit !== "destroy") {
                // The field keeps the text as typed.
                compare(shown.field.text, data.typed);
            }
        }

        function test_clearing_the_name_shows_the_default_name_again() {
            const shown = made();
            type(shown.field, "Alpha");
            keyClick(Qt.Key_Return);
            compare(shown.world.nickname(shown.camera), "Alpha");
            type(shown.field, "");
            keyClick(Qt.Key_Return);
            compare(shown.world.nickname(shown.camera), "(none)");
            compare(shown.field.text, "");
            compare(placeholderOf(shown.field).text, "α7 IV");
            verify(placeholderOf(shown.field).visible);
        }

        // Spaces typed around the name are no new name: the camera is not renamed, and the model
        // is not told.
        function test_the_same_name_with_spaces_renames_nothing() {
            const shown = made();
            type(shown.field, "Alpha");
            keyClick(Qt.Key_Return);
            compare(shown.world.nickname(shown.camera), "Alpha");
            const changes = createTemporaryObject(spyMaker, root, { target: shown.model, signalName: "camerasChanged" });
            type(shown.field, "Alpha ");
            keyClick(Qt.Key_Return);
            compare(changes.count, 0);
            compare(shown.world.nickname(shown.camera), "Alpha");
            const name = createTemporaryObject(nameMaker, root, { model: shown.model, camera: shown.camera });
            name.edit();
            verify(!name.commit("  Alpha "), "the same name with spaces renamed the camera");
            name.edit();
            verify(name.commit(" Beta  "));
            compare(shown.world.nickname(shown.camera), "Beta");
        }

        // A rename made elsewhere while the field shows an older text stays, unless the user edits
        // the field again.
        function test_an_untouched_or_committed_field_renames_nothing() {
            const shown = made();
            // Focus in and out without typing: the empty field removes no nickname given meanwhile.
            shown.field.forceActiveFocus();
            shown.world.renameCamera(shown.camera, "Elsewhere");
            keyClick(Qt.Key_Return);
            createTemporaryObject(otherMaker, root).forceActiveFocus();
            compare(shown.world.nickname(shown.camera), "Elsewhere");
            // One edit, committed by Return, is not committed again when the focus leaves.
            type(shown.field, "Delta");
            keyClick(Qt.Key_Return);
            compare(shown.world.nickname(shown.camera), "Delta");
            shown.world.renameCamera(shown.camera, "Later");
            createTemporaryObject(otherMaker, root, { y: 150 }).forceActiveFocus();
            compare(shown.world.nickname(shown.camera), "Later");
            // Nor when the field goes away.
            shown.field.destroy();
            wait(0);
            compare(shown.world.nickname(shown.camera), "Later");
        }

        // Until the user edits it the field follows the nickname, focused or not, so that the next
        // keystroke edits the name shown; an edit of a camera unpaired meanwhile commits nothing.
        function test_the_field_follows_renames_until_edited() {
            const shown = made();
            shown.field.forceActiveFocus();
            shown.world.renameCamera(shown.camera, "Elsewhere");
            createTemporaryObject(otherMaker, root).forceActiveFocus();
            compare(shown.field.text, "Elsewhere");
            shown.field.forceActiveFocus();
            shown.field.cursorPosition = shown.field.text.length;
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Return);
            compare(shown.world.nickname(shown.camera), "Elsewherex");
            // An edit keeps its text over a rename made elsewhere.
            type(shown.field, "Mine");
            shown.world.renameCamera(shown.camera, "Theirs");
            compare(shown.field.text, "Mine");
            shown.world.removeCamera(shown.camera);
            compare(shown.field.commit(), false, "the camera is no longer paired");
        }

        function test_a_capsule_runs_its_action_and_takes_no_focus() {
            const row = createTemporaryObject(capsuleMaker, root);
            const clicks = createTemporaryObject(spyMaker, root, { target: row.capsule, signalName: "clicked" });
            mouseClick(row.capsule);
            compare(clicks.count, 1);
            verify(!row.capsule.activeFocus);
            row.before.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(!row.capsule.activeFocus);
            verify(findChild(row, "after").activeFocus, "Tab skips the capsule");
            row.capsule.enabled = false;
            mouseClick(row.capsule);
            compare(clicks.count, 1);
        }
    }
}
