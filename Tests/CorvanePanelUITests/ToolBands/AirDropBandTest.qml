import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The AirDrop band over states made here: idle, staged and sent, one queue call per drop, the
// tiles and the summary, and the model's "not available" sentence shown where the files wait.
Item {
    id: root

    width: 600
    height: 200

    property var calls: []

    Component {
        id: stateComponent
        ToolBandAirDropState {
            onAddAirDropPendingRequested: urls => root.calls.push("add:" + urls.length)
            onOpenAirDropPickerRequested: root.calls.push("pick")
            onClearAirDropPendingRequested: root.calls.push("clear")
            onRemoveAirDropPendingRequested: url => root.calls.push("remove:" + url)
            onSendAirDropPendingRequested: root.calls.push("send")
        }
    }
    Component {
        id: frameComponent
        Rectangle {
            property alias state: state
            color: "black"
            ToolBandAirDropState { id: state }
            AirDropBand { anchors.fill: parent; airDrop: state }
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

        function makeBand(fields) {
            // A list of addresses given at creation is not taken: the fields are set after.
            const state = stateComponent.createObject(root)
            for (const key in fields)
                state[key] = fields[key]
            const band = createTemporaryObject(bandComponent, root, { airDrop: state, width: 560, height: 112 })
            verify(band)
            waitForRendering(band)
            root.calls = []
            return band
        }

        function test_idle() {
            const band = makeBand()
            compare(band.content, "idle")
            compare(findChild(band, "airDropTitle").text, "Drop to AirDrop")
            compare(findChild(band, "airDropStatus").text, "Drop files here to AirDrop them.")
            verify(!findChild(band, "airDropClear").visible)
            verify(!findChild(band, "airDropSentCount").visible)
            mouseClick(findChild(band, "airDropChoose"))
            compare(root.calls, ["pick"])
        }

        function test_dragOverTheIdleBand() {
            const band = makeBand()
            const dragged = createTemporaryObject(dragComponent, root, { x: 200, y: 60 })
            dragged.Drag.active = true
            tryCompare(band, "targeted", true)
            compare(findChild(band, "airDropTitle").text, "Release to stage")
            dragged.Drag.active = false
            tryCompare(band, "targeted", false)
            compare(findChild(band, "airDropTitle").text, "Drop to AirDrop")
        }

        function test_oneQueueCallPerDrop() {
            const band = makeBand()
            const files = [toolFixtures.file("a.txt", 10), toolFixtures.file("b.txt", 20), toolFixtures.file("c.txt", 30)]
            band.dropFiles(files)
            compare(root.calls, ["add:3"])
            band.dropFiles(["https://example.org/x"])
            compare(root.calls, ["add:3", "add:0"])
        }

        function test_stagedTilesAndSummary() {
            const files = [toolFixtures.file("report.final.pdf", 1500), toolFixtures.file("notes", 0)]
            const band = makeBand({ airDropPending: files, airDropStatus: "2 items ready to send." })
            compare(band.content, "staged")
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
            compare(root.calls, ["send", "clear"])
        }

        function test_tileRemoveShowsOnHover() {
            const file = toolFixtures.file("photo.jpg", 10)
            const band = makeBand({ airDropPending: [file] })
            const tile = findChild(band, "airDropTiles").itemAtIndex(0)
            const remove = findChild(tile, "airDropRemove")
            verify(!remove.visible)
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryCompare(remove, "visible", true)
            mouseClick(remove)
            compare(root.calls, ["remove:" + file])
        }

        function test_unavailableSendIsSaid() {
            const band = makeBand({ airDropPending: [toolFixtures.file("a.txt", 1)] })
            // The model answers a send here with its sentence and keeps the queue.
            band.airDrop.airDropStatus = "AirDrop is not available on this system"
            compare(band.content, "staged")
            compare(findChild(band, "airDropStagedStatus").text, "AirDrop is not available on this system")
        }

        function test_sentConfirmation() {
            const band = makeBand()
            band.airDrop.airDropCount = 2
            compare(band.content, "sent")
            verify(findChild(band, "airDropSentCount").visible)
            tryCompare(band, "content", "idle", 5000)
            // A fall of the count shows nothing.
            band.airDrop.airDropCount = 1
            compare(band.content, "idle")
        }

        function test_screenshots_data() {
            return [
                { tag: "idle", file: "airdrop-idle", fields: {} },
                { tag: "staged", file: "airdrop-staged", files: ["holiday.jpg", "slides.pdf", "readme"] },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root, { width: 560, height: 112 })
            if (data.files)
                frame.state.airDropPending = data.files.map(name => toolFixtures.file(name, 2048))
            checkScreenshot(frame, data.file)
        }
    }
}
