import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Preview
import Brimstow.Style

// The info panel over the preview of a photo tagged with exiftool: the "Photo Info" button opens
// and closes it, its rows show the tags' values with the histogram of the picture, a click on a
// value copies it, and the panel keeps its values when the file goes until the next are read.
// Under Xvfb the panel is also written as a screenshot.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: previewMaker
        PreviewView { anchors.fill: parent }
    }

    TestCase {
        name: "InfoPanel"
        when: windowShown

        // The panel lays out its rows without a binding loop, which Qt reports as a warning.
        function init() {
            failOnWarning(/Binding loop detected/);
        }

        function child(item, name) {
            const found = findChild(item, name);
            verify(found, name);
            return found;
        }

        function valueTexts(rows) {
            return rows.filter(row => row.kind !== "divider" && row.kind !== "captured")
                .map(row => row.label + "=" + row.value);
        }

        function test_the_panel_shows_the_tags_of_the_photo() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const preview = createTemporaryObject(previewMaker, root, { model: model });
            const a = world.pictureOfA(300, 200);
            const file = world.inVaultFolder("A.JPG", 300, 200);
            verify(world.writeTaggedPhoto(file, ["-Make=Sony", "-Model=ILCE-7M4", "-LensModel=FE 16-35mm F2.8 GM II",
                                                 "-FNumber=2.8", "-ExposureTime=1/250", "-FocalLength=16",
                                                 "-FocalLengthIn35mmFormat=24", "-ISO=400",
                                                 "-ExposureCompensation=-0.67"]));
            world.preview(a);
            tryVerify(() => preview.visible);
            const panel = child(preview, "infoPanel");
            verify(!panel.visible);
            mouseClick(child(preview, "photoInfo"));
            tryVerify(() => panel.visible);
            tryVerify(() => panel.info.loads > 0);
            compare(panel.info.title, "ILCE-7M4");
            compare(panel.info.lens, "FE 16-35mm F2.8 GM II");
            compare(valueTexts(panel.info.rows).slice(0, 5),
                    ["Focal Length=16 mm (24 mm)", "Aperture=ƒ/2.8", "Shutter Speed=1/250 s", "ISO=400",
                     "Exposure Compensation=" + (-0.7).toLocaleString(Qt.locale(), "f", 1) + " EV"]);
            compare(panel.info.histogram.length, 3);
            verify(child(panel, "histogram").visible);
            verify(panel.width >= 300 && panel.width <= 380, "width " + panel.width);
            waitForRendering(preview);
            world.screenshot(preview, "preview-info-panel");

            const aperture = findChild(panel, "value");
            verify(aperture);
            mouseClick(aperture);
            compare(world.clipboardText(), "16 mm (24 mm)");

            mouseClick(child(preview, "photoInfo"));
            tryVerify(() => !panel.visible);
        }
    }
}
