import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The text-recognition band over text recognition features whose services never answer, their
// state set here: its four states, the buttons' operations, and "Copy" writing exactly the
// recognised text.
Item {
    id: root

    width: 600
    height: 200

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property OCRFeatureFixture fixture
            color: "black"
            OCRBand { anchors.fill: parent; ocr: frame.fixture.feature }
        }
    }
    Component { id: bandComponent; OCRBand {} }

    ToolBandCheck {
        name: "OCRBand"

        function makeBand(fields) {
            const fixture = OCRFixtures.make(fields || {})
            fixture.called.connect(name => root.calls.push(name))
            const band = createTemporaryObject(bandComponent, root, { ocr: fixture.feature, width: 560, height: 150 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return band
        }

        function test_states_data() {
            const image = toolFixtures.image(120, 80, "#808080")
            return [
                { tag: "nothing scanned", fields: {}, text: "Clipboard or an image file — nothing scanned yet.",
                  statusLine: false, copy: false, clear: false, clearEnabled: true, scanning: false },
                { tag: "recognising without text", fields: { ocrBusy: true, ocrPreview: image, ocrStatus: "Reading text…" },
                  text: "Reading text…", statusLine: false, copy: false, clear: true, clearEnabled: false, scanning: true },
                { tag: "recognising over the last text", fields: { ocrBusy: true, ocrPreview: image, ocrText: "old",
                                                                  ocrStatus: "Reading text…" },
                  text: "old", statusLine: true, copy: true, clear: true, clearEnabled: false, scanning: true },
                { tag: "result", fields: { ocrPreview: image, ocrText: "Hello\nworld", ocrStatus: "2 lines · 11 characters" },
                  text: "Hello\nworld", statusLine: true, copy: true, clear: true, clearEnabled: true, scanning: false },
                { tag: "image without text", fields: { ocrPreview: image, ocrStatus: "No text found in the image." },
                  text: "No text found in the image.", statusLine: false, copy: false, clear: true, clearEnabled: true,
                  scanning: false },
            ]
        }
        function test_states(data) {
            const band = makeBand(data.fields)
            compare(findChild(band, "ocrText").text, data.text)
            compare(findChild(band, "ocrStatusLine").visible, data.statusLine)
            if (data.statusLine)
                compare(findChild(band, "ocrStatusLine").text, band.ocrState.ocrStatus)
            compare(findChild(band, "ocrCopy").enabled, data.copy)
            compare(findChild(band, "ocrClear").visible, data.clear)
            compare(findChild(band, "ocrClear").enabled, data.clearEnabled)
            compare(findChild(band, "ocrScanLine").visible, data.scanning)
            compare(findChild(band, "thumbnailSpinner").visible, data.scanning)
        }

        function test_actions() {
            const band = makeBand({ ocrText: "x", ocrPreview: toolFixtures.image(10, 10, "white") })
            mouseClick(findChild(band, "ocrClipboard"))
            mouseClick(findChild(band, "ocrFile"))
            compare(root.calls, ["runOCRFromClipboard", "runOCRFromFile"])
            mouseClick(findChild(band, "ocrClear"))
            compare(band.ocrState.ocrText, "")
            // While recognising, the feature ignores Clear and the band refuses it.
            const busy = makeBand({ ocrText: "x", ocrBusy: true, ocrPreview: toolFixtures.image(10, 10, "white") })
            mouseClick(findChild(busy, "ocrClear"))
            compare(busy.ocrState.ocrText, "x")
        }

        function test_copyWritesExactlyTheText() {
            toolFixtures.setClipboardText("before")
            const empty = makeBand()
            mouseClick(findChild(empty, "ocrCopy"))
            compare(toolFixtures.clipboardText(), "before")
            const band = makeBand({ ocrText: "Line one\nLine two", ocrStatus: "2 lines" })
            mouseClick(findChild(band, "ocrCopy"))
            compare(toolFixtures.clipboardText(), "Line one\nLine two")
            compare(findChild(band, "ocrCopy").text, "Copied")
        }

        function test_screenshots_data() {
            return [
                { tag: "empty", file: "ocr-empty", fields: {} },
                { tag: "result", file: "ocr-result",
                  fields: { ocrPreview: toolFixtures.image(120, 80, "#5e5ce6"), ocrText: "The quick brown fox\njumps over the lazy dog.",
                            ocrStatus: "2 lines · 44 characters" } },
                { tag: "scanning", file: "ocr-scanning",
                  fields: { ocrPreview: toolFixtures.image(120, 80, "#404040"), ocrBusy: true, ocrStatus: "Reading text…" } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root,
                                                { fixture: OCRFixtures.make(data.fields), width: 560, height: 150 })
            // The image fades in before the picture is taken.
            if (data.fields.ocrPreview)
                tryCompare(findChild(frame, "thumbnailImage"), "opacity", 1)
            checkScreenshot(frame, data.file)
        }
    }
}
