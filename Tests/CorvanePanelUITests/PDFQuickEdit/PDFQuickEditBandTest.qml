import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The PDF band over a feature on test services: the empty face with its hint or failure, the
// document face with its counter, page commands, status line and close confirmation, the undo
// help, the drop of files (refused while an open only asks first), and a screenshot of each face.
Item {
    id: root

    width: 620
    height: 600

    /// What the feature was asked, by operation name and service call.
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property PDFQuickEditFeatureFixture fixture
            property alias band: band
            color: "black"
            width: 620
            height: band.implicitHeight
            PDFQuickEditBand { id: band; anchors.fill: parent; pdfQuickEdit: frame.fixture.feature }
        }
    }

    TestCase {
        name: "PDFQuickEditBand"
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
        function sameColor(a, b) {
            return Math.abs(a.r - b.r) < 0.01 && Math.abs(a.g - b.g) < 0.01 && Math.abs(a.b - b.b) < 0.01
        }
        // A band over a feature whose state is `properties`, or which opened a document of three
        // pages named `document`.
        function makeBand(properties, document) {
            const fixture = PDFQuickEditFixtures.make(properties || {})
            fixture.called.connect(text => root.calls.push(text))
            if (document)
                fixture.openPages(document, [[300, 400, 0], [300, 400, 0], [300, 400, 0]])
            else
                fixture.assign("pdfPages", pdfFixtures.shownPages([[300, 400, 0], [300, 400, 0], [300, 400, 0]]))
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture })
            // The document area has come in.
            tryCompare(frame.band, "entering", 1)
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function openProperties(extra) {
            const properties = {
                pdfDocumentOpen: true, pdfFileName: "Quarterly report.pdf", pdfPageIndex: 0, pdfPageCount: 3,
                pdfStatus: "Ready to edit.", pdfPageImage: pdfFixtures.pageImage(300, 400)
            }
            for (const key in extra)
                properties[key] = extra[key]
            return properties
        }
        // The picture is the band's size, not blank, not all black, and has the accent somewhere.
        function checkPicture(frame, name) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 4)
                for (let x = 0; x < image.width; x += 4) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 60, "the " + name + " picture is blank or black: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + name + ".png")
        }

        function test_emptyFace() {
            const frame = makeBand()
            compare(frame.height, 164)
            verify(find(frame.band, "pdfOpen").visible)
            for (const name of ["pdfUndo", "pdfSave", "pdfClose"])
                verify(!find(frame.band, name).visible, name)
            verify(!find(frame.band, "pdfDocumentArea").visible)
            compare(find(frame.band, "pdfEmptyStatus").text, "Open or drop a PDF to edit its pages.")
            checkPicture(frame, "pdf-band-empty")
            frame.fixture.assign("pdfStatus", "This PDF could not be opened.")
            compare(find(frame.band, "pdfEmptyStatus").text, "This PDF could not be opened.")
            mouseClick(find(frame.band, "pdfOpen"))
            compare(root.calls, ["choosePdf", "panel open"])
        }

        function test_pageCommandsFollowThePage_data() {
            return [
                { tag: "first", index: 0, count: 3, counter: "1 / 3", enabled: [false, false, true, true, true, true] },
                { tag: "last", index: 2, count: 3, counter: "3 / 3", enabled: [true, true, true, false, false, true] },
                { tag: "only", index: 0, count: 1, counter: "1 / 1", enabled: [false, false, true, false, false, false] }
            ]
        }
        function test_pageCommandsFollowThePage(data) {
            const frame = makeBand(openProperties({ pdfPageIndex: data.index, pdfPageCount: data.count }))
            compare(find(frame.band, "pdfCounter").text, data.counter)
            const names = ["previous", "moveLeft", "rotate", "moveRight", "next", "delete"]
            for (let i = 0; i < names.length; ++i)
                compare(find(frame.band, "pdfPage_" + names[i]).enabled, data.enabled[i], names[i])
        }

        function test_documentFace() {
            const frame = makeBand({}, "Quarterly report.pdf")
            const state = frame.fixture.state
            compare(frame.height, 570)
            compare(find(frame.band, "pdfTitle").text, "Quarterly report.pdf")
            verify(!find(frame.band, "pdfUndo").enabled)
            verify(!find(frame.band, "pdfSave").enabled)
            compare(find(frame.band, "pdfClose").text, "Close")
            compare(find(frame.band, "pdfClose").toolTip, "Close this PDF")
            const status = find(frame.band, "pdfStatusLine")
            compare(status.text, "Ready to edit.")
            verify(!sameColor(status.color, frame.band.accent))
            verify(find(frame.band, "PDFMarkupEditor") !== null)
            checkPicture(frame, "pdf-band-document")

            // Each command acts on the page it shows: to page 2, turned, moved right, deleted.
            mouseClick(find(frame.band, "pdfPage_next"))
            compare(state.pdfPageIndex, 1)
            mouseClick(find(frame.band, "pdfPage_rotate"))
            compare(state.pdfPageRotation, 90)
            mouseClick(find(frame.band, "pdfPage_moveRight"))
            compare(state.pdfPageIndex, 2)
            compare(frame.fixture.order(), [1, 3, 2])
            mouseClick(find(frame.band, "pdfPage_delete"))
            compare(frame.fixture.order(), [1, 3])
            compare(find(frame.band, "pdfCounter").text, "2 / 2")
            compare(root.calls, ["nextPdfPage", "rotatePdfPage", "movePdfPage", "deletePdfPage"])

            // After an edit: unsaved sentence in the accent, save and undo usable.
            compare(status.text, "Unsaved changes · Save a copy to keep them.")
            verify(sameColor(status.color, frame.band.accent))
            verify(find(frame.band, "pdfSave").enabled)
            compare(find(frame.band, "pdfUndo").toolTip, "Undo delete page")
            compare(find(frame.band, "pdfClose").toolTip, "Close without saving (asks first)")
            root.calls = []
            mouseClick(find(frame.band, "pdfUndo"))
            compare(frame.fixture.order(), [1, 3, 2])
            mouseClick(find(frame.band, "pdfSave"))
            mouseClick(find(frame.band, "pdfClose"))
            compare(root.calls, ["undoPdfEdit", "savePdfCopy", "panel save Quarterly report edited.pdf", "closePdf"])

            // The close only asked.
            compare(find(frame.band, "pdfClose").text, "Discard changes")
            compare(status.text, "Unsaved changes. Press Discard changes to close anyway.")
            checkPicture(frame, "pdf-band-confirming")
        }

        function test_documentOpenedFollowsTheDocument() {
            const frame = makeBand()
            const opened = signalSpy.createObject(frame, { target: frame.band, signalName: "documentOpened" })
            const area = find(frame.band, "pdfDocumentArea")
            const column = find(frame.band, "pdfDocumentColumn")
            frame.fixture.assign("pdfDocumentOpen", true)
            compare(opened.count, 1)
            // It comes in from the top edge, fading in, and settles in place.
            verify(area.visible)
            verify(column.opacity < 0.05, "fades in from " + column.opacity)
            if (!Motion.reduce)
                verify(column.transform[0].y < -column.height * 0.9, "slides from " + column.transform[0].y)
            tryCompare(frame.band, "entering", 1)
            compare(column.transform[0].y, 0)
            compare(column.opacity, 1)
            // It leaves by fading out, without moving.
            frame.fixture.assign("pdfDocumentOpen", false)
            compare(opened.count, 2)
            verify(area.visible)
            compare(column.transform[0].y, 0)
            tryVerify(() => !area.visible)
        }

        function test_quitWarning() {
            const frame = makeBand(openProperties({ pdfLastAction: "rotate", pdfConfirmingQuit: true }))
            compare(find(frame.band, "pdfStatusLine").text, "Unsaved changes. Quit again to discard them.")
            frame.fixture.assign("pdfConfirmingQuit", false)
            compare(find(frame.band, "pdfStatusLine").text, "Unsaved changes · Save a copy to keep them.")
        }

        function test_dropOpensTheFirstPdf() {
            const frame = makeBand()
            verify(frame.band.dropUrls(["file:///tmp/notes.txt", "file:///tmp/report.PDF", "file:///tmp/b.pdf"]))
            compare(root.calls, ["openPdf", "read report.PDF"])
            verify(!frame.band.dropUrls(["file:///tmp/notes.txt"]))
            compare(root.calls, ["openPdf", "read report.PDF"])
        }

        function test_dropOverUnsavedEditsAsksFirst() {
            const frame = makeBand({}, "a.pdf")
            frame.fixture.feature.rotatePdfPage()
            root.calls = []
            // The open only asks, so the drop is refused; the feature answers with the question.
            verify(!frame.band.dropUrls(["file:///tmp/b.pdf"]))
            compare(root.calls, ["openPdf"])
            verify(frame.fixture.state.pdfConfirmingReplace)
            const status = find(frame.band, "pdfStatusLine")
            compare(status.text, "Unsaved changes. Open or drop a PDF again to replace this one.")
            verify(sameColor(status.color, frame.band.accent))
            checkPicture(frame, "pdf-band-replace-asked")
            // Asked: the next drop opens.
            verify(frame.band.dropUrls(["file:///tmp/b.pdf"]))
            compare(root.calls, ["openPdf", "openPdf", "read b.pdf"])
            compare(find(frame.band, "pdfTitle").text, "b.pdf")
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
