pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The PDF quick editor: without a document a short band that invites a PDF; with one, the
// page preview, the page commands, the status line and the markup editor below. Every change
// goes to the model; the band keeps only whether a drag is over it.
Item {
    id: band
    objectName: "PDFQuickEditBand"

    required property PDFQuickEditFeature pdfQuickEdit
    readonly property PDFQuickEditState pdf: pdfQuickEdit.state
    property color accent: PanelViewDefaults.bandAccent("PDFQuickEditBand")
    /// After an open and after a close: the panel takes the band's new height.
    signal documentOpened()

    readonly property bool hasDocument: pdf.pdfDocumentOpen
    readonly property bool dirty: pdf.hasPdfLastAction
    property bool isDropTargeted: false

    implicitWidth: 560
    implicitHeight: hasDocument ? 570 : 164

    PDFQuickEditBandModel {
        id: viewModel
        state: band.pdf
    }
    clip: leavingAnimation.running

    // The document area comes in by sliding down from the top edge while fading in, and leaves
    // by fading out; with reduced motion it only fades.
    readonly property deckAnimation entrance: PDFQuickEditBandLogic.documentEntrance()
    property real entering: 1
    property real leaving: 0
    readonly property real entered: entrance.valueAt(entering)

    // The panel follows the band's height after every open and close.
    onHasDocumentChanged: {
        documentOpened()
        if (hasDocument) {
            leavingAnimation.stop()
            leaving = 0
            enteringAnimation.restart()
        } else {
            enteringAnimation.stop()
            entering = 1
            leavingAnimation.restart()
        }
    }
    NumberAnimation {
        id: enteringAnimation
        target: band
        property: "entering"
        from: 0
        to: 1
        duration: band.entrance.duration
    }
    NumberAnimation {
        id: leavingAnimation
        target: band
        property: "leaving"
        from: 0
        to: 1
        duration: band.entrance.duration
    }

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, band.isDropTargeted ? 0.22 : 0.10)
        to: Qt.rgba(1, 1, 1, 0.025)
        Behavior on from { enabled: !Motion.reduce; ColorAnimation { duration: 160 } }
    }

    Shortcut {
        // The platform's undo key (Ctrl+Z).
        sequences: [StandardKeys.Undo]
        enabled: band.hasDocument && band.dirty
        onActivated: band.pdfQuickEdit.undoPdfEdit()
    }

    Column {
        id: bandColumn
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 7

        ToolBandHeader {
            id: header
            width: parent.width
            symbol: "doc.richtext"
            title: qsTr("PDF QUICK EDIT")
            accent: band.accent

            ChipButton {
                objectName: "pdfUndo"
                visible: band.hasDocument
                enabled: band.dirty
                tint: band.accent
                symbol: "arrow.uturn.backward"
                accessibleName: qsTr("Undo")
                toolTip: viewModel.undoHelp
                onClicked: band.pdfQuickEdit.undoPdfEdit()
            }
            ChipButton {
                objectName: "pdfOpen"
                tint: band.accent
                text: qsTr("Open PDF")
                symbol: "plus"
                onClicked: band.pdfQuickEdit.choosePdf()
            }
            ChipButton {
                objectName: "pdfSave"
                visible: band.hasDocument
                enabled: band.dirty
                tint: band.accent
                text: qsTr("Save copy")
                symbol: "square.and.arrow.down"
                onClicked: band.pdfQuickEdit.savePdfCopy()
            }
            ChipButton {
                objectName: "pdfClose"
                visible: band.hasDocument
                tint: band.accent
                text: PDFQuickEditBandLogic.closeTitle(band.pdf.pdfConfirmingClose)
                symbol: "xmark"
                toolTip: PDFQuickEditBandLogic.closeHelp(band.dirty)
                onClicked: band.pdfQuickEdit.closePdf()
            }
        }

        // No document: the opening hint, or why the last open failed.
        Row {
            objectName: "pdfEmptyRow"
            visible: !band.hasDocument
            width: parent.width
            height: parent.height - header.height - bandColumn.spacing
            spacing: 9
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "doc.text.magnifyingglass"
                size: 20
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                objectName: "pdfEmptyStatus"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 29
                text: band.pdf.pdfStatus
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 10
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }

        Item {
            objectName: "pdfDocumentArea"
            visible: band.hasDocument || leavingAnimation.running
            width: parent.width
            // Leaving, it takes no room: the empty row shows through while it fades.
            height: band.hasDocument ? parent.height - header.height - bandColumn.spacing : 0
            clip: enteringAnimation.running

            Column {
                id: documentArea
                objectName: "pdfDocumentColumn"
                width: parent.width
                height: parent.height
                spacing: 8
                opacity: band.hasDocument ? Math.min(1, band.entered) : 1 - band.entrance.valueAt(band.leaving)
                transform: Translate {
                    y: band.hasDocument && !Motion.reduce ? -(1 - band.entered) * documentArea.height : 0
                }

                Row {
                    id: pageRow
                    width: parent.width
                    spacing: 10

                    PDFPagePreview {
                        objectName: "pdfPagePreview"
                        width: 82
                        height: 94
                        image: band.pdf.pdfPageImage
                        imageSize: viewModel.pageImageSize
                    }

                    Column {
                        width: parent.width - 92
                        spacing: 7

                        Row {
                            width: parent.width
                            spacing: 6
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "doc.richtext"
                                size: 10
                                color: band.accent
                            }
                            Text {
                                objectName: "pdfTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 16 - counter.width - 12
                                text: PDFQuickEditBandLogic.title(band.pdf.pdfFileName)
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: 10
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                            Text {
                                id: counter
                                objectName: "pdfCounter"
                                anchors.verticalCenter: parent.verticalCenter
                                text: PDFQuickEditBandLogic.pageCounter(band.pdf.pdfPageIndex, band.pdf.pdfPageCount)
                                textFormat: Text.PlainText
                                font.pixelSize: 9
                                font.weight: Font.Medium
                                font.family: "monospace"
                                color: Qt.rgba(1, 1, 1, 0.55)
                            }
                        }

                        Row {
                            spacing: 5
                            Repeater {
                                model: PDFQuickEditBandLogic.pageCommands()
                                delegate: ChipButton {
                                    id: pageCommand
                                    required property pdfPageCommand modelData
                                    objectName: "pdfPage_" + modelData.name
                                    tint: modelData.destructive ? "#ff453a" : band.accent
                                    symbol: modelData.symbol
                                    accessibleName: modelData.title
                                    toolTip: modelData.title
                                    enabled: PDFQuickEditBandLogic.commandEnabled(modelData.name, band.pdf.pdfPageIndex,
                                                                                  band.pdf.pdfPageCount)
                                    onClicked: PDFQuickEditBandLogic.runPageCommand(band.pdfQuickEdit, pageCommand.modelData.name)
                                }
                            }
                        }

                        Text {
                            objectName: "pdfStatusLine"
                            width: parent.width
                            text: PDFQuickEditBandLogic.statusLine(band.pdf.pdfConfirmingQuit, band.pdf.pdfConfirmingClose,
                                                                      band.pdf.pdfConfirmingReplace, band.dirty,
                                                                      band.pdf.pdfStatus)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 8
                            color: band.dirty ? band.accent : Qt.rgba(1, 1, 1, 0.55)
                        }
                    }
                }

                ContextLoader {
                    objectName: "pdfEditorLoader"
                    width: parent.width
                    height: parent.height - pageRow.height - documentArea.spacing
                    // The editor's choices start afresh with each shown document, not with each file.
                    active: band.hasDocument
                    sourceComponent: editorComponent
                }
                Component {
                    id: editorComponent
                    PDFMarkupEditor {
                        pdfQuickEdit: band.pdfQuickEdit
                    }
                }
            }
        }
    }

    DropArea {
        objectName: "pdfDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: drag => { band.isDropTargeted = drag.hasUrls }
        onExited: band.isDropTargeted = false
        onDropped: drop => {
            band.isDropTargeted = false
            if (!band.dropUrls(drop.urls)) {
                drop.accepted = false
                return
            }
            drop.accept(Qt.CopyAction)
        }
    }

    /// Opens the first dropped PDF; false when none is one or the open only asked first.
    // Untyped: Qt 6.4's compiler cannot resolve a list<url> parameter.
    function dropUrls(urls: var): bool {
        return PDFQuickEditBandLogic.openFirstPdf(pdfQuickEdit, urls)
    }
}
