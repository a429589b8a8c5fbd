import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The speed test band over speed-test features made here, whose server is never found: the read-outs and the gauge per phase, Run and
// Stop, and the gauge's drawing (needle and arc) at known values.
Item {
    id: root

    width: 600
    height: 200

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property SpeedTestFeatureFixture fixture
            color: "black"
            SpeedTestBand { anchors.fill: parent; speedTest: frame.fixture.feature }
        }
    }
    Component { id: bandComponent; SpeedTestBand {} }
    Component {
        id: gaugeComponent
        Rectangle {
            property alias gauge: gauge
            color: "black"
            SpeedTestGaugeItem { id: gauge; anchors.fill: parent; accent: "cyan" }
        }
    }

    ToolBandCheck {
        name: "SpeedTestBand"

        function makeFixture(fields) {
            const fixture = SpeedTestFixtures.make(fields || {})
            fixture.called.connect(text => root.calls.push(text))
            return fixture
        }
        function makeBand(fields) {
            const fixture = makeFixture(fields)
            const band = createTemporaryObject(bandComponent, root, { speedTest: fixture.feature, width: 560, height: 150 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return band
        }
        function text(band, name) {
            return findChild(band, name).text
        }
        function metricValue(band, name) {
            return findChild(findChild(band, name), "metricValue").text
        }

        function test_readOuts_data() {
            return [
                { tag: "before any run", fields: {}, button: "Run", down: "0.0", up: "0.0", ping: "PING  –", phase: "READY",
                  gauge: "–", label: "DOWN · Mbps" },
                { tag: "downloading", fields: { speedTestPhase: "downloading", speedTestDownloadMbps: 9.4, speedTestPingMs: 23.5 },
                  button: "Stop", down: "9.4", up: "0.0", ping: "PING  24 ms", phase: "DOWNLOADING", gauge: "9.4",
                  label: "DOWN · Mbps" },
                { tag: "uploading", fields: { speedTestPhase: "uploading", speedTestDownloadMbps: 312.3, speedTestUploadMbps: 12.3,
                                              speedTestPingMs: 8 },
                  button: "Stop", down: "312", up: "12", ping: "PING  8 ms", phase: "UPLOADING", gauge: "12", label: "UP · Mbps" },
                { tag: "done", fields: { speedTestPhase: "done", speedTestDownloadMbps: 95, speedTestUploadMbps: 20 },
                  button: "Run", down: "95", up: "20", ping: "PING  –", phase: "COMPLETE", gauge: "95", label: "DOWN · Mbps" },
                { tag: "failed", fields: { speedTestPhase: "failed", speedTestStatus: "Speed test failed." },
                  button: "Run", down: "0.0", up: "0.0", ping: "PING  –", phase: "RETRY", gauge: "–", label: "DOWN · Mbps" },
                { tag: "locating", fields: { speedTestPhase: "locating" }, button: "Stop", down: "0.0", up: "0.0",
                  ping: "PING  –", phase: "LOCATING", gauge: "–", label: "DOWN · Mbps" },
            ]
        }
        function test_readOuts(data) {
            const band = makeBand(data.fields)
            compare(findChild(band, "speedRun").text, data.button)
            compare(metricValue(band, "speedDownload"), data.down)
            compare(metricValue(band, "speedUpload"), data.up)
            compare(text(band, "speedPing"), data.ping)
            compare(text(band, "speedPhase"), data.phase)
            compare(text(band, "speedGaugeValue"), data.gauge)
            compare(text(band, "speedGaugeLabel"), data.label)
            compare(text(band, "speedStatus"), band.speedTest.state.speedTestStatus)
        }

        function test_buttonStopsOnlyWhileRunning_data() {
            return ["idle", "locating", "downloading", "uploading", "done", "failed"].map(phase => ({
                tag: phase, phase: phase, call: ["locating", "downloading", "uploading"].includes(phase) ? "stopSpeedTest" : "runSpeedTest"
            }))
        }
        function test_buttonStopsOnlyWhileRunning(data) {
            const band = makeBand({ speedTestPhase: data.phase })
            mouseClick(findChild(band, "speedRun"))
            compare(root.calls, [data.call])
            // A run, its server never found, stays locating.
            if (data.call === "runSpeedTest")
                compare(findChild(band, "speedRun").text, "Stop")
        }

        function test_serverShownOnlyWhenKnown() {
            const fixture = makeFixture()
            const band = createTemporaryObject(bandComponent, root, { speedTest: fixture.feature, width: 560, height: 150 })
            verify(!findChild(band, "speedServer").visible)
            fixture.assign("speedTestServer", "ndt-mlab1-sin01")
            verify(findChild(band, "speedServer").visible)
            compare(text(band, "speedServer"), "ndt-mlab1-sin01")
        }

        // The needle's tip, 20 points from the centre of a 70-point gauge, lies where the value
        // puts it: left of centre when empty, straight up at half scale, right when full.
        function test_gaugeNeedle_data() {
            return [
                { tag: "empty", fraction: 0, angle: -117 },
                { tag: "half", fraction: 0.5, angle: 0 },
                { tag: "full", fraction: 1, angle: 117 },
            ]
        }
        function test_gaugeNeedle(data) {
            const frame = createTemporaryObject(gaugeComponent, root, { width: 70, height: 70 })
            frame.gauge.fraction = data.fraction
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            const radians = data.angle * Math.PI / 180
            const x = Math.round(35 + 20 * Math.sin(radians))
            const y = Math.round(35 - 20 * Math.cos(radians))
            const pixel = image.pixel(x, y)
            verify(pixel.r + pixel.g + pixel.b > 1.2, "needle at " + x + "," + y + ": " + pixel)
            // The opposite side of the dial holds no needle.
            const ox = Math.round(35 - 20 * Math.sin(radians))
            const oy = Math.round(35 + 20 * Math.cos(radians))
            const other = image.pixel(ox, oy)
            verify(other.r + other.g + other.b < 1.2, "nothing at " + ox + "," + oy + ": " + other)
        }

        function test_screenshots_data() {
            return [
                { tag: "ready", file: "speedtest-ready", fields: {} },
                { tag: "downloading", file: "speedtest-downloading",
                  fields: { speedTestPhase: "downloading", speedTestDownloadMbps: 250, speedTestPingMs: 14.2,
                            speedTestServer: "ndt-mlab1-sin01", speedTestStatus: "Measuring download…" } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root, { fixture: makeFixture(data.fields), width: 560, height: 150 })
            // The needle springs to its place before the picture is taken.
            const gauge = findChild(frame, "speedGauge")
            tryVerify(() => Math.abs(gauge.fraction - (data.fields.speedTestDownloadMbps ?? 0) / 500) < 0.002, 5000)
            checkScreenshot(frame, data.file)
        }
    }
}
