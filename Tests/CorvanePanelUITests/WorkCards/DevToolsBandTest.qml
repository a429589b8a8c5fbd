import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The developer tools band over a panel presentation fixture: the first look, conversion as the
// user types, the modes, Generate and the focus hand-off; with a screenshot of the main states.
Item {
    id: root

    width: 640
    height: 140

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property PanelPresentationFeatureFixture panel
            property alias band: band
            color: "black"
            DevToolsBand { id: band; anchors.fill: parent; panel: frame.panel.feature }
        }
    }

    TestCase {
        name: "DevToolsBand"
        when: windowShown

        function makeBand() {
            const panel = PanelPresentationFixtures.make({})
            const frame = createTemporaryObject(frameComponent, root, { panel: panel, width: 620, height: 100 })
            frame.Window.window.update()
            waitForRendering(frame)
            return frame
        }
        function checkScreenshot(item, file) {
            item.Window.window.update()
            waitForRendering(item)
            const image = grabImage(item)
            compare(image.width, item.width)
            compare(image.height, item.height)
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

        function test_firstLook() {
            const frame = makeBand()
            const input = findChild(frame, "devToolsInput")
            compare(input.placeholderText, "1700000000 · 1700000000000 · now")
            compare(findChild(frame, "devToolsResult").text, "Result appears here as you type. Everything runs offline.")
            verify(!findChild(frame, "devToolsCopy").enabled)
            checkScreenshot(frame, "devtools-first")
        }

        function test_typingConvertsAndFocusEndsEditing() {
            const frame = makeBand()
            const input = findChild(frame, "devToolsInput")
            mouseClick(input)
            tryVerify(() => frame.panel.state.devToolsFieldFocused)
            keyClick("1"); keyClick("7"); keyClick("0"); keyClick("0")
            for (let i = 0; i < 6; ++i)
                keyClick("0")
            verify(findChild(frame, "devToolsResult").text.indexOf("2023-11-14") >= 0, findChild(frame, "devToolsResult").text)
            verify(findChild(frame, "devToolsCopy").enabled)
            checkScreenshot(frame, "devtools-epoch")
            // The panel ends the editing: input emptied, the empty draft converted.
            frame.panel.feature.setDevToolsFieldFocused(false)
            compare(frame.band.draft, "")
            verify(frame.band.warning)
        }

        function test_jsonWarnsUntilValid() {
            const frame = makeBand()
            mouseClick(findChild(frame, "devToolsMode_json"))
            compare(findChild(frame, "devToolsInput").placeholderText, "{\"b\":2,\"a\":1} → pretty")
            frame.band.setDraft("{")
            compare(frame.band.output, "Invalid JSON")
            verify(findChild(frame, "devToolsWarning").visible)
            checkScreenshot(frame, "devtools-json-invalid")
            frame.band.setDraft("{\"b\":2,\"a\":1}")
            verify(!frame.band.warning)
            verify(frame.band.output.indexOf("\"a\"") < frame.band.output.indexOf("\"b\""))
        }

        function test_uuidMode() {
            const frame = makeBand()
            frame.band.setDraft("abc")
            mouseClick(findChild(frame, "devToolsMode_uuid"))
            compare(frame.band.output, "abc")
            frame.band.setDraft("")
            compare(frame.band.output, "abc")
            mouseClick(findChild(frame, "devToolsRun"))
            verify(/^[0-9a-f-]{36}$/.test(frame.band.output), frame.band.output)
            compare(frame.band.draft, frame.band.output)
        }
    }
}
