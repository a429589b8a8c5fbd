import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The AirDrop band over an AirDrop feature whose file panel answers at once: idle, staged and
// sent, one queue call per drop, the tiles and the summary, and the feature's "not available"
// sentence shown where the files wait.
Item {
    id: root

    width: 600
    height: 200

    // The feature's operations, by name, in the order the band called them.
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property AirDropFeature airDrop
            color: "black"
            AirDropBand { anchors.fill: parent; airDrop: frame.airDrop }
        }
    }
    Component { id: bandComponent; AirDropBand {} }
    Component {
        id: dragComponent
        Item {
            width: 10
            height: 10
            Drag.keys: ["text/uri-list"]
        }
    }

    ToolBandCheck {
        name: "AirDropBand"

        // The band and the fixture whose feature it is handed; `fields` set the feature's state.
        function makeBand(fields) {
            const fixture = AirDropFixtures.make(fields ?? {})
            fixture.called.connect(text => root.calls.push(text))
            const band = createTemporaryObject(bandComponent, root, { airDrop: fixture.feature, width: 560, height: 112 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return { band: band, fixture: fixture }
        }

        function test_idle() {
            const band = makeBand().band
            compare(band.content, AirDropStaged.Idle)
            compare(findChild(band, "airDropTitle").text, "Drop to AirDrop")
            compare(findChild(band, "airDropStatus").text, "Drop files here to AirDrop them.")
            verify(!findChild(band, "airDropClear").visible)
            verify(!findChild(band, "airDropSentCount").visible)
            mouseClick(findChild(band, "airDropChoose"))
            compare(root.calls, ["openAirDropPicker"])
        }

        function test_dragOverTheIdleBand() {
            const band = makeBand().band
            const dragged = createTemporaryObject(dragComponent, root, { x: 200, y: 60 })
            dragged.Drag.active = true
            tryCompare(band, "targeted", true)
            compare(findChild(band, "airDropTitle").text, "Release to stage")
            dragged.Drag.active = false
            tryCompare(band, "targeted", false)
            compare(findChild(band, "airDropTitle").text, "Drop to AirDrop")
        }

        function test_oneQueueCallPerDrop() {
            const made = makeBand()
            const files = [toolFixtures.file("a.txt", 10), toolFixtures.file("b.txt", 20), toolFixtures.file("c.txt", 30)]
            made.band.dropFiles(files)
            compare(root.calls, ["addAirDropPending"])
            compare(made.fixture.state.airDropPending.length, 3)
            // A drop carrying no file is one call that stages nothing.
            made.band.dropFiles(["https://example.org/x"])
            compare(root.calls, ["addAirDropPending", "addAirDropPending"])
            compare(made.fixture.state.airDropPending.length, 3)
        }

        function test_stagedTilesAndSummary() {
            const files = [toolFixtures.file("report.final.pdf", 1500), toolFixtures.file("notes", 0)]
            const made = makeBand({ airDropPending: files, airDropStatus: "2 items ready to send." })
            const band = made.band
            compare(band.content, AirDropStaged.Staged)
            verify(findChild(band, "airDropClear").visible)
            const tiles = findChild(band, "airDropTiles")
            compare(tiles.count, 2)
            compare(tiles.itemAtIndex(0).name, "report.final")
            compare(tiles.itemAtIndex(0).sizeText, "1.5 kB")
            compare(tiles.itemAtIndex(1).name, "notes")
            compare(tiles.itemAtIndex(1).sizeText, "")
            compare(findChild(band, "airDropSummary").text, "2 items · 1.5 kB")
            compare(findChild(band, "airDropSend").Accessible.name, "Send 2 items with AirDrop, 2 items · 1.5 kB")
            mouseClick(findChild(band, "airDropSend"))
            mouseClick(findChild(band, "airDropClear"))
            compare(root.calls, ["sendAirDropPending", "clearAirDropPending"])
            compare(band.content, AirDropStaged.Idle)
        }

        function test_tileRemoveShowsOnHover() {
            const file = toolFixtures.file("photo.jpg", 10)
            const made = makeBand({ airDropPending: [file] })
            const tile = findChild(made.band, "airDropTiles").itemAtIndex(0)
            const remove = findChild(tile, "airDropRemove")
            verify(!remove.visible)
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryCompare(remove, "visible", true)
            mouseClick(remove)
            compare(root.calls, ["removeAirDropPending"])
            compare(made.fixture.state.airDropPending.length, 0)
            compare(made.band.content, AirDropStaged.Idle)
        }

        function test_unavailableSendIsSaid() {
            const made = makeBand({ airDropPending: [toolFixtures.file("a.txt", 1)] })
            const band = made.band
            // The feature answers a send here with its sentence and keeps the queue.
            mouseClick(findChild(band, "airDropSend"))
            compare(made.fixture.state.airDropStatus, "AirDrop is not available on this system")
            compare(band.content, AirDropStaged.Staged)
            compare(findChild(band, "airDropStagedStatus").text, "AirDrop is not available on this system")
            compare(made.fixture.state.airDropPending.length, 1)
        }

        function test_sentConfirmation() {
            const made = makeBand()
            const band = made.band
            made.fixture.assign("airDropCount", 2)
            compare(band.content, AirDropStaged.Sent)
            verify(findChild(band, "airDropSentCount").visible)
            tryCompare(band, "content", AirDropStaged.Idle, 5000)
            // A fall of the count shows nothing.
            made.fixture.assign("airDropCount", 1)
            compare(band.content, AirDropStaged.Idle)
        }

        function test_screenshots_data() {
            return [
                { tag: "idle", file: "airdrop-idle", fields: {} },
                { tag: "staged", file: "airdrop-staged", files: ["holiday.jpg", "slides.pdf", "readme"] },
            ]
        }
        function test_screenshots(data) {
            const fields = data.files ? { airDropPending: data.files.map(name => toolFixtures.file(name, 2048)) } : {}
            const frame = createTemporaryObject(frameComponent, root,
                                                { width: 560, height: 112, airDrop: AirDropFixtures.make(fields).feature })
            checkScreenshot(frame, data.file)
        }
    }
}
