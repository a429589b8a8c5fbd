pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The markup editor below the page row: four tools, four inks and the tool's hint, the text
// options, and the canvas on which marks are made. It keeps only the user's choices; every
// mark goes to the feature, which records it in the band's undo history.
Item {
    id: editor
    objectName: "PDFMarkupEditor"

    required property PDFQuickEditFeature pdfQuickEdit

    /// A PDFMarkupTool.Tool.
    property int tool: PDFMarkupTool.Draw
    property string ink: "red"
    property string text: ""
    property string fontName: "Helvetica"
    property real fontSize: 18
    property bool isBold: false
    property bool isItalic: false

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        height: parent.height - 24
        spacing: 10

        Row {
            id: toolRow
            width: parent.width
            spacing: 8

            Repeater {
                model: PDFMarkupLogic.tools()
                delegate: Item {
                    id: toolButton
                    required property pdfMarkupTool modelData
                    readonly property bool current: editor.tool === modelData.tool
                    objectName: "pdfTool_" + modelData.name
                    anchors.verticalCenter: parent.verticalCenter
                    width: toolLabel.implicitWidth + 18
                    height: toolLabel.implicitHeight + 12
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Accessible.checked: current

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: toolButton.current ? Qt.rgba(0.04, 0.52, 1, 0.25) : "transparent"
                    }
                    Row {
                        id: toolLabel
                        anchors.centerIn: parent
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: toolButton.modelData.symbol
                            size: 11
                            color: "white"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: toolButton.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: "white"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: editor.tool = toolButton.modelData.tool
                    }
                }
            }

            Row {
                objectName: "pdfInks"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                enabled: editor.tool !== PDFMarkupTool.Highlight
                opacity: enabled ? 1 : 0.35

                Repeater {
                    model: PDFMarkupLogic.inks()
                    delegate: Item {
                        id: swatch
                        required property string modelData
                        readonly property bool current: editor.ink === modelData
                        objectName: "pdfInk_" + modelData
                        width: 18
                        height: 18
                        scale: swatchArea.pressed ? 0.96 : 1
                        Accessible.role: Accessible.Button
                        Accessible.name: PDFMarkupLogic.inkLabel(modelData)
                        Accessible.selected: current

                        Rectangle {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            radius: 6
                            color: PDFMarkupLogic.inkColor(swatch.modelData)
                            border.width: swatch.current ? 2 : 1
                            border.color: Qt.rgba(1, 1, 1, swatch.current ? 0.9 : 0.2)
                        }
                        MouseArea {
                            id: swatchArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: editor.ink = swatch.modelData
                            ToolTip.visible: containsMouse
                            ToolTip.text: PDFMarkupLogic.inkLabel(swatch.modelData)
                            ToolTip.delay: 600
                        }
                    }
                }
            }

            Text {
                objectName: "pdfHint"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, toolRow.width - x)
                horizontalAlignment: Text.AlignRight
                text: PDFMarkupLogic.hint(editor.tool)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 10
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }

        Row {
            id: optionsRow
            width: parent.width
            spacing: 7

            TextField {
                objectName: "pdfTextField"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(220, optionsRow.width - x - fontBox.width - sizeBox.width - boldButton.width
                                - italicButton.width - 4 * optionsRow.spacing)
                placeholderText: qsTr("Text to place")
                font.pixelSize: 11
                text: editor.text
                onTextEdited: editor.text = text
            }
            ComboBox {
                id: fontBox
                objectName: "pdfFont"
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                font.pixelSize: 11
                model: PDFMarkupLogic.fontTitles()
                currentIndex: PDFMarkupLogic.fontIndex(editor.fontName)
                onActivated: index => { editor.fontName = PDFMarkupLogic.fontNameAt(index) }
                Accessible.name: qsTr("Font")
            }
            SpinBox {
                id: sizeBox
                objectName: "pdfSize"
                anchors.verticalCenter: parent.verticalCenter
                from: 8
                to: 72
                stepSize: 1
                value: editor.fontSize
                font.pixelSize: 11
                textFromValue: value => PDFMarkupLogic.sizeLabel(value)
                onValueModified: editor.fontSize = value
            }
            Button {
                id: boldButton
                objectName: "pdfBold"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Bold")
                font.pixelSize: 11
                checkable: true
                checked: editor.isBold
                onToggled: editor.isBold = checked
            }
            Button {
                id: italicButton
                objectName: "pdfItalic"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Italic")
                font.pixelSize: 11
                checkable: true
                checked: editor.isItalic
                onToggled: editor.isItalic = checked
            }
        }

        PDFMarkupCanvas {
            objectName: "pdfCanvas"
            width: parent.width
            height: parent.height - toolRow.height - optionsRow.height - 2 * column.spacing
            pdfQuickEdit: editor.pdfQuickEdit
            tool: editor.tool
            ink: editor.ink
            text: editor.text
            fontName: editor.fontName
            fontSize: editor.fontSize
            isBold: editor.isBold
            isItalic: editor.isItalic
            onToolChangeRequested: newTool => { editor.tool = newTool }
        }
    }
}
