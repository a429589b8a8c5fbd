pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The surface on which marks are made: every page of the document in one scrolling column in a
// dark rounded well, the stroke being drawn and the selected mark's frame drawn over its page.
// A press acts on the page under it or the nearest one and becomes a stroke, a text box or a
// selection by the tool; a drag of the selection moves or resizes the mark as the pointer goes;
// Delete and Backspace remove the selection. The column scrolls to the current page whenever it
// changes. The feature renders only the pages in view.
Item {
    id: canvas

    required property PDFQuickEditFeature pdfQuickEdit
    readonly property PDFQuickEditState markup: pdfQuickEdit.state
    /// A PDFMarkupTool.Tool.
    property int tool: PDFMarkupTool.Draw
    property string ink: "red"
    property string text: ""
    property string fontName: "Helvetica"
    property real fontSize: 18
    property bool isBold: false
    property bool isItalic: false
    /// The canvas switched the tool by itself (to Select after placing text).
    signal toolChangeRequested(int tool)

    readonly property int pageCount: markup.pdfPages.length
    /// Each page's place in the column, in the column's own coordinates.
    readonly property list<rect> pageRects: column.rects
    readonly property real columnScale: column.columnScale
    // The press in progress: its page, the stroke's page points, or the selection being dragged.
    property int activePage: -1
    property bool dragging: false
    property rect dragOriginal
    property rect dragFrame
    property point dragStart
    property bool resizing: false
    /// The selected mark's frame in its page's space; empty for none.
    readonly property rect selection: Qt.rect(markup.pdfSelectionX, markup.pdfSelectionY, markup.pdfSelectionWidth,
                                              markup.pdfSelectionHeight)
    readonly property int selectionPage: dragging ? activePage : markup.pdfSelectionPage
    readonly property rect shownSelection: dragging ? dragFrame : selection

    clip: true

    PDFStrokeDraft {
        id: stroke
    }

    PDFMarkupColumn {
        id: column
        pages: canvas.markup.pdfPages
        columnWidth: canvas.width
        // Once the column is in place: the feature's answer changes the pages it is given.
        onColumnChanged: canvas.reportShownLater()
    }

    onHeightChanged: reportShown()
    // The column follows the current page: a page command, an undo or another document brings
    // the page it leaves current into view.
    // (Once the column has laid the pages out anew.)
    onPageCountChanged: showCurrentPageLater()
    // Qt 6.4's linter does not know Qt.callLater as a method.
    // qmllint disable
    function showCurrentPageLater() { Qt.callLater(canvas.showCurrentPage) }
    function reportShownLater() { Qt.callLater(canvas.reportShown) }
    // qmllint enable
    Connections {
        target: canvas.markup
        function onPdfPageIndexChanged() { canvas.showCurrentPageLater() }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    Flickable {
        id: scroller
        objectName: "pdfCanvasColumn"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.columnHeight)
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: canvas.reportShown()

        Repeater {
            model: canvas.pageCount
            delegate: Item {
                id: pageItem
                required property int index
                readonly property rect place: index < column.rects.length ? column.rects[index] : Qt.rect(0, 0, 0, 0)
                objectName: "pdfCanvasPage_" + index
                x: place.x
                y: place.y
                width: place.width
                height: place.height

                // White until the page's picture arrives.
                Rectangle {
                    anchors.fill: parent
                    color: "white"
                }
                ArtworkImage {
                    anchors.fill: parent
                    image: canvas.markup.pdfPages[pageItem.index]?.image
                }
            }
        }

        Canvas {
            id: strokeLayer
            readonly property rect place: canvas.activePage >= 0 && canvas.activePage < column.rects.length
                                          ? column.rects[canvas.activePage] : Qt.rect(0, 0, 0, 0)
            x: place.x
            y: place.y
            width: Math.max(1, place.width)
            height: Math.max(1, place.height)
            visible: stroke.count > 1
            onPaint: {
                const context = getContext("2d")
                context.reset()
                const points = stroke.points
                if (points.length < 2)
                    return
                context.lineCap = "round"
                context.lineJoin = "round"
                context.lineWidth = (canvas.tool === PDFMarkupTool.Highlight ? 12 : 2.5) * canvas.columnScale
                context.strokeStyle = canvas.tool === PDFMarkupTool.Highlight ? Qt.rgba(1, 0.8, 0, 0.45)
                                                                  : PDFMarkupLogic.inkColor(canvas.ink)
                context.beginPath()
                for (let i = 0; i < points.length; ++i) {
                    const p = canvas.viewPoint(canvas.activePage, points[i])
                    if (i === 0)
                        context.moveTo(p.x - x, p.y - y)
                    else
                        context.lineTo(p.x - x, p.y - y)
                }
                context.stroke()
            }
        }

        Item {
            id: selectionFrame
            objectName: "pdfSelectionFrame"
            // The page's place is read here: the mapping follows the column.
            readonly property rect viewRect: canvas.selectionPage >= 0 && canvas.selectionPage < column.rects.length
                                             ? canvas.viewRect(canvas.selectionPage, canvas.shownSelection)
                                             : Qt.rect(0, 0, 0, 0)
            visible: canvas.shownSelection.width > 0 && viewRect.width > 0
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
                readonly property point corner: canvas.selectionPage >= 0 && canvas.selectionPage < column.rects.length
                                                ? canvas.viewPoint(canvas.selectionPage,
                                                                   Qt.point(canvas.shownSelection.x + canvas.shownSelection.width,
                                                                            canvas.shownSelection.y + canvas.shownSelection.height))
                                                : Qt.point(0, 0)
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
            width: scroller.contentWidth
            height: scroller.contentHeight
            focus: true
            // A drag on the canvas draws or moves marks; the wheel scrolls the column.
            preventStealing: true
            onPressed: mouse => {
                forceActiveFocus()
                canvas.press(mouse.x, mouse.y)
            }
            onPositionChanged: mouse => canvas.drag(mouse.x, mouse.y)
            onReleased: canvas.release()
            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) && canvas.selection.width > 0) {
                    canvas.pdfQuickEdit.deletePdfMark()
                    event.accepted = true
                }
            }
        }
    }

    /// Tells the feature which pages are in view and how finely to render them.
    function reportShown() {
        if (pageCount === 0 || width <= 0 || height <= 0)
            return
        const shown = column.shownPages(scroller.contentY, scroller.contentY + height)
        const ratio = Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        pdfQuickEdit.showPdfPages(shown.x, shown.y, columnScale * ratio)
    }
    /// Scrolls the column so that page `index` starts at the top, below the margin every page has.
    function showPage(index: int) {
        if (index < 0 || index >= pageCount)
            return
        scroller.contentY = Math.max(0, Math.min(column.rect(index).y - column.rect(0).y, scroller.contentHeight - height))
    }

    function showCurrentPage() {
        showPage(markup.pdfPageIndex)
    }

    function pagePoint(page: int, x: real, y: real): point {
        return column.toPage(page, x, y)
    }
    function viewPoint(page: int, p: point): point {
        return column.toView(page, p)
    }
    function viewRect(page: int, r: rect): rect {
        return column.rectToView(page, r)
    }

    function press(x: real, y: real) {
        dragging = false
        activePage = column.pageNear(y)
        if (activePage < 0)
            return
        const p = pagePoint(activePage, x, y)
        dragStart = p
        if (tool === PDFMarkupTool.Draw || tool === PDFMarkupTool.Highlight) {
            stroke.start(p)
            return
        }
        if (tool === PDFMarkupTool.Text) {
            pdfQuickEdit.placePdfText(activePage, p.x, p.y, text, fontName, fontSize, isBold, isItalic, ink)
            if (text.trim().length === 0)
                return
            // The new box is this press's drag subject.
            toolChangeRequested(PDFMarkupTool.Select)
            beginDrag(false)
            return
        }
        pdfQuickEdit.selectPdfMark(activePage, p.x, p.y)
        if (markup.pdfSelectionPage === activePage && PDFMarkupLogic.hits(selection, p.x, p.y))
            beginDrag(PDFMarkupLogic.inResizeZone(selection, p.x, p.y))
    }
    function beginDrag(resizes: bool) {
        dragOriginal = selection
        dragFrame = dragOriginal
        resizing = resizes
        dragging = dragOriginal.width > 0
    }
    function drag(x: real, y: real) {
        if (activePage < 0)
            return
        const p = pagePoint(activePage, x, y)
        if (stroke.count > 0) {
            stroke.extend(p)
            strokeLayer.requestPaint()
        } else if (dragging) {
            dragFrame = PDFMarkupLogic.draggedFrame(dragOriginal, p.x - dragStart.x, p.y - dragStart.y, resizing)
            pdfQuickEdit.dragPdfMark(dragFrame, resizing)
        }
    }
    function release() {
        if (activePage >= 0)
            stroke.commit(pdfQuickEdit, activePage, tool === PDFMarkupTool.Highlight, ink)
        stroke.clear()
        strokeLayer.requestPaint()
        if (dragging)
            pdfQuickEdit.endPdfMarkDrag()
        dragging = false
        activePage = -1
    }
}
