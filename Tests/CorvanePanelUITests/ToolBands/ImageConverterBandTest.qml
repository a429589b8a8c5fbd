import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The image converter band over image converter features whose services never answer, their
// state set here: its states, the quality block only for lossy formats, the format menu and
// slider setting the feature's choices, and a drop handing on the first file.
Item {
    id: root

    width: 600
    height: 240

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property ImageConverterFeatureFixture fixture
            color: "black"
            ImageConverterBand { anchors.fill: parent; converter: frame.fixture.feature }
        }
    }
    Component { id: bandComponent; ImageConverterBand {} }
    Component {
        id: dragComponent
        Item {
            width: 10
            height: 10
            Drag.keys: ["text/uri-list"]
        }
    }

    ToolBandCheck {
        name: "ImageConverterBand"

        function makeBand(fields) {
            const fixture = ImageConverterFixtures.make(fields || {})
            fixture.called.connect(name => root.calls.push(name))
            const band = createTemporaryObject(bandComponent, root, { converter: fixture.feature, width: 560, height: 180 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return band
        }

        function test_states_data() {
            const image = toolFixtures.image(64, 48, "#ff9f0a")
            return [
                { tag: "nothing selected", fields: {}, save: false, show: false, clear: false, clearEnabled: true,
                  status: "Drop an image, or choose a file — nothing converted yet." },
                { tag: "loading", fields: { imageConverterBusy: true, imageConverterStatus: "Loading…" },
                  save: false, show: false, clear: false, clearEnabled: false, status: "Loading…" },
                { tag: "ready", fields: { imageConverterSource: image, imageConverterPreview: image,
                                          imageConverterStatus: "64 × 48 · ready to convert" },
                  save: true, show: false, clear: true, clearEnabled: true, status: "64 × 48 · ready to convert" },
                { tag: "converting", fields: { imageConverterSource: image, imageConverterBusy: true,
                                               imageConverterStatus: "Converting…" },
                  save: false, show: false, clear: true, clearEnabled: false, status: "Converting…" },
                { tag: "saved", fields: { imageConverterSource: image, imageConverterSavedURL: "file:///tmp/a.jpg",
                                          imageConverterStatus: "Saved to tmp/a.jpg" },
                  save: true, show: true, clear: true, clearEnabled: true, status: "Saved to tmp/a.jpg" },
            ]
        }
        function test_states(data) {
            const band = makeBand(data.fields)
            compare(findChild(band, "converterSave").enabled, data.save)
            compare(findChild(band, "converterShow").visible, data.show)
            compare(findChild(band, "converterClear").visible, data.clear)
            compare(findChild(band, "converterClear").enabled, data.clearEnabled)
            compare(findChild(band, "converterStatus").text, data.status)
        }

        function test_buttons() {
            const image = toolFixtures.image(8, 8, "white")
            const band = makeBand({ imageConverterSource: image, imageConverterSavedURL: "file:///tmp/a.png" })
            for (const name of ["converterFile", "converterSave", "converterShow"])
                mouseClick(findChild(band, name))
            compare(root.calls, ["runImageConverterFromFile", "runImageConversion", "reveal file:///tmp/a.png"])
            mouseClick(findChild(band, "converterClear"))
            verify(!band.hasSource)
            compare(band.converterState.hasImageConverterSavedURL, false)
        }

        function test_qualityOnlyForLossyFormats_data() {
            return [
                { tag: "PNG", format: "png", name: "PNG", quality: false },
                { tag: "JPEG", format: "jpeg", name: "JPEG", quality: true },
                { tag: "HEIC", format: "heic", name: "HEIC", quality: true },
                { tag: "TIFF", format: "tiff", name: "TIFF", quality: false },
            ]
        }
        function test_qualityOnlyForLossyFormats(data) {
            const band = makeBand({ imageConverterFormat: data.format })
            compare(findChild(band, "converterFormat").text, data.name)
            compare(findChild(band, "converterQuality").visible, data.quality)
            compare(findChild(band, "converterQualityText").text, "90%")
        }

        function test_formatMenuAndSliderWriteTheState() {
            const band = makeBand()
            mouseClick(findChild(band, "converterFormat"))
            const menu = findChild(band, "converterFormatMenu")
            tryCompare(menu, "opened", true)
            const jpeg = findChild(menu.contentItem, "format_jpeg") ?? menu.itemAt(1)
            mouseClick(jpeg)
            compare(band.converterState.imageConverterFormat, "jpeg")
            const slider = findChild(band, "converterQualitySlider")
            tryCompare(slider, "visible", true)
            band.Window.window.update()
            waitForRendering(band)
            mouseClick(slider, slider.width * 0.25, slider.height / 2)
            verify(band.converterState.imageConverterQuality < 40, band.converterState.imageConverterQuality)
            compare(findChild(band, "converterQualityText").text,
                    Math.trunc(band.converterState.imageConverterQuality) + "%")
        }

        function test_qualityTextTruncates() {
            const band = makeBand({ imageConverterFormat: "jpeg", imageConverterQuality: 72.9 })
            compare(findChild(band, "converterQualityText").text, "72%")
        }

        function test_dropHandsOnTheFirstFile() {
            const band = makeBand()
            const first = toolFixtures.file("first.png", 10)
            const second = toolFixtures.file("second.png", 10)
            band.dropFiles([first, second])
            compare(root.calls, ["loadImageForConversion", "decode " + first])
            root.calls = []
            band.dropFiles(["https://example.org/a.png"])
            compare(root.calls, [])
        }

        function test_dragHoverShowsTheDropTarget() {
            const band = makeBand()
            const border = findChild(band, "converterDropBorder")
            verify(!border.visible)
            const dragged = createTemporaryObject(dragComponent, root, { x: 40, y: 60 })
            dragged.Drag.active = true
            tryCompare(band, "isDropTarget", true)
            verify(border.visible)
            compare(findChild(band, "converterPreview").highlighted, true)
            dragged.Drag.active = false
            tryCompare(band, "isDropTarget", false)
            verify(!border.visible)
        }

        function test_screenshots_data() {
            return [
                { tag: "empty", file: "converter-empty", fields: {} },
                { tag: "ready jpeg", file: "converter-ready",
                  fields: { imageConverterSource: toolFixtures.image(64, 48, "#ff9f0a"),
                            imageConverterPreview: toolFixtures.image(64, 48, "#ff9f0a"), imageConverterFormat: "jpeg",
                            imageConverterStatus: "64 × 48 · ready to convert" } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root,
                                                { fixture: ImageConverterFixtures.make(data.fields), width: 560, height: 180 })
            // The image fades in before the picture is taken.
            if (data.fields.imageConverterPreview)
                tryCompare(findChild(frame, "thumbnailImage"), "opacity", 1)
            checkScreenshot(frame, data.file)
        }
    }
}
