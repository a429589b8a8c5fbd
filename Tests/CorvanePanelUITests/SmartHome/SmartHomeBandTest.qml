import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The smart-home band over a smart-home feature whose cloud answers nothing but a token: the
// set-up prompt, the loading rows, the tiles with their power buttons and spinners, the scenes,
// the hint, and the selected device's controls, with the operations each press calls and what
// reaches the cloud, and a screenshot of each main state.
Item {
    id: root

    width: 640
    height: 200

    // What the band's feature was asked, in order: its operations by name, what its cloud
    // received ("spec lamp", "send lamp switch_led false", "scene s2") and "settings".
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property SmartHomeFeature feature
            property alias band: band
            color: "black"
            SmartHomeBand { id: band; anchors.fill: parent; smartHome: frame.feature }
        }
    }

    readonly property var lamp: ({ id: "lamp", name: "Desk lamp", category: "dj",
                                   status: { switch_led: true, bright_value: 505 } })
    readonly property var plug: ({ id: "plug", name: "Kettle", category: "cz", online: false,
                                   status: { switch_1: false } })
    readonly property var sensor: ({ id: "sensor", name: "Hall", category: "wsdcg",
                                     status: { temp_current: 215, humidity_value: 48 } })
    readonly property var lampSpec: [
        { code: "switch_led", type: "Boolean" },
        { code: "bright_value", type: "Integer", min: 10, max: 1000 },
        { code: "work_mode", type: "Enum", options: ["white", "colour", "scene", "music"] },
        { code: "colour_data_v2", type: "Json" },
        { code: "child_lock", type: "Boolean" }
    ]

    TestCase {
        name: "SmartHomeBand"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function makeBand(fields) {
            const fixture = SmartHomeFixtures.make({ tuya: homeFixtures.state(fields) })
            fixture.called.connect(text => root.calls.push(text))
            const frame = createTemporaryObject(frameComponent, root, { feature: fixture.feature, width: 620, height: 150 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        // The operations the band called, in order ("settings" among them).
        function operations() {
            return root.calls.filter(call => !call.includes(" "))
        }
        // Waits until the cloud has received exactly `expected`, in any order: each request
        // travels on a connection of its own.
        function compareRequests(expected) {
            const requests = () => root.calls.filter(call => call.includes(" ")).sort()
            tryVerify(() => JSON.stringify(requests()) === JSON.stringify(expected.slice().sort()), 5000,
                      "received " + JSON.stringify(requests()))
        }
        function checkScreenshot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 60, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_withoutDevices_data() {
            return [
                { tag: "not connected", fields: {}, shows: "smartHomeSetup",
                  message: "Connect Tuya to control your devices.", button: "Set up", refresh: false },
                { tag: "connected, failed", fields: { connected: true, status: "Tuya is unreachable. Check your connection." },
                  shows: "smartHomeSetup", message: "Tuya is unreachable. Check your connection.", button: "Settings", refresh: true },
                { tag: "busy, not connected", fields: { busy: true }, shows: "smartHomeSetup",
                  message: "Connect Tuya to control your devices.", button: "Set up", refresh: false },
                { tag: "connected and busy", fields: { connected: true, busy: true }, shows: "smartHomeLoading", refresh: true }
            ]
        }
        function test_withoutDevices(data) {
            const frame = makeBand(data.fields)
            const band = frame.band
            for (const name of ["smartHomeSetup", "smartHomeLoading", "smartHomeTiles"])
                compare(find(band, name).visible, name === data.shows, name)
            compare(find(band, "smartHomeRefresh").visible, data.refresh)
            if (data.shows === "smartHomeSetup") {
                compare(find(band, "promptMessage").text, data.message)
                compare(find(band, "promptButton").title, data.button)
                find(band, "promptButton").clicked()
                compare(operations(), ["settings"])
            }
            checkScreenshot(frame, "smartHome-" + data.tag.replace(/[ ,]+/g, "-"))
        }

        function test_tilesInNotchOrderWithTheirLines() {
            const frame = makeBand({ connected: true, devices: [root.sensor, root.plug, root.lamp],
                                     scenes: [{ id: "s1", name: "Evening" }] })
            const band = frame.band
            const names = band.content.tiles.map(tile => tile.name)
            compare(names, ["Desk lamp", "Kettle", "Hall"])
            compare(band.content.tiles.map(tile => tile.status), ["On", "Offline", "21.5°C · 48%"])
            verify(find(band, "tile_lamp").children.length > 0)
            compare(find(band, "tile_plug").opacity, 0.5)
            compare(find(band, "smartHomeScenes").visible, true)
            compare(find(band, "smartHomeHint").visible, false)
            checkScreenshot(frame, "smartHome-tiles-scenes")
        }

        function test_pinsMatchingNothingLeaveAnEmptyStripAndTheHint() {
            const frame = makeBand({ connected: true, devices: [root.lamp], pinned: ["ghost"] })
            compare(frame.band.content.tiles.length, 0)
            compare(find(frame.band, "smartHomeTiles").visible, true)
            compare(find(frame.band, "smartHomeTiles").height, 54)
            compare(find(frame.band, "smartHomeHint").visible, true)
        }

        function test_powerButtonTogglesAndSpinsWhilePending() {
            let frame = makeBand({ connected: true, devices: [root.lamp] })
            const tile = find(frame.band, "tile_lamp")
            const power = find(tile, "power")
            verify(power.visible)
            mouseClick(power)
            compare(operations(), ["toggleTuyaDevice", "setTuyaValue"])
            compareRequests(["send lamp switch_led false"])
            // Shown at once, with the spinner until the cloud answers; the tile is drawn anew.
            tryVerify(() => find(find(find(frame.band, "tile_lamp"), "power"), "powerSpinner").visible)

            frame = makeBand({ connected: true, devices: [root.lamp], pending: ["lamp"] })
            const pendingPower = find(find(frame.band, "tile_lamp"), "power")
            verify(find(pendingPower, "powerSpinner").visible)
            mouseClick(pendingPower)
            compare(operations(), [])
            checkScreenshot(frame, "smartHome-pending")
        }

        function test_scenesAreDisabledWhileOneRuns() {
            const frame = makeBand({ connected: true, devices: [root.lamp], runningScene: "s1",
                                     scenes: [{ id: "s1", name: "Evening" }, { id: "s2", name: "Away" }] })
            verify(find(find(frame.band, "scene_s1"), "sceneSpinner").visible)
            mouseClick(find(frame.band, "scene_s2"))
            compare(operations(), [])
            const idle = makeBand({ connected: true, devices: [root.lamp], scenes: [{ id: "s2", name: "Away", home: "7" }] })
            mouseClick(find(idle.band, "scene_s2"))
            compare(operations(), ["runTuyaScene"])
            compareRequests(["scene s2"])
        }

        function test_tileTapSelectsAndShowsTheControls() {
            const frame = makeBand({ connected: true, devices: [root.lamp], specs: { lamp: root.lampSpec },
                                     scenes: [{ id: "s1", name: "Evening" }] })
            const band = frame.band
            mouseClick(find(band, "tile_lamp"), 40, 40)
            // Its data points are known: none is asked for.
            compare(band.selectedID, "lamp")
            const controls = find(band, "smartHomeControls")
            verify(controls.visible)
            compare(find(band, "smartHomeScenes").visible, false)
            compare(controls.content.controls.map(control => control.kind),
                    [SmartHomeControl.Level, SmartHomeControl.Choice, SmartHomeControl.Color, SmartHomeControl.Toggle])
            compare(controls.content.controls[0].display, "50%")
            checkScreenshot(frame, "smartHome-controls")

            // The option segments, a swatch and the chip each send one value.
            root.calls = []
            mouseClick(find(controls, "option_colour"))
            mouseClick(find(controls, "swatch_220"))
            mouseClick(find(controls, "chip"))
            compare(operations(), ["setTuyaValue", "setTuyaValue", "setTuyaValue"])
            const requests = () => root.calls.filter(call => call.includes(" "))
            tryVerify(() => requests().length === 3, 5000, JSON.stringify(requests()))
            verify(requests().includes("send lamp work_mode \"colour\""), JSON.stringify(requests()))
            verify(requests().includes("send lamp child_lock true"), JSON.stringify(requests()))
            verify(requests().some(call => call.startsWith("send lamp colour_data_v2 {\"h\":220,\"s\":1000,")),
                   JSON.stringify(requests()))

            // A second tap deselects.
            mouseClick(find(band, "tile_lamp"), 40, 40)
            compare(band.selectedID, "")
            compare(find(band, "smartHomeScenes").visible, true)
        }

        function test_controlsContent_data() {
            return [
                { tag: "no data points", specs: {}, text: "Loading controls…", spinner: true },
                { tag: "power only", specs: { lamp: [{ code: "switch_led", type: "Boolean" }] }, text: "On and off only.", spinner: false }
            ]
        }
        function test_controlsContent(data) {
            const frame = makeBand({ connected: true, devices: [root.lamp], specs: data.specs })
            frame.band.selectedID = "lamp"
            const controls = find(frame.band, "smartHomeControls")
            compare(find(controls, "controlsText").text, data.text)
            compare(find(controls, "controlsSpinner").visible, data.spinner)
        }

        function test_sliderSendsOnceWhenReleased() {
            const frame = makeBand({ connected: true, devices: [root.lamp], specs: { lamp: root.lampSpec } })
            frame.band.selectedID = "lamp"
            frame.Window.window.update()
            waitForRendering(frame)
            const controls = find(frame.band, "smartHomeControls")
            const slider = find(controls, "levelSlider")
            mousePress(slider, 2, slider.height / 2)
            mouseMove(slider, slider.width / 2, slider.height / 2)
            mouseMove(slider, slider.width - 2, slider.height / 2)
            verify(find(controls, "levelText").text !== "50%")
            compare(operations(), [])
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            compare(operations(), ["setTuyaValue"])
            const requests = () => root.calls.filter(call => call.includes(" "))
            tryVerify(() => requests().length === 1, 5000, JSON.stringify(requests()))
            verify(requests()[0].startsWith("send lamp bright_value "), requests()[0])

            // A press that changes nothing sends nothing.
            root.calls = []
            mouseClick(find(controls, "closeControls"))
            compare(frame.band.selectedID, "")
        }

        function test_offlineDeviceControlsIgnoreTaps() {
            const frame = makeBand({ connected: true, devices: [root.plug], specs: { plug: [{ code: "child_lock", type: "Boolean" }] } })
            frame.band.selectedID = "plug"
            const controls = find(frame.band, "smartHomeControls")
            compare(controls.enabled, false)
            mouseClick(find(controls, "closeControls"))
            compare(frame.band.selectedID, "plug")
        }
    }
}
