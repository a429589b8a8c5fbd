pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Text recognition: the image from the clipboard or a file in a thumbnail, with a scanning line
// while the feature reads it, and the recognised text (or the feature's sentence) beside it. The
// text recognition feature gets the image and reads it; the band copies the text.
Item {
    id: band
    objectName: "OCRBand"

    required property OCRFeature ocr
    readonly property OCRState ocrState: ocr.state
    property color accent: PanelViewDefaults.bandAccent("OCRBand")
    readonly property bool hasText: ocrState.ocrText.length > 0
    readonly property bool hasPreview: preview.hasImage

    implicitWidth: 560
    implicitHeight: 150

    ToolBandSurface {
        anchors.fill: parent
        from: band.hasText ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.12) : Qt.rgba(1, 1, 1, 0.04)
        to: band.hasText ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(1, 1, 1, 0.04)
    }

    Column {
        id: column
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 6

        ToolBandHeader {
            id: header
            width: parent.width
            symbol: "text.viewfinder"
            title: qsTr("OCR")
            accent: band.accent

            ChipButton {
                objectName: "ocrClipboard"
                tint: band.accent
                text: qsTr("Clipboard")
                symbol: "doc.on.clipboard"
                onClicked: band.ocr.runOCRFromClipboard()
            }
            ChipButton {
                objectName: "ocrFile"
                tint: band.accent
                text: qsTr("File")
                symbol: "photo"
                onClicked: band.ocr.runOCRFromFile()
            }
            ChipButton {
                objectName: "ocrCopy"
                tint: band.accent
                text: copied.running ? qsTr("Copied") : qsTr("Copy")
                symbol: copied.running ? "checkmark" : "doc.on.doc"
                enabled: band.hasText
                onClicked: if (ToolBandsLogic.copyText(band.ocrState.ocrText)) copied.restart()
                Timer { id: copied; interval: DeckMotion.confirmation }
            }
            ChipButton {
                objectName: "ocrClear"
                tint: band.accent
                visible: band.hasPreview || band.hasText
                enabled: !band.ocrState.ocrBusy
                text: qsTr("Clear")
                symbol: "xmark"
                accessibleName: qsTr("Clear OCR result and image preview")
                onClicked: band.ocr.clearOCR()
            }
        }

        Row {
            id: row
            width: parent.width
            height: parent.height - header.height - (statusLine.visible ? statusLine.height + column.spacing : 0)
                    - column.spacing
            spacing: 10

            ToolBandThumbnail {
                id: preview
                objectName: "ocrPreview"
                anchors.verticalCenter: parent.verticalCenter
                width: 88
                height: 64
                image: band.ocrState.ocrPreview
                placeholderSymbol: "text.viewfinder"
                accent: band.accent
                busy: band.ocrState.ocrBusy
                highlighted: band.ocrState.ocrBusy
                Accessible.name: hasImage ? qsTr("OCR image preview") : qsTr("No image selected")

                // The scanning line glides down and up while the model reads the image.
                Rectangle {
                    id: scanLine
                    objectName: "ocrScanLine"
                    visible: band.ocrState.ocrBusy
                    width: parent.width
                    height: 1.5
                    y: parent.height / 2 - height / 2 + (Motion.reduce ? parent.height / 2 - 4 : sweep)
                    property real sweep: 4 - parent.height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: band.accent }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    SequentialAnimation on sweep {
                        running: scanLine.visible && band.visible && !Motion.reduce
                        loops: Animation.Infinite
                        NumberAnimation { from: 4 - preview.height / 2; to: preview.height / 2 - 4; duration: 1800 }
                        NumberAnimation { from: preview.height / 2 - 4; to: 4 - preview.height / 2; duration: 1800 }
                    }
                }
            }

            ScrollView {
                id: textArea
                width: parent.width - preview.width - row.spacing
                height: parent.height
                ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                TextEdit {
                    objectName: "ocrText"
                    width: textArea.width
                    readOnly: true
                    selectByMouse: true
                    // Selecting the text takes no keyboard from the desktop.
                    activeFocusOnPress: false
                    text: band.hasText ? band.ocrState.ocrText : band.ocrState.ocrStatus
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 11
                    font.family: "monospace"
                    color: band.hasText ? "white" : Qt.rgba(1, 1, 1, 0.6)
                    selectionColor: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.5)
                }
            }
        }

        Text {
            id: statusLine
            objectName: "ocrStatusLine"
            visible: band.hasText
            width: parent.width
            text: band.ocrState.ocrStatus
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.6)
            elide: Text.ElideRight
        }
    }
}
