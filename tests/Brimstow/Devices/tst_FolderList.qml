import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Brimstow.Devices

// The folder list as a host sees it: the main button's target, the footer, picking and opening
// rows, renaming in place (a second click on the picked row, Return, Escape, a rename request),
// and the shown row's Back control.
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
