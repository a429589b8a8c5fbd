import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The surface on which marks are made: the current page fitted in a dark rounded well, the
// stroke being drawn and the selected mark's frame drawn over it. A press becomes a stroke, a
// text box or a selection by the tool; a drag of the selection moves or resizes its frame and
// the model takes the frame at release; Delete and Backspace remove the selection.
Item {
    id: canvas

    required property PDFQuickEditMarkupState markup
    property string tool: "draw"
    property string ink: "red"
    property string text: ""
    property string fontName: "Helvetica"
    property real fontSize: 18
    property bool isBold: false
    property bool isItalic: false
    /// The canvas switched the tool by itself (to Select after placing text).
    signal toolChangeRequested(string tool)

    readonly property size pageSize: Qt.size(markup.pdfPageWidth, markup.pdfPageHeight)
    readonly property int rotation: markup.pdfPageRotation
    readonly property rect frame: PDFMarkupLogic.pageFrame(width, height, pageSize.width, pageSize.height,
                                                           rotation, 8)
    // The press in progress: the stroke's page points, or the selection being dragged.
    property var strokePoints: []
    property bool dragging: false
    property rect dragOriginal
    property rect dragFrame
    property point dragStart
    property bool resizing: false
    property bool recordsDrag: true
    /// The selected mark's frame in page space; empty for none.
    readonly property rect selection: Qt.rect(markup.pdfSelectionX, markup.pdfSelectionY, markup.pdfSelectionWidth,
                                              markup.pdfSelectionHeight)
    readonly property rect shownSelection: dragging ? dragFrame : selection

    clip: true

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    ArtworkImage {
        objectName: "pdfCanvasPage"
        x: canvas.frame.x
        y: canvas.frame.y
        width: canvas.frame.width
        height: canvas.frame.height
        image: canvas.markup.pdfPageImage
    }
    Canvas {
        id: strokeLayer
        anchors.fill: parent
        visible: canvas.strokePoints.length > 1
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const points = canvas.strokePoints
            if (points.length < 2)
                return
            const scale = canvas.frame.width / Math.max(1, canvas.rotation % 180 === 0 ? canvas.pageSize.width
                                                                                       : canvas.pageSize.height)
            context.lineCap = "round"
            context.lineJoin = "round"
            context.lineWidth = (canvas.tool === "highlight" ? 12 : 2.5) * scale
            context.strokeStyle = canvas.tool === "highlight" ? Qt.rgba(1, 0.8, 0, 0.45) : PDFMarkupLogic.inkColor(canvas.ink)
            context.beginPath()
            for (let i = 0; i < points.length; ++i) {
                const p = canvas.viewPoint(points[i])
                if (i === 0)
                    context.moveTo(p.x, p.y)
                else
                    context.lineTo(p.x, p.y)
            }
            context.stroke()
        }
    }
    Item {
        id: selectionFrame
        objectName: "pdfSelectionFrame"
        readonly property rect viewRect: PDFMarkupLogic.rectToView(canvas.shownSelection, canvas.frame,
                                                                   canvas.pageSize.width, canvas.pageSize.height,
                                                                   canvas.rotation)
        visible: canvas.shownSelection.width > 0
        x: viewRect.x
        y: viewRect.y
        width: viewRect.width
        height: viewRect.height
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1.5
            border.color: "#0a84ff"
        }
        Rectangle {
            // The resize handle on the corner of largest x and y of the page's own space.
            readonly property point corner: PDFMarkupLogic.toView(canvas.shownSelection.x + canvas.shownSelection.width,
                                                                  canvas.shownSelection.y + canvas.shownSelection.height,
                                                                  canvas.frame, canvas.pageSize.width,
                                                                  canvas.pageSize.height, canvas.rotation)
            x: corner.x - selectionFrame.x - 5
            y: corner.y - selectionFrame.y - 5
            width: 10
            height: 10
            radius: 5
            color: "#0a84ff"
        }
    }

    MouseArea {
        objectName: "pdfCanvasArea"
        anchors.fill: parent
        focus: true
        onPressed: mouse => {
            forceActiveFocus()
            canvas.press(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => canvas.drag(mouse.x, mouse.y)
        onReleased: canvas.release()
        Keys.onPressed: event => {
            if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) && canvas.selection.width > 0) {
                canvas.markup.deletePdfMark()
                event.accepted = true
            }
        }
    }

    function pagePoint(x: real, y: real): point {
        return PDFMarkupLogic.toPage(x, y, frame, pageSize.width, pageSize.height, rotation)
    }
    function viewPoint(p: point): point {
        return PDFMarkupLogic.toView(p.x, p.y, frame, pageSize.width, pageSize.height, rotation)
    }

    function press(x: real, y: real) {
        if (frame.width <= 0)
            return
        const p = pagePoint(x, y)
        dragStart = p
        dragging = false
        if (tool === "draw" || tool === "highlight") {
            strokePoints = [p]
            return
        }
        if (tool === "text") {
            markup.placePdfText(p.x, p.y, text, fontName, fontSize, isBold, isItalic, ink)
            if (text.trim() === "")
                return
            // The new box is this press's drag subject; undoing "text" removes it wherever it is.
            toolChangeRequested("select")
            beginDrag(false, false)
            return
        }
        markup.selectPdfMark(p.x, p.y)
        if (PDFMarkupLogic.hits(selection, p.x, p.y))
            beginDrag(PDFMarkupLogic.inResizeZone(selection, p.x, p.y), true)
    }
    function beginDrag(resizes: bool, records: bool) {
        dragOriginal = selection
        dragFrame = dragOriginal
        resizing = resizes
        recordsDrag = records
        dragging = dragOriginal.width > 0
    }
    function drag(x: real, y: real) {
        const p = pagePoint(x, y)
        if (strokePoints.length > 0) {
            strokePoints = strokePoints.concat([p])
            strokeLayer.requestPaint()
        } else if (dragging) {
            dragFrame = PDFMarkupLogic.draggedFrame(dragOriginal, p.x - dragStart.x, p.y - dragStart.y, resizing)
        }
    }
    function release() {
        if (strokePoints.length > 1)
            markup.addPdfStroke(strokePoints, tool === "highlight", ink)
        strokePoints = []
        strokeLayer.requestPaint()
        if (dragging && !sameRect(dragFrame, dragOriginal))
            markup.transformPdfMark(dragFrame, resizing, recordsDrag)
        dragging = false
    }
    function sameRect(a: rect, b: rect): bool {
        return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height
    }
}
