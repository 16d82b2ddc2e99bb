import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Preview
import Brimstow.Style

// The info panel over the preview of a photo tagged with exiftool: the "Photo Info" button opens
// and closes it, its rows show the tags' values with the histogram of the picture, new shots in the
// library redraw the rows but not what the file's reading gave, and a click on a value copies it.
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

    Component {
        id: spyMaker
        SignalSpy {}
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
            verify(!findChild(panel, "location").visible, "no position, no location map");
            waitForRendering(preview);
            world.screenshot(preview, "preview-info-panel");

            // The first value cell is the focal length's.
            const focalLength = findChild(panel, "value");
            verify(focalLength);
            mouseClick(focalLength);
            compare(world.clipboardText(), "16 mm (24 mm)");

            // New shots in the library rebuild the grid, whose capture rows come from the shots,
            // and leave what the file's reading gave, the histogram with it.
            const content = createTemporaryObject(spyMaker, root, { target: panel.info, signalName: "contentChanged" });
            const read = createTemporaryObject(spyMaker, root, { target: panel.info, signalName: "readChanged" });
            world.addShots("2021-03-04", 2);
            tryVerify(() => content.count > 0);
            compare(read.count, 0);

            mouseClick(child(preview, "photoInfo"));
            tryVerify(() => !panel.visible);
        }

        // A photo with a position ends the panel with its location: the map and the place's line,
        // the coordinates until the name is known, and the altitude with them.
        function test_a_located_photo_ends_the_panel_with_its_map() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const preview = createTemporaryObject(previewMaker, root, { model: model, tiles: world.tileSource() });
            const a = world.pictureOfA(300, 200);
            const file = world.inVaultFolder("A.JPG", 300, 200);
            verify(world.writeTaggedPhoto(file, ["-Make=Sony", "-Model=ILCE-7M4", "-GPSLatitude=35.6895",
                                                 "-GPSLatitudeRef=N", "-GPSLongitude=139.6917",
                                                 "-GPSLongitudeRef=E", "-GPSAltitude=40.4", "-GPSAltitudeRef=0"]));
            world.preview(a);
            tryVerify(() => preview.visible);
            const panel = child(preview, "infoPanel");
            mouseClick(child(preview, "photoInfo"));
            tryVerify(() => panel.info.loads > 0);
            const location = child(panel, "location");
            verify(location.visible);
            fuzzyCompare(panel.info.location.latitude, 35.6895, 1e-4);
            fuzzyCompare(panel.info.location.longitude, 139.6917, 1e-4);
            const line = child(location, "placeText");
            tryVerify(() => /^Tokyo, .*Japan$/.test(line.text), 20000, line.text);
            const map = child(location, "locationMap");
            verify(map.width > 200, "as wide as the panel allows: " + map.width);
            tryVerify(() => map.shownTiles > 0 && map.shownTiles === map.tilesInView);
            // The block is the panel's last: nothing under it.
            const stackBottom = panel.mapToItem(null, 0, panel.height).y;
            const locationBottom = location.mapToItem(null, 0, location.height).y;
            verify(stackBottom - locationBottom <= 17, "the map ends the panel");
            // The controls faded while the name was looked up: the pointer brings them back.
            mouseMove(preview, 400, 300);
            tryVerify(() => !preview.idle);
            wait(300);
            waitForRendering(preview);
            world.screenshot(preview, "preview-info-location");

            // The panel stays open while the preview steps to the next photo, taken in Sydney: the
            // small map centres on it and names it.
            for (const key of ["B", "C"]) {
                verify(world.writeTaggedPhoto(world.inVaultFolder(key + ".JPG", 300, 200),
                                              ["-GPSLatitude=33.8688", "-GPSLatitudeRef=S", "-GPSLongitude=151.2093",
                                               "-GPSLongitudeRef=E"]));
            }
            map.panBy(Qt.point(60, 20)); // the user moved the map meanwhile
            preview.forceActiveFocus();
            keyClick(preview.view.hasNext ? Qt.Key_Right : Qt.Key_Left);
            tryVerify(() => panel.info.location !== undefined && Math.abs(panel.info.location.latitude + 33.8688) < 1e-4,
                      10000);
            const sydney = child(panel, "location");
            const sydneyMap = child(sydney, "locationMap");
            tryVerify(() => Math.abs(sydneyMap.latitude + 33.8688) < 1e-4 && Math.abs(sydneyMap.longitude - 151.2093) < 1e-4,
                      2000, sydneyMap.latitude + ", " + sydneyMap.longitude);
            tryVerify(() => /^Sydney, New South Wales/.test(child(sydney, "placeText").text), 10000,
                      child(sydney, "placeText").text);
        }
    }
}
