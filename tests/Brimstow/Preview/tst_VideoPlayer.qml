import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Preview
import Brimstow.Style

// The player of the preview's video: a clip plays through the video loader, the play button
// pauses and plays it, the scrubber seeks, a video shot of the vault plays in the preview, a
// single click on the picture reports once after the double-click interval, a double click never
// does, a press elsewhere in the window cancels a waiting click and a click on the control bar
// never reaches the picture. Under Xvfb the player is also written as a screenshot.
Item {
    id: root

    width: 900
    height: 600

    // The preview's black behind the player.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: viewMaker
        PreviewViewModel {}
    }

    Component {
        id: previewMaker
        PreviewView { anchors.fill: parent }
    }

    Component {
        id: playerMaker
        VideoPlayerView { anchors.fill: parent }
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    TestCase {
        name: "VideoPlayer"
        when: windowShown

        function child(item, name) {
            const found = findChild(item, name);
            verify(found, name);
            return found;
        }

        function test_a_clip_plays_pauses_and_seeks() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const view = createTemporaryObject(viewMaker, root, { model: model });
            const player = createTemporaryObject(playerMaker, root, { playback: view.video });
            const clip = world.reachVault() + "/clip.mp4";
            verify(world.writeClip(clip, 3));
            verify(!view.video.active);
            verify(world.play(view.video, clip));
            verify(view.video.active);
            tryVerify(() => view.video.position > 1000, 20000);
            verify(view.video.playing);
            tryVerify(() => Math.abs(view.video.duration - 3000) < 200);
            compare(child(player, "duration").text, "0:03");
            waitForRendering(player);
            world.screenshot(player, "preview-video-player");

            mouseClick(child(player, "playPause"));
            tryVerify(() => !view.video.playing);
            const scrubber = child(player, "scrubber");
            mouseClick(scrubber, scrubber.width * 0.1, scrubber.height / 2);
            tryVerify(() => view.video.position < 700);
            mouseClick(child(player, "playPause"));
            tryVerify(() => view.video.playing);
            compare(view.video.failure, "");
        }

        // A file that is no video stops the player, which says so in plain words; the reason
        // stays the model's (and the log's).
        function test_a_file_that_is_no_video_cannot_be_played() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const view = createTemporaryObject(viewMaker, root, { model: model });
            const player = createTemporaryObject(playerMaker, root, { playback: view.video });
            const clip = world.reachVault() + "/broken.mp4";
            verify(world.writeText(clip, "not a video"));
            const failure = child(player, "failure");
            verify(!failure.visible);
            verify(world.play(view.video, clip));
            tryVerify(() => view.video.failure !== "", 20000);
            verify(failure.visible);
            compare(failure.text, "The video cannot be played.");
        }

        // A video shot whose file is in the vault plays from it in the preview, the player in place of
        // the placeholder; closing the preview lets the video go.
        function test_the_preview_plays_a_video_from_the_vault() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("tiles");
            verify(world.writeClip(world.reachVault() + "/video.MP4", 3));
            const preview = createTemporaryObject(previewMaker, root, { model: model });
            world.preview(world.shotId("video"));
            tryVerify(() => preview.visible);
            verify(preview.view.isVideo);
            tryVerify(() => preview.view.video.active);
            tryVerify(() => preview.view.video.position > 1000, 20000);
            verify(child(preview, "videoPlayer").visible);
            verify(!child(preview, "placeholder").visible);
            compare(preview.view.video.failure, "");
            preview.view.close();
            tryVerify(() => !preview.view.video.active);
        }

        function test_a_single_click_reports_once_and_a_double_click_never() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const view = createTemporaryObject(viewMaker, root, { model: model });
            const player = createTemporaryObject(playerMaker, root, { playback: view.video });
            const clicks = createTemporaryObject(spyMaker, root, { target: player, signalName: "clicked" });
            const picture = child(player, "picture");
            mouseClick(picture, 100, 100);
            compare(clicks.count, 0);
            tryCompare(clicks, "count", 1);
            wait(Qt.styleHints.mouseDoubleClickInterval + 100);
            mouseDoubleClickSequence(picture, 100, 100);
            wait(Qt.styleHints.mouseDoubleClickInterval + 200);
            compare(clicks.count, 1);
            // A single click after a double click reports again.
            mouseClick(picture, 100, 100);
            tryCompare(clicks, "count", 2);
            wait(Qt.styleHints.mouseDoubleClickInterval + 100);
            compare(clicks.count, 2);
        }

        // A click on the picture followed within the double-click interval by a press elsewhere in
        // the window (a control, the window beside the player) reports nothing; so does a click
        // whose player is hidden before the interval ends.
        function test_a_press_elsewhere_cancels_a_waiting_click_data() {
            return [
                { tag: "play button", then: "playPause" },
                { tag: "beside the player", then: "beside" },
                { tag: "player hidden", then: "hide" },
            ];
        }

        function test_a_press_elsewhere_cancels_a_waiting_click(data) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const view = createTemporaryObject(viewMaker, root, { model: model });
            const player = createTemporaryObject(playerMaker, root, { playback: view.video });
            player.anchors.fill = undefined;
            player.width = root.width - 200;
            player.height = root.height;
            const clicks = createTemporaryObject(spyMaker, root, { target: player, signalName: "clicked" });
            waitForRendering(player);
            mouseClick(child(player, "picture"), 100, 100);
            if (data.then === "playPause")
                mouseClick(child(player, "playPause"));
            else if (data.then === "beside")
                mouseClick(root, root.width - 100, 100);
            else
                player.visible = false;
            wait(Qt.styleHints.mouseDoubleClickInterval + 200);
            compare(clicks.count, 0);
        }

        // Clicks on the control bar, on its buttons, its times or between them, work the controls
        // only and never reach the picture beneath.
        function test_clicks_on_the_controls_do_not_reach_the_picture_data() {
            return [
                { tag: "play button", target: "playPause", x: 0.5 },
                { tag: "elapsed time", target: "elapsed", x: 0.5 },
                { tag: "duration", target: "duration", x: 0.5 },
                { tag: "left padding", target: "controls", x: 0.005 },
                { tag: "right padding", target: "controls", x: 0.99 },
            ];
        }

        function test_clicks_on_the_controls_do_not_reach_the_picture(data) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const view = createTemporaryObject(viewMaker, root, { model: model });
            const player = createTemporaryObject(playerMaker, root, { playback: view.video });
            const clicks = createTemporaryObject(spyMaker, root, { target: player, signalName: "clicked" });
            const target = child(player, data.target);
            // The bar's row lays out its items when the window is next drawn.
            waitForRendering(player);
            mouseClick(target, target.width * data.x, target.height / 2);
            wait(Qt.styleHints.mouseDoubleClickInterval + 200);
            compare(clicks.count, 0);
        }
    }
}
