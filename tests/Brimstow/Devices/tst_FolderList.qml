import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Brimstow.Devices

// The folder list as a host sees it: the main button's target, the footer, picking and opening
// rows, renaming in place (a second click on the picked row, Return, Escape, a rename request and
// its dropping, nothing while the host lists), a refused row's reason, and the shown row's name
// and Back control.
Item {
    id: root

    width: 400
    height: 400

    Component {
        id: listMaker

        FolderList {
            anchors.fill: parent
            crumbs: ["vm", "home", "Pictures"]
            rootSymbol: "desktopcomputer"
            shown: ({ id: "/home/Pictures", name: "Pictures", symbol: "folder", mark: "", openable: true, choosable: true })
            items: [
                { id: "/home/Pictures/A", name: "A", symbol: "folder", mark: "", openable: true, choosable: true },
                { id: "/home/Pictures/V", name: "V", symbol: "folder", mark: "vaultCurrent", openable: false, choosable: true },
                { id: "/home/Pictures/N", name: "N", symbol: "folder", mark: "", openable: false, choosable: false }
            ]
            useTitle: "Use as Vault"
            offersNewFolder: true
            offersRename: true
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    SignalSpy { id: picks; signalName: "pick" }
    SignalSpy { id: opens; signalName: "open" }
    SignalSpy { id: renames; signalName: "rename" }
    SignalSpy { id: ups; signalName: "goUp" }
    SignalSpy { id: uses; signalName: "use" }

    TestCase {
        name: "FolderList"
        when: windowShown

        function make(properties) {
            const list = createTemporaryObject(listMaker, root, properties || {});
            for (const spy of [picks, opens, renames, ups, uses]) {
                spy.clear();
                spy.target = list;
            }
            waitForRendering(list);
            return list;
        }

        function test_the_main_button_has_a_target_only_for_a_choosable_row_not_in_use() {
            const list = make();
            const button = findChild(list, "useButton");
            verify(!button.enabled);
            for (const [picked, target] of [["/home/Pictures/V", null], ["/home/Pictures/N", null], ["/elsewhere", null],
                                            ["/home/Pictures/A", "/home/Pictures/A"], ["/home/Pictures", "/home/Pictures"]]) {
                list.picked = picked;
                compare(list.target ? list.target.id : null, target, picked);
            }
            mouseClick(button);
            compare(uses.count, 1);
            compare(uses.signalArguments[0][0].id, "/home/Pictures");
        }

        // The footer's buttons draw their words in labels of their own: a screen reader (and a
        // test that finds them through the accessibility tree) reads the same words as their names.
        function test_the_footer_buttons_are_named_as_they_read() {
            const list = make({ useTitle: "Use Here" });
            compare(findChild(list, "useButton").Accessible.name, "Use Here");
            compare(findChild(list, "newFolder").Accessible.name, "New Folder");
        }

        function test_no_footer_without_new_folder_and_main_button() {
            const list = make({ useTitle: "", offersNewFolder: false });
            verify(!findChild(list, "footer").visible);
        }

        function test_a_click_picks_a_double_click_opens() {
            const list = make();
            const row = findChild(list, "row:/home/Pictures/A");
            mouseClick(row);
            tryCompare(picks, "count", 1);
            compare(picks.signalArguments[0][0].id, "/home/Pictures/A");
            mouseDoubleClickSequence(row);
            compare(opens.count, 1);
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            compare(picks.count, 1);
        }

        function test_a_second_click_on_the_picked_row_renames_it() {
            const list = make({ picked: "/home/Pictures/A" });
            mouseClick(findChild(list, "row:/home/Pictures/A"));
            tryCompare(list, "renaming", "/home/Pictures/A");
            compare(picks.count, 0);
            list.draft = "  Trip  ";
            const field = findChild(findChild(list, "row:/home/Pictures/A"), "renameField");
            field.accepted();
            compare(list.renaming, "");
            compare(renames.count, 1);
            compare(renames.signalArguments[0][1], "Trip");

            // Spaces only, or the same name, call nothing; Escape leaves without a call.
            for (const draft of ["   ", "A"]) {
                list.beginRenaming(list.items[0]);
                list.draft = draft;
                list.commitRename(list.items[0]);
            }
            list.beginRenaming(list.items[0]);
            list.cancelRename();
            compare(renames.count, 1);
            // The vault in use is never renamed: a click on it picks it.
            list.picked = "/home/Pictures/V";
            mouseClick(findChild(list, "row:/home/Pictures/V"));
            tryCompare(picks, "count", 1);
            compare(list.renaming, "");
        }

        function test_a_rename_request_waits_for_its_row() {
            const list = make({ renameRequest: "/home/Pictures/New Folder" });
            compare(list.renaming, "");
            list.items = list.items.concat([{ id: "/home/Pictures/New Folder", name: "New Folder", symbol: "folder",
                                              mark: "", openable: false, choosable: true }]);
            compare(list.renaming, "/home/Pictures/New Folder");
            compare(list.draft, "New Folder");
            // The field opens with the focus and its name selected: what is typed replaces it.
            const field = () => list.Window.activeFocusItem;
            tryVerify(() => field() && field().objectName === "renameField");
            compare(field().selectedText, "New Folder");
            keyClick(Qt.Key_T);
            keyClick(Qt.Key_Return);
            compare(renames.count, 1);
            compare(renames.signalArguments[0][1], "t");
        }

        // A listing while the user types resets the view to its first rows: the renamed row far
        // down a long list is shown again and its field takes the focus back, the draft kept.
        function test_a_listing_while_typing_keeps_the_draft_of_a_row_far_down() {
            const many = [];
            for (let i = 0; i < 80; ++i)
                many.push({ id: "/home/Pictures/F" + i, name: "F" + i, symbol: "folder", mark: "", openable: true,
                            choosable: true });
            const made = { id: "/home/Pictures/New Folder", name: "New Folder", symbol: "folder", mark: "",
                           openable: false, choosable: true };
            const list = make({ items: many, renameRequest: made.id });
            list.items = many.concat([made]);
            compare(list.renaming, made.id);
            const field = () => list.Window.activeFocusItem;
            tryVerify(() => field() && field().objectName === "renameField");
            keyClick(Qt.Key_W);
            keyClick(Qt.Key_E);
            keyClick(Qt.Key_D);
            compare(list.draft, "wed");
            list.items = many.concat([Object.assign({}, made)]);
            tryVerify(() => field() && field().objectName === "renameField");
            compare(list.renaming, made.id);
            compare(list.draft, "wed");
            compare(renames.count, 0);
            // Typing goes on in the same field.
            keyClick(Qt.Key_S);
            keyClick(Qt.Key_Return);
            compare(renames.count, 1);
            compare(renames.signalArguments[0][1], "weds");
        }

        // Once a requested renaming begins the list asks the host to drop the request; the host
        // does (as LocalFolderList does), and a later listing of the same rows leaves the field shut.
        function test_a_rename_request_is_dropped_once_renaming_begins() {
            const list = make({ renameRequest: "/home/Pictures/New Folder" });
            const taken = createTemporaryObject(signalSpy, root, { target: list, signalName: "renameTaken" });
            list.renameTaken.connect(() => list.renameRequest = "");
            const made = { id: "/home/Pictures/New Folder", name: "New Folder", symbol: "folder", mark: "",
                           openable: false, choosable: true };
            list.items = list.items.concat([made]);
            compare(list.renaming, made.id);
            compare(taken.count, 1);
            compare(list.renameRequest, "");
            list.cancelRename();
            list.items = list.items.slice();
            compare(list.renaming, "");
            compare(taken.count, 1);
        }

        // A request waits while its row may not be renamed: while the host lists, or for a row
        // withheld from renaming; it opens once the row may be.
        function test_a_rename_request_waits_until_its_row_may_be_renamed_data() {
            return [
                { tag: "while loading", loading: true, renamable: true },
                { tag: "a row withheld from renaming", loading: false, renamable: false },
            ];
        }

        function test_a_rename_request_waits_until_its_row_may_be_renamed(data) {
            const list = make({ renameRequest: "/home/Pictures/New Folder", loading: data.loading });
            const made = { id: "/home/Pictures/New Folder", name: "New Folder", symbol: "folder", mark: "",
                           openable: false, choosable: true, renamable: data.renamable };
            list.items = list.items.concat([made]);
            compare(list.renaming, "");
            if (data.loading)
                list.loading = false;
            else
                list.items = list.items.slice(0, 3).concat([Object.assign({}, made, { renamable: true })]);
            compare(list.renaming, made.id);
        }

        // While the host lists, New Folder is off and no row is renamed: not by a second click on
        // the picked row (it picks), not by the context menu.
        function test_while_loading_new_folder_and_renaming_are_off() {
            const list = make({ picked: "/home/Pictures/A", loading: true });
            const newFolder = findChild(list, "newFolder");
            verify(!newFolder.enabled);
            const spy = createTemporaryObject(signalSpy, root, { target: list, signalName: "newFolder" });
            mouseClick(newFolder);
            compare(spy.count, 0);
            verify(!list.canRename(list.items[0]));
            const row = findChild(list, "row:/home/Pictures/A");
            mouseClick(row);
            tryCompare(picks, "count", 1);
            compare(list.renaming, "");
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton);
            wait(50);
            compare(list.renaming, "");
            verify(!findChild(row, "renameField").visible);

            list.loading = false;
            verify(newFolder.enabled);
            mouseClick(newFolder);
            compare(spy.count, 1);
            verify(list.canRename(list.items[0]));
        }

        // A row that cannot be chosen says why; a long reason is cut in its middle (the path it
        // ends with), and the whole text shows when the pointer rests on it.
        function test_a_long_reason_is_cut_in_the_middle_and_shown_whole_on_hover() {
            const note = "The vault manifest cannot be decoded: Expected a value. It is left unchanged at "
                + "/home/Pictures/Refused/with/a/long/path/.brimstow/manifest.json.";
            const list = make({ items: [{ id: "/home/Pictures/R", name: "R", symbol: "folder", mark: "",
                                          openable: false, choosable: false, note: note }] });
            const label = findChild(findChild(list, "row:/home/Pictures/R"), "note");
            verify(label.visible);
            compare(label.text, note);
            compare(label.elide, Text.ElideMiddle);
            verify(label.truncated, "the reason fits in the row: the case tests nothing");
            const tip = findChild(label, "noteTip");
            verify(!tip.visible);
            mouseMove(label, label.width / 2, label.height / 2);
            tryCompare(tip, "visible", true);
            compare(tip.text, note);
        }

        // The vault in use and a folder that merely holds a vault are drawn with symbols apart.
        function test_the_vault_in_use_is_marked_apart_from_another_vault() {
            const list = make({ items: [
                { id: "/home/Pictures/V", name: "V", symbol: "folder", mark: "vaultCurrent", openable: false,
                  choosable: true },
                { id: "/home/Pictures/W", name: "W", symbol: "folder", mark: "vault", openable: false, choosable: true }
            ] });
            const inUse = findChild(findChild(list, "row:/home/Pictures/V"), "markSymbol");
            const other = findChild(findChild(list, "row:/home/Pictures/W"), "markSymbol");
            verify(inUse.visible && other.visible);
            verify(inUse.file(inUse.name) !== other.file(other.name), inUse.file(inUse.name));
        }

        function test_names_show_as_they_are() {
            const name = "<b>Trip</b> & Co";
            const list = make({ items: [{ id: "/home/Pictures/" + name, name: name, symbol: "folder", mark: "",
                                          openable: false, choosable: true }] });
            const label = findChild(findChild(list, "row:/home/Pictures/" + name), "name");
            const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", root);
            metrics.font = label.font;
            metrics.text = name;
            // Markup in a folder's name is part of the name, not a style.
            fuzzyCompare(label.contentWidth, metrics.advanceWidth, 2);
        }

        // The share wizard names its shown row with the empty id, which is also what `renaming`
        // holds while no renaming is under way.
        function test_a_shown_row_with_the_empty_id_shows_its_name_not_a_rename_field() {
            const list = make({ shown: { id: "", name: "Photos", symbol: "folder.fill", mark: "", openable: true,
                                         choosable: true } });
            const row = findChild(list, "row:");
            verify(row !== null);
            compare(row.editing, false);
            compare(findChild(row, "name").visible, true);
            compare(findChild(row, "name").text, "Photos");
            compare(findChild(row, "renameField").visible, false);
        }

        function test_the_back_control_goes_one_crumb_up() {
            const list = make();
            mouseClick(findChild(findChild(list, "row:/home/Pictures"), "back"));
            compare(ups.count, 1);
            compare(ups.signalArguments[0][0], 1);
            mouseClick(findChild(list, "crumb0"));
            compare(ups.signalArguments[1][0], 0);
        }

        // A walk changes the crumbs, and the dialog's closing can resize the list before it is laid
        // out again: the crumbs deleted by then must be out of the crumb bar.
        function test_a_resize_right_after_the_crumbs_change_keeps_the_crumbs_shown() {
            for (const crumbs of [["vm"], ["vm", "home", "Pictures", "Vault"], []]) {
                const list = make();
                list.crumbs = crumbs;
                // Runs the deletion of the crumbs that went, before any polish of the crumb bar.
                wait(0);
                list.anchors.fill = undefined;
                list.height -= 10;
                for (let index = 0; index < 5; ++index)
                    compare(findChild(list, "crumb" + index) !== null, index < crumbs.length, crumbs + " " + index);
            }
        }
    }
}
