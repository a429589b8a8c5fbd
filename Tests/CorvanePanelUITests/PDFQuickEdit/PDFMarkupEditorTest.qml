import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The markup editor over a state made here: its first choices, the highlight tool dimming the
// inks, the font and size choices, strokes and text boxes made with the pointer in page
// space, the switch to Select after placing text, Delete on a selection, and a screenshot.
Item {
    id: root

    width: 560
    height: 400

    property var calls: []

    Component {
        id: stateComponent
        PDFQuickEditMarkupState {
            pdfDocumentOpen: true
            pdfPageWidth: 200
            pdfPageHeight: 100
            onAddPdfStrokeRequested: (points, highlight, ink) => root.calls.push({ kind: "stroke", points: points, highlight: highlight, ink: ink })
            onPlacePdfTextRequested: (x, y, text, fontName, fontSize, bold, italic, ink) =>
                root.calls.push({ kind: "text", x: x, y: y, text: text, fontName: fontName, fontSize: fontSize, bold: bold, ink: ink })
            onSelectPdfMarkRequested: (x, y) => root.calls.push({ kind: "select", x: x, y: y })
            onTransformPdfMarkRequested: (frame, resizing, recorded) => root.calls.push({ kind: "transform", frame: frame, resizing: resizing })
            onDeletePdfMarkRequested: root.calls.push({ kind: "delete" })
        }
    }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property PDFQuickEditMarkupState state
            property alias editor: editor
            color: "black"
            width: 560
            height: 400
            PDFMarkupEditor { id: editor; anchors.fill: parent; markup: frame.state }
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
        function makeEditor() {
            const state = stateComponent.createObject(root, { pdfPageImage: pdfFixtures.pageImage(400, 200) })
            const frame = createTemporaryObject(frameComponent, root, { state: state })
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        // Canvas point of a page point.
        function viewOf(canvas, x, y) {
            return PDFMarkupLogic.toView(x, y, canvas.frame, 200, 100, 0)
        }

        function test_firstChoices() {
            const frame = makeEditor()
            const editor = frame.editor
            compare(editor.tool, "draw")
            compare(editor.ink, "red")
            compare(find(editor, "pdfHint").text, "Drag to draw. Ctrl+Z undoes.")
            compare(find(editor, "pdfInk_red").Accessible.selected, true)
            compare(find(editor, "pdfInk_blue").Accessible.selected, false)
            compare(find(editor, "pdfFont").currentText, "Helvetica")
            compare(find(editor, "pdfSize").displayText, "18 pt")
            verify(!find(editor, "pdfBold").checked && !find(editor, "pdfItalic").checked)

            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 560)
            compare(image.height, 400)
            // The page is white in the middle of the canvas; the chrome around it is dark.
            const canvas = find(editor, "pdfCanvas")
            const middle = canvas.mapToItem(frame, canvas.width / 2, canvas.height / 2 + 30)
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
            const editor = makeEditor().editor
            const canvas = find(editor, "pdfCanvas")
            const from = viewOf(canvas, 20, 50)
            const to = viewOf(canvas, 120, 50)
            mousePress(canvas, from.x, from.y)
            mouseMove(canvas, (from.x + to.x) / 2, from.y)
            mouseMove(canvas, to.x, to.y)
            mouseRelease(canvas, to.x, to.y)
            compare(root.calls.length, 1)
            const stroke = root.calls[0]
            compare(stroke.kind, "stroke")
            compare(stroke.highlight, false)
            compare(stroke.ink, "red")
            compare(stroke.points.length, 3)
            fuzzyCompare(stroke.points[0].x, 20, 0.5)
            fuzzyCompare(stroke.points[0].y, 50, 0.5)
            fuzzyCompare(stroke.points[2].x, 120, 0.5)

            // A click without a drag makes nothing.
            root.calls = []
            mouseClick(canvas, from.x, from.y)
            compare(root.calls.length, 0)
        }

        function test_textSwitchesToSelect() {
            const editor = makeEditor().editor
            const canvas = find(editor, "pdfCanvas")
            mouseClick(find(editor, "pdfTool_text"))
            compare(find(editor, "pdfHint").text, "Type above, then click where it goes.")
            const at = viewOf(canvas, 40, 30)
            // Blank text: the model places nothing and the tool stays.
            editor.text = "   "
            mouseClick(canvas, at.x, at.y)
            compare(editor.tool, "text")
            editor.text = "Approved"
            mouseClick(find(editor, "pdfBold"))
            root.calls = []
            mouseClick(canvas, at.x, at.y)
            compare(root.calls[0].kind, "text")
            fuzzyCompare(root.calls[0].x, 40, 0.5)
            fuzzyCompare(root.calls[0].y, 30, 0.5)
            compare(root.calls[0].text, "Approved")
            compare(root.calls[0].fontSize, 18)
            compare(root.calls[0].bold, true)
            compare(editor.tool, "select")
            compare(find(editor, "pdfHint").text, "Click to select, drag to move, corner to resize, Delete to remove.")
            compare(editor.text, "Approved")
        }

        function test_selectionDragsAndDeletes() {
            const frame = makeEditor()
            const editor = frame.editor
            const canvas = find(editor, "pdfCanvas")
            mouseClick(find(editor, "pdfTool_select"))
            // The model answers a press with the selected frame.
            frame.state.pdfSelectionX = 50
            frame.state.pdfSelectionY = 20
            frame.state.pdfSelectionWidth = 40
            frame.state.pdfSelectionHeight = 30
            const inside = viewOf(canvas, 60, 30)
            const moved = viewOf(canvas, 70, 35)
            mousePress(canvas, inside.x, inside.y)
            mouseMove(canvas, moved.x, moved.y)
            mouseRelease(canvas, moved.x, moved.y)
            const transform = root.calls.filter(call => call.kind === "transform")[0]
            verify(transform !== undefined)
            compare(transform.resizing, false)
            fuzzyCompare(transform.frame.x, 60, 0.5)
            fuzzyCompare(transform.frame.y, 25, 0.5)
            compare(find(canvas, "pdfSelectionFrame").visible, true)

            root.calls = []
            keyClick(Qt.Key_Delete)
            compare(root.calls, [{ kind: "delete" }])
        }
    }
}
