import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The camera mirror card over a camera feature on test parts: both forms in every camera state, the strip's
// and the controls' actions, the shared flags, and that the live picture exists only while live.
Item {
    id: root

    width: 320
    height: 300

    property var calls: []
    // The camera feature of the card made last.
    property CameraFeatureFixture fixture: null

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Component {
        id: cameraComponent
        CameraCard {
            width: 232
            height: 113
            accent: "#bf5af2"
        }
    }

    TestCase {
        name: "CameraCard"
        when: windowShown

        function camera(state) {
            return {
                "no camera": deviceFixtures.camera({}),
                "blocked": deviceFixtures.camera({ available: true }),
                "ready": deviceFixtures.camera({ available: true, authorized: true }),
                "in use": deviceFixtures.camera({ available: true, authorized: true, inUse: true }),
            }[state]
        }
        function makeCard(state, flags) {
            root.fixture = CameraFixtures.make({ camera: camera(state) })
            root.calls = []
            root.fixture.called.connect(text => root.calls.push(text))
            const properties = { camera: root.fixture.feature }
            for (const key in flags)
                properties[key] = flags[key]
            const card = createTemporaryObject(cameraComponent, root, properties)
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function child(card, name) {
            const found = findChild(card, name)
            verify(found, name)
            return found
        }
        function pictureText(card, form) {
            const area = child(card, form === "expanded" ? "cameraExpandedPicture" : "cameraCollapsedPicture")
            const label = findChild(area, "cameraPictureLabel")
            return label.visible ? findChild(area, "cameraPictureText").text : ""
        }

        function test_states_data() {
            // A live preview needs a camera this computer may not have; the live rows check
            // the card's decisions, not the picture.
            return [
                { tag: "no camera", state: "no camera", preview: false, badge: "NO CAMERA", ready: false, picture: "No camera", control: "none" },
                { tag: "blocked, preview wanted", state: "blocked", preview: true, badge: "BLOCKED", ready: false, picture: "Allow camera access", control: "allow" },
                { tag: "ready", state: "ready", preview: false, badge: "READY", ready: true, picture: "", control: "start" },
                { tag: "live", state: "ready", preview: true, badge: "LIVE", ready: true, picture: "", control: "stop" },
                { tag: "in use counts as ready", state: "in use", preview: false, badge: "READY", ready: true, picture: "", control: "start" },
            ]
        }
        function test_states(data) {
            for (const expanded of [false, true]) {
                const card = makeCard(data.state, { preview: data.preview, expanded: expanded })
                const form = expanded ? "expanded" : "collapsed"
                verify(child(card, "cameraCollapsed").visible === !expanded)
                verify(child(card, "cameraExpanded").visible === expanded)
                const badge = child(card, expanded ? "cameraExpandedBadge" : "cameraBadge")
                compare(findChild(badge, "cameraStatusText").text, data.badge, form)
                compare(badge.tint, Appearance.systemColor(data.ready ? "green" : "orange", true), form)
                compare(pictureText(card, form), data.picture, form)
                const viewfinder = findChild(child(card, expanded ? "cameraExpandedPicture" : "cameraCollapsedPicture"), "cameraViewfinder")
                compare(viewfinder.visible, !expanded && data.picture === "" && data.badge === "READY", form + " viewfinder")
                if (expanded) {
                    const control = child(card, "cameraControl")
                    const allow = child(card, "cameraAllowAccess")
                    compare(control.visible, data.control === "start" || data.control === "stop")
                    compare(allow.visible, data.control === "allow")
                    if (control.visible)
                        compare(findChild(control, "cameraControlSymbol").name, data.control === "stop" ? "video.slash.fill" : "camera.viewfinder")
                }
                card.destroy()
            }
        }

        function test_stripActions_data() {
            return [
                { tag: "no camera only pulses", state: "no camera", calls: [], preview: false, expanded: false },
                { tag: "blocked asks for access", state: "blocked", calls: ["requestCameraAccess"], preview: false, expanded: false },
                { tag: "ready starts the mirror", state: "ready", calls: [], preview: true, expanded: true },
            ]
        }
        function test_stripActions(data) {
            const card = makeCard(data.state, {})
            const strip = child(card, "cameraStrip")
            mouseClick(strip)
            verify(strip.pulsing)
            compare(root.calls, data.calls)
            compare(card.preview, data.preview)
            compare(card.expanded, data.expanded)
        }

        function test_liveCollapsedClickExpandsAgain() {
            const card = makeCard("ready", { preview: true })
            mouseClick(child(card, "cameraStrip"))
            verify(card.preview)
            verify(card.expanded)
        }

        function test_controls() {
            // Stop collapses and ends the preview.
            let card = makeCard("ready", { preview: true, expanded: true })
            mouseClick(child(card, "cameraControl"))
            verify(!card.preview)
            verify(!card.expanded)
            // Launched from elsewhere: expanded without the preview; start turns it on.
            card = makeCard("ready", { expanded: true })
            compare(findChild(child(card, "cameraExpandedBadge"), "cameraStatusText").text, "READY")
            mouseClick(child(card, "cameraControl"))
            verify(card.preview)
            verify(card.expanded)
            // Blocked: the button asks for access and changes nothing else.
            card = makeCard("blocked", { expanded: true, preview: true })
            mouseClick(child(card, "cameraAllowAccess"))
            compare(root.calls, ["requestCameraAccess"])
            verify(card.expanded)
        }

        function test_livePictureOnlyWhileLive() {
            const card = makeCard("ready", { preview: true })
            const loader = findChild(child(card, "cameraCollapsedPicture"), "cameraPreviewLoader")
            verify(loader.active)
            // The expanded form's picture takes over; the collapsed one lets its camera go.
            card.expanded = true
            verify(!loader.active)
            verify(findChild(child(card, "cameraExpandedPicture"), "cameraPreviewLoader").active)
            // Stopped: no preview anywhere.
            card.preview = false
            verify(!findChild(child(card, "cameraExpandedPicture"), "cameraPreviewLoader").active)
            // A camera that goes away ends the live picture; the wish stays for its return.
            card.preview = true
            root.fixture.assign("camera", camera("no camera"))
            verify(!findChild(child(card, "cameraExpandedPicture"), "cameraPreviewLoader").active)
            verify(card.preview)
            root.fixture.assign("camera", camera("ready"))
            verify(findChild(child(card, "cameraExpandedPicture"), "cameraPreviewLoader").active)
        }

        // While the deck changes the card's form both forms are drawn in its frame, the one
        // leaving fading out as the other fades in; only the form it turns into runs the camera.
        function test_oneCameraWhileChangingForm_data() {
            return [
                { tag: "turning into the expanded form", expanded: true },
                { tag: "turning into the collapsed form", expanded: false },
            ]
        }
        function test_oneCameraWhileChangingForm(data) {
            const card = makeCard("ready", { preview: true, expanded: data.expanded, expansion: 0.4 })
            const collapsed = child(card, "cameraCollapsed")
            const expanded = child(card, "cameraExpanded")
            verify(collapsed.visible && expanded.visible)
            fuzzyCompare(collapsed.opacity, 0.6, 0.001)
            fuzzyCompare(expanded.opacity, 0.4, 0.001)
            compare(findChild(child(card, "cameraCollapsedPicture"), "cameraPreviewLoader").active, !data.expanded)
            compare(findChild(child(card, "cameraExpandedPicture"), "cameraPreviewLoader").active, data.expanded)
            // A spring passing its end draws the end's form alone.
            card.expansion = 1.02
            verify(!collapsed.visible)
            compare(expanded.opacity, 1)
        }

        function test_hoverBrightensTheCollapsedCard() {
            const card = makeCard("ready", {})
            const surface = child(card, "cameraSurface")
            const outline = child(card, "cameraOutline")
            mouseMove(root, 300, 290)
            fuzzyCompare(surface.color.a, 0.045, 0.005)
            const form = child(card, "cameraCollapsed")
            mouseMove(card, card.width / 2, 8)
            tryVerify(() => form.hoverAmount === 1, 1000)
            fuzzyCompare(surface.color.a, 0.07, 0.005)
            fuzzyCompare(outline.border.color.a, 0.32, 0.005)
            mouseMove(root, 300, 290)
            tryVerify(() => form.hoverAmount === 0, 1000)
            fuzzyCompare(surface.color.a, 0.045, 0.005)
            fuzzyCompare(outline.border.color.a, 0.13, 0.005)
        }

        function test_screenshots_data() {
            return [
                { tag: "no camera, collapsed", state: "no camera", flags: {}, width: 113, height: 113, file: "camera-no-camera" },
                { tag: "blocked, collapsed", state: "blocked", flags: {}, width: 232, height: 113, file: "camera-blocked" },
                { tag: "ready, collapsed", state: "ready", flags: {}, width: 232, height: 113, file: "camera-ready" },
                { tag: "blocked, expanded", state: "blocked", flags: { expanded: true, preview: true }, width: 300, height: 232, file: "camera-blocked-expanded" },
                { tag: "ready, expanded", state: "ready", flags: { expanded: true }, width: 300, height: 232, file: "camera-ready-expanded" },
            ]
        }
        function test_screenshots(data) {
            const card = makeCard(data.state, data.flags)
            card.width = data.width
            card.height = data.height
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(card)
            compare(image.width, data.width)
            compare(image.height, data.height)
            let lit = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (Math.max(c.r, c.g, c.b) > 0.6)
                        ++lit
                }
            }
            verify(lit > 30, "lit pixels " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }
}
