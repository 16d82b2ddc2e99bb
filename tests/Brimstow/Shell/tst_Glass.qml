import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Brimstow.Style

Rectangle {
    id: root

    width: 320
    height: 240
    color: "#808080"

    Component {
        id: glassOnGray

        Glass {
            x: 60
            y: 60
            width: 120
            height: 40
            color: Qt.rgba(1, 1, 1, 0.2)
            hoveredColor: Qt.rgba(1, 1, 1, 0.4)
            pressedColor: Qt.rgba(1, 1, 1, 0.6)
            highlightColor: "transparent"
            shadowColor: Qt.rgba(0, 0, 0, 0.5)
            shadowRadius: 6
            shadowOffsetY: 4
        }
    }

    Component {
        id: buttonOnGlass

        Button {
            id: button

            x: 60
            y: 60
            width: 120
            height: 40
            text: "Show"
            background: Glass {
                interactive: true
                pressed: button.pressed
                color: Qt.rgba(1, 1, 1, 0.2)
                hoveredColor: Qt.rgba(1, 1, 1, 0.4)
                pressedColor: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }

    // An item that takes clicks itself, with the glass inside it.
    Component {
        id: glassInMouseArea

        MouseArea {
            readonly property Item background: glass

            x: 60
            y: 60
            width: 120
            height: 40
            hoverEnabled: true

            Glass {
                id: glass

                anchors.fill: parent
                interactive: true
                color: Qt.rgba(1, 1, 1, 0.2)
                hoveredColor: Qt.rgba(1, 1, 1, 0.4)
                pressedColor: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }

    SignalSpy {
        id: clicks
        signalName: "clicked"
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    TestCase {
        name: "Glass"
        when: windowShown

        function init() {
            // Every case starts with the pointer away from the glass.
            mouseMove(root, 5, 5);
            clicks.clear();
        }

        function sameColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected);
        }

        // The red channel of the window's picture at a point of root.
        function redAt(x, y) {
            return grabImage(root).red(x, y);
        }

        function test_pointer_data() {
            return [
                { tag: "interactive", interactive: true },
                { tag: "not interactive", interactive: false },
            ];
        }

        function test_pointer(data) {
            const glass = createTemporaryObject(glassOnGray, root, { interactive: data.interactive });
            sameColor(glass.fillColor, glass.color, "at rest");

            mouseMove(glass, 60, 20);
            sameColor(glass.fillColor, data.interactive ? glass.hoveredColor : glass.color, "hovered");
            mousePress(glass, 60, 20);
            sameColor(glass.fillColor, data.interactive ? glass.pressedColor : glass.color, "pressed");
            mouseRelease(glass, 60, 20);
            sameColor(glass.fillColor, data.interactive ? glass.hoveredColor : glass.color, "released");
            mouseMove(root, 5, 5);
            sameColor(glass.fillColor, glass.color, "left");
        }

        function test_tints_follow_their_colors() {
            const glass = createTemporaryObject(glassOnGray, root, { interactive: true });
            mouseMove(glass, 60, 20);
            glass.hoveredColor = "#40ff0000";
            sameColor(glass.fillColor, "#40ff0000", "hovered after the hover tint changed");
            glass.interactive = false;
            sameColor(glass.fillColor, glass.color, "no longer interactive");
        }

        // Glass in a control or in an item that takes clicks tints with the pointer but leaves
        // the clicks to them; a disabled control's glass does not react.
        function test_under_a_control_data() {
            return [
                { tag: "button", component: buttonOnGlass, enabled: true },
                { tag: "disabled button", component: buttonOnGlass, enabled: false },
                { tag: "mouse area", component: glassInMouseArea, enabled: true },
            ];
        }

        function test_under_a_control(data) {
            const button = createTemporaryObject(data.component, root, { enabled: data.enabled });
            const glass = button.background;
            clicks.target = button;

            mouseMove(button, 60, 20);
            sameColor(glass.fillColor, data.enabled ? glass.hoveredColor : glass.color, "hovered");
            mousePress(button, 60, 20);
            sameColor(glass.fillColor, data.enabled ? glass.pressedColor : glass.color, "pressed");
            mouseRelease(button, 60, 20);
            compare(clicks.count, data.enabled ? 1 : 0);
            sameColor(glass.fillColor, data.enabled ? glass.hoveredColor : glass.color, "released");
        }

        function findAll(item, name) {
            const found = [];
            const walk = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i];
                    if (child.objectName === name)
                        found.push(child);
                    walk(child);
                }
            };
            walk(item);
            return found;
        }

        // Wide glass follows a new width without painting its shadow again, until it outgrows the
        // canvases; the shadow runs on unbroken across the middle, where its halves meet. Narrow
        // glass is painted whole, its shadow outside it too.
        function test_shadow_follows_the_width() {
            const glass = createTemporaryObject(glassOnGray, root);
            tryVerify(() => redAt(120, 104) < 0x70, 1000, "shadow below the glass");
            const canvases = findAll(glass, "shadowCanvas").filter(canvas => canvas.visible);
            compare(canvases.length, 2);
            const paints = canvases.map(canvas => createTemporaryObject(spyMaker, root,
                                                                        { target: canvas, signalName: "painted" }));
            glass.width = 160;
            tryVerify(() => redAt(210, 104) < 0x70, 1000, "shadow below the wider glass");
            compare(redAt(232, 104), 0x80);
            compare(paints.map(spy => spy.count), [0, 0]);
            fuzzyCompare(redAt(139, 104), redAt(141, 104), 2);
            fuzzyCompare(redAt(100, 104), redAt(180, 104), 2);

            glass.width = 400;
            tryVerify(() => redAt(300, 104) < 0x70, 1000, "shadow below the glass grown past its canvases");
            verify(paints.every(spy => spy.count > 0));

            glass.width = 30;
            glass.radius = 15;
            compare(findAll(glass, "shadowCanvas").filter(canvas => canvas.visible).length, 1);
            tryVerify(() => redAt(75, 104) < 0x70, 1000, "shadow below the narrow glass");
            compare(redAt(75, 80), Math.round(0x80 + 0.2 * (0xff - 0x80)));
        }

        // The shadow darkens what lies around the glass, never what shows through it, and it
        // follows the glass and its own settings.
        function test_shadow_lies_outside() {
            const glass = createTemporaryObject(glassOnGray, root);
            const inside = Math.round(0x80 + 0.2 * (0xff - 0x80));
            tryVerify(() => redAt(120, 104) < 0x70, 1000, "shadow below the glass");
            fuzzyCompare(redAt(120, 80), inside, 2);
            fuzzyCompare(redAt(120, 98), inside, 2);
            compare(redAt(120, 150), 0x80);

            glass.height = 80;
            tryVerify(() => redAt(120, 144) < 0x70, 1000, "shadow below the taller glass");
            fuzzyCompare(redAt(120, 104), inside, 2);

            glass.shadowColor = Qt.rgba(1, 1, 1, 0.5);
            tryVerify(() => redAt(120, 144) > 0x90, 1000, "light shadow");
            fuzzyCompare(redAt(120, 104), inside, 2);

            glass.shadowColor = "transparent";
            tryVerify(() => redAt(120, 144) === 0x80, 1000, "shadow gone");
        }
    }
}
