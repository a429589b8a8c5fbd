import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The markup editor over a feature on test services with a document open: its first choices,
// the highlight tool dimming the inks, the font and size choices, the pages in one scrolling
// column, strokes and text boxes made with the pointer in the space of the page pressed, the
// switch to Select after placing text, a selection dragged live, Delete on a selection, the
// column following the current page, and screenshots.
Item {
    id: root

    width: 560
    height: 400

    /// What the feature was asked, by operation name.
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property PDFQuickEditFeatureFixture fixture
            readonly property PDFQuickEditState state: fixture.state
            property alias editor: editor
            color: "black"
            width: 560
            height: 400
            PDFMarkupEditor { id: editor; anchors.fill: parent; pdfQuickEdit: frame.fixture.feature }
        }
    }

    TestCase {
        name: "PDFMarkupEditor"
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
        // An editor on a document of `pages`, each [width, height, rotation] in points.
        function makeEditor(pages) {
            const fixture = PDFQuickEditFixtures.make({})
            fixture.called.connect(text => root.calls.push(text))
            fixture.openPages("marks.pdf", pages || [[200, 100, 0]])
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        // Canvas point of a point of page `page` (the first by default), in the column's scroll.
        function viewOf(canvas, x, y, page) {
            const p = canvas.viewPoint(page || 0, Qt.point(x, y))
            return Qt.point(p.x, p.y - find(canvas, "pdfCanvasColumn").contentY)
        }

        function test_firstChoices() {
            const frame = makeEditor()
            const editor = frame.editor
            compare(editor.tool, PDFMarkupTool.Draw)
            compare(editor.ink, "red")
            compare(find(editor, "pdfHint").text, "Drag to draw. Ctrl+Z undoes.")
            compare(find(editor, "pdfInk_red").Accessible.selected, true)
            compare(find(editor, "pdfInk_blue").Accessible.selected, false)
            compare(find(editor, "pdfFont").currentText, "Helvetica")
            compare(find(editor, "pdfSize").displayText, "18 pt")
            verify(!find(editor, "pdfBold").checked && !find(editor, "pdfItalic").checked)

            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 560)
            compare(image.height, 400)
            // The page is white in the middle of the canvas; the chrome around it is dark.
            const canvas = find(editor, "pdfCanvas")
            const middle = canvas.mapToItem(frame, canvas.width / 2, viewOf(canvas, 100, 30).y)
            const pixel = image.pixel(Math.round(middle.x), Math.round(middle.y))
            verify(pixel.r + pixel.g + pixel.b > 2.9, "no page in the canvas")
            const corner = image.pixel(2, 2)
            verify(corner.r + corner.g + corner.b < 0.3, "the editor's chrome is not dark")
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/pdf-markup-editor.png")
        }

        function test_highlightDimsTheInks() {
            const editor = makeEditor().editor
            mouseClick(find(editor, "pdfInk_blue"))
            compare(editor.ink, "blue")
            mouseClick(find(editor, "pdfTool_highlight"))
            const inks = find(editor, "pdfInks")
            verify(!inks.enabled)
            compare(inks.opacity, 0.35)
            compare(find(editor, "pdfHint").text, "Drag across text to highlight.")
            mouseClick(find(editor, "pdfInk_green"))
            compare(editor.ink, "blue")
            mouseClick(find(editor, "pdfTool_draw"))
            verify(inks.enabled)
            compare(editor.ink, "blue")
        }

        function test_fontAndSize() {
            const editor = makeEditor().editor
            const font = find(editor, "pdfFont")
            font.activated(1)
            compare(editor.fontName, "Times New Roman")
            font.activated(2)
            compare(editor.fontName, "Menlo")
            const size = find(editor, "pdfSize")
            size.value = 72
            size.increase()
            compare(size.value, 72)
            size.value = 8
            size.decrease()
            compare(size.value, 8)
        }

        function test_strokeInPageSpace() {
            const frame = makeEditor()
            const editor = frame.editor
            const canvas = find(editor, "pdfCanvas")
            const from = viewOf(canvas, 20, 50)
            const to = viewOf(canvas, 120, 50)
            mousePress(canvas, from.x, from.y)
            mouseMove(canvas, (from.x + to.x) / 2, from.y)
            mouseMove(canvas, to.x, to.y)
            mouseRelease(canvas, to.x, to.y)
            compare(root.calls.filter(call => call === "addPdfStroke").length, 1)
            const marks = frame.fixture.marks(0)
            compare(marks.length, 1)
            const stroke = marks[0]
            compare(stroke.kind, "ink")
            compare(frame.state.pdfLastAction, "drawing")
            compare(stroke.color, frame.fixture.inkColor("red"))
            compare(stroke.points.length, 3)
            fuzzyCompare(stroke.points[0].x, 20, 0.5)
            fuzzyCompare(stroke.points[0].y, 50, 0.5)
            fuzzyCompare(stroke.points[2].x, 120, 0.5)

            // A click without a drag makes nothing.
            root.calls = []
            mouseClick(canvas, from.x, from.y)
            compare(frame.fixture.marks(0).length, 1)
        }

        function test_textSwitchesToSelect() {
            const frame = makeEditor()
            const editor = frame.editor
            const canvas = find(editor, "pdfCanvas")
            mouseClick(find(editor, "pdfTool_text"))
            compare(find(editor, "pdfHint").text, "Type above, then click where it goes.")
            const at = viewOf(canvas, 40, 30)
            // Blank text: the feature places nothing and the tool stays.
            editor.text = "   "
            mouseClick(canvas, at.x, at.y)
            compare(frame.fixture.marks(0).length, 0)
            compare(editor.tool, PDFMarkupTool.Text)
            editor.text = "Approved"
            mouseClick(find(editor, "pdfBold"))
            root.calls = []
            mouseClick(canvas, at.x, at.y)
            verify(root.calls.indexOf("placePdfText") >= 0)
            const placed = frame.fixture.marks(0)[0]
            compare(placed.kind, "text")
            fuzzyCompare(placed.bounds.x, 40, 0.5)
            fuzzyCompare(placed.bounds.y, 30, 0.5)
            compare(placed.text, "Approved")
            compare(placed.fontSize, 18)
            compare(placed.bold, true)
            compare(editor.tool, PDFMarkupTool.Select)
            compare(find(editor, "pdfHint").text, "Click to select, drag to move, corner to resize, Delete to remove.")
            compare(editor.text, "Approved")
        }

        function test_selectionDragsLiveAndDeletes() {
            const frame = makeEditor()
            const editor = frame.editor
            const canvas = find(editor, "pdfCanvas")
            mouseClick(find(editor, "pdfTool_select"))
            // A mark the file had, which a press inside selects.
            frame.fixture.addMark(0, 50, 20, 40, 30)
            const inside = viewOf(canvas, 60, 30)
            const halfway = viewOf(canvas, 65, 32)
            const moved = viewOf(canvas, 70, 35)
            root.calls = []
            mousePress(canvas, inside.x, inside.y)
            compare(frame.state.pdfSelectionPage, 0)
            compare(Qt.rect(frame.state.pdfSelectionX, frame.state.pdfSelectionY, frame.state.pdfSelectionWidth,
                            frame.state.pdfSelectionHeight), Qt.rect(50, 20, 40, 30))
            mouseMove(canvas, halfway.x, halfway.y)
            // Every drag event moves the mark at once; the press ends once.
            compare(root.calls.filter(call => call === "dragPdfMark").length, 1)
            fuzzyCompare(frame.fixture.marks(0)[0].bounds.x, 55, 0.5)
            mouseMove(canvas, moved.x, moved.y)
            mouseRelease(canvas, moved.x, moved.y)
            compare(root.calls.filter(call => call === "dragPdfMark").length, 2)
            const bounds = frame.fixture.marks(0)[0].bounds
            fuzzyCompare(bounds.x, 60, 0.5)
            fuzzyCompare(bounds.y, 25, 0.5)
            compare(bounds.width, 40)
            compare(root.calls.filter(call => call === "endPdfMarkDrag").length, 1)
            compare(root.calls[root.calls.length - 1], "endPdfMarkDrag")
            compare(frame.state.pdfLastAction, "move")
            compare(find(canvas, "pdfSelectionFrame").visible, true)

            root.calls = []
            keyClick(Qt.Key_Delete)
            compare(root.calls, ["deletePdfMark"])
            compare(frame.fixture.marks(0).length, 0)
            compare(frame.state.pdfLastAction, "delete mark")
        }

        function test_pagesInOneColumn() {
            const frame = makeEditor([[300, 400, 0], [300, 400, 90], [300, 400, 0]])
            const canvas = find(frame.editor, "pdfCanvas")
            const column = find(canvas, "pdfCanvasColumn")
            const rects = canvas.pageRects
            compare(rects.length, 3)
            // One under the other, the turned page as wide as the canvas allows, the gap alike.
            const gap = rects[1].y - (rects[0].y + rects[0].height)
            verify(gap > 0)
            fuzzyCompare(rects[2].y - (rects[1].y + rects[1].height), gap, 0.01)
            fuzzyCompare(rects[1].width / rects[1].height, 4 / 3, 0.01)
            fuzzyCompare(rects[0].width / rects[0].height, 3 / 4, 0.01)
            fuzzyCompare(rects[1].x + rects[1].width / 2, canvas.width / 2, 0.5)
            for (let i = 0; i < 3; ++i) {
                const page = find(canvas, "pdfCanvasPage_" + i)
                fuzzyCompare(page.y, rects[i].y, 0.5)
                fuzzyCompare(page.height, rects[i].height, 0.5)
            }
            verify(column.contentHeight > rects[2].y + rects[2].height)

            // The canvas asks for the pages in view only, and for more as it scrolls.
            tryVerify(() => frame.fixture.shownRange().last >= 0)
            let shown = frame.fixture.shownRange()
            compare(shown.first, 0)
            verify(shown.last < 2, "the last page is not in view at first")
            verify(shown.pixelsPerPoint > 0)
            checkColumnPicture(frame, "pdf-canvas-column-top")
            column.contentY = column.contentHeight - column.height
            tryVerify(() => frame.fixture.shownRange().last === 2)
            verify(frame.fixture.shownRange().first > 0)
            checkColumnPicture(frame, "pdf-canvas-column-end")

            // A stroke on the second, turned page is made in that page's space.
            canvas.showPage(1)
            const from = viewOf(canvas, 20, 50, 1)
            const to = viewOf(canvas, 120, 50, 1)
            root.calls = []
            mousePress(canvas, from.x, from.y)
            mouseMove(canvas, to.x, to.y)
            mouseRelease(canvas, to.x, to.y)
            compare(frame.fixture.marks(0).length, 0)
            const stroke = frame.fixture.marks(1)[0]
            fuzzyCompare(stroke.points[0].x, 20, 0.5)
            fuzzyCompare(stroke.points[0].y, 50, 0.5)
            fuzzyCompare(stroke.points[1].x, 120, 0.5)
        }
        function test_followsTheCurrentPage() {
            const frame = makeEditor([[300, 400, 0], [300, 400, 0], [300, 400, 0], [300, 400, 0]])
            const canvas = find(frame.editor, "pdfCanvas")
            const column = find(canvas, "pdfCanvasColumn")
            compare(column.contentY, 0)
            // A page command makes another page current: the column brings it to the top.
            const rects = canvas.pageRects
            const margin = rects[0].y
            const feature = frame.fixture.feature
            feature.nextPdfPage()
            feature.nextPdfPage()
            compare(frame.state.pdfPageIndex, 2)
            tryVerify(() => Math.abs(column.contentY - (rects[2].y - margin)) < 0.5, 5000, "page 3 at the top")
            // The last page: its top, as far as the column scrolls.
            feature.nextPdfPage()
            tryVerify(() => Math.abs(column.contentY - Math.min(rects[3].y - margin,
                                                               column.contentHeight - column.height)) < 0.5)
            verify(column.contentY > rects[2].y)
            for (let i = 0; i < 3; ++i)
                feature.previousPdfPage()
            tryCompare(column, "contentY", 0)
            // The current page deleted (the next one takes its place and index) is followed too,
            // wherever the column was scrolled to.
            feature.nextPdfPage()
            tryVerify(() => Math.abs(column.contentY - (rects[1].y - margin)) < 0.5)
            column.contentY = 0
            feature.deletePdfPage()
            compare(frame.state.pdfPages.length, 3)
            compare(frame.state.pdfPageIndex, 1)
            tryVerify(() => Math.abs(column.contentY - (canvas.pageRects[1].y - margin)) < 0.5, 5000, "the new page 2 at the top")
        }

        function test_threePagesInView() {
            // Short pages: all three show at once, each white with its dark lines, gaps between.
            const frame = makeEditor([[300, 40, 0], [300, 40, 0], [300, 40, 0]])
            const canvas = find(frame.editor, "pdfCanvas")
            tryVerify(() => frame.fixture.shownRange().last === 2)
            compare(frame.fixture.shownRange().first, 0)
            const rects = canvas.pageRects
            verify(rects[2].y + rects[2].height < canvas.height)
            checkColumnPicture(frame, "pdf-canvas-three-pages")
            const image = grabImage(frame)
            for (let i = 0; i < 2; ++i) {
                // The middle of each gap is the dark well.
                const gapY = (rects[i].y + rects[i].height + rects[i + 1].y) / 2
                const p = canvas.mapToItem(frame, canvas.width / 2, gapY)
                const pixel = image.pixel(Math.round(p.x), Math.round(p.y))
                verify(pixel.r + pixel.g + pixel.b < 0.5, "gap " + i + " is not dark")
            }
        }
        // Pages are white, the gaps between them and the well dark; not blank, not black.
        function checkColumnPicture(frame, name) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 560)
            compare(image.height, 400)
            const canvas = find(frame.editor, "pdfCanvas")
            const column = find(canvas, "pdfCanvasColumn")
            let white = 0
            let dark = 0
            for (let y = 0; y < canvas.height; y += 4) {
                const p = canvas.mapToItem(frame, canvas.width / 2, y)
                const pixel = image.pixel(Math.round(p.x), Math.round(p.y))
                const sum = pixel.r + pixel.g + pixel.b
                if (sum > 2.9)
                    ++white
                else if (sum < 0.5)
                    ++dark
            }
            verify(white > canvas.height / 8, name + ": no page shows, " + white)
            verify(dark > 0, name + ": no gap or well shows")
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + name + ".png")
        }
    }
}
