pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The image converter: one image, dropped on the band or chosen from a file, its thumbnail,
// the output format and, for lossy formats, the quality; "Convert & Save" writes a copy and
// "Show" reveals it. The image converter feature decodes, asks where to save and converts.
Item {
    id: band
    objectName: "ImageConverterBand"

    required property ImageConverterFeature converter
    readonly property ImageConverterState converterState: converter.state
    property color accent: PanelViewDefaults.bandAccent("ImageConverterBand")
    readonly property bool isDropTarget: dropArea.containsDrag
    readonly property bool hasSource: viewModel.hasSource

    ImageConverterBandModel {
        id: viewModel
        state: band.converterState
    }
    readonly property bool lossy: ToolBandsLogic.isLossy(converterState.imageConverterFormat)

    // Only the first file of a drop is loaded; a drop without one changes nothing. Untyped:
    // Qt 6.4's compiler cannot resolve a list<url> parameter.
    function dropFiles(urls: var) {
        if (ToolBandsLogic.hasFirstFile(urls))
            converter.loadImageForConversion(ToolBandsLogic.firstFile(urls))
    }

    implicitWidth: 560
    implicitHeight: 180

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.1)
        to: Qt.rgba(1, 1, 1, 0.03)
    }

    Column {
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 7

        ToolBandHeader {
            id: header
            width: parent.width
            symbol: "photo.badge.arrow.down"
            title: qsTr("IMAGE CONVERTER")
            accent: band.accent

            ChipButton {
                objectName: "converterFile"
                tint: band.accent
                text: qsTr("File")
                symbol: "photo"
                onClicked: band.converter.runImageConverterFromFile()
            }
            ChipButton {
                objectName: "converterSave"
                tint: band.accent
                text: qsTr("Convert & Save")
                symbol: "arrow.down"
                enabled: band.hasSource && !band.converterState.imageConverterBusy
                onClicked: band.converter.runImageConversion()
            }
            ChipButton {
                objectName: "converterShow"
                tint: band.accent
                visible: band.converterState.hasImageConverterSavedURL
                text: qsTr("Show")
                symbol: "folder"
                accessibleName: qsTr("Reveal saved file in the file manager")
                onClicked: band.converter.revealSavedImage()
            }
            ChipButton {
                objectName: "converterClear"
                tint: band.accent
                visible: band.hasSource
                enabled: !band.converterState.imageConverterBusy
                text: qsTr("Clear")
                symbol: "xmark"
                accessibleName: qsTr("Clear selected image")
                onClicked: band.converter.clearImageConversion()
            }
        }

        Row {
            width: parent.width
            spacing: 10

            ToolBandThumbnail {
                objectName: "converterPreview"
                width: 80
                height: 64
                image: band.converterState.imageConverterPreview
                accent: band.accent
                busy: band.converterState.imageConverterBusy
                highlighted: band.isDropTarget
                Accessible.name: band.hasSource ? qsTr("Selected image preview") : qsTr("No image selected")
            }

            Column {
                width: parent.width - 90
                spacing: 7

                // The format box: its caption over a menu of every format.
                Rectangle {
                    width: parent.width
                    height: formatColumn.implicitHeight + 10
                    radius: 7
                    color: Qt.rgba(1, 1, 1, 0.05)

                    Column {
                        id: formatColumn
                        x: 8
                        y: 5
                        width: parent.width - 16
                        spacing: 1
                        Text {
                            text: "FORMAT"
                            textFormat: Text.PlainText
                            font.pixelSize: 7
                            font.bold: true
                            font.family: "monospace"
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                        Text {
                            id: formatLabel
                            objectName: "converterFormat"
                            width: parent.width
                            text: ToolBandsLogic.formatName(band.converterState.imageConverterFormat)
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.weight: Font.DemiBold
                            minimumPixelSize: 7
                            fontSizeMode: Text.HorizontalFit
                            elide: Text.ElideRight
                            color: "white"
                            Accessible.role: Accessible.ButtonMenu
                            Accessible.name: qsTr("Output format: ") + text
                            MouseArea {
                                anchors.fill: parent
                                onClicked: formatMenu.popup(formatLabel, 0, formatLabel.height)
                            }
                        }
                    }
                    Menu {
                        id: formatMenu
                        objectName: "converterFormatMenu"
                        Repeater {
                            model: ToolBandsLogic.imageFormats()
                            delegate: MenuItem {
                                required property imageFormatChoice modelData
                                objectName: "format_" + modelData.id
                                text: modelData.name
                                checkable: true
                                checked: band.converterState.imageConverterFormat === modelData.id
                                onTriggered: band.converter.setImageConverterFormat(modelData.id)
                            }
                        }
                    }
                }

                // The quality, for the lossy formats only; the feature keeps it across formats.
                Column {
                    objectName: "converterQuality"
                    visible: band.lossy
                    width: parent.width
                    spacing: 1
                    Item {
                        width: parent.width
                        height: qualityText.implicitHeight
                        Text {
                            text: "QUALITY"
                            textFormat: Text.PlainText
                            font.pixelSize: 7
                            font.bold: true
                            font.family: "monospace"
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                        Text {
                            id: qualityText
                            objectName: "converterQualityText"
                            anchors.right: parent.right
                            text: ToolBandsLogic.qualityText(band.converterState.imageConverterQuality)
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.DemiBold
                            font.family: "monospace"
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                    }
                    Slider {
                        objectName: "converterQualitySlider"
                        width: parent.width
                        height: 16
                        from: 0
                        to: 100
                        value: band.converterState.imageConverterQuality
                        onMoved: band.converter.setImageConverterQuality(value)
                        palette.highlight: band.accent
                    }
                }
            }
        }

        Text {
            objectName: "converterStatus"
            width: parent.width
            text: band.converterState.imageConverterStatus
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.6)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    // A drop hands the first file to the feature; anything else changes nothing.
    DropArea {
        id: dropArea
        objectName: "converterDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            drop.accept(Qt.CopyAction)
            band.dropFiles(drop.urls)
        }
    }
    DashedRoundedRect {
        objectName: "converterDropBorder"
        anchors.fill: parent
        anchors.margins: 2
        visible: band.isDropTarget
        radius: 10
        lineWidth: 2
        strokeColor: band.accent
    }
}
