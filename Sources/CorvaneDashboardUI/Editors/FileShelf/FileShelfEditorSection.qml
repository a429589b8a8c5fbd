pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The file shelf's section: how many files it keeps, a zone files are dropped on, one row per
// file to open or remove it, and clearing the whole shelf. The files stay where they are; the
// shelf is the feature's, which the section reads and calls.
ColumnLayout {
    id: section

    required property FileShelfFeature fileShelf
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool empty: fileShelf.state.shelfItems.length === 0

    spacing: 10

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Capacity")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        SpinBox {
            objectName: "capacityStepper"
            from: 3
            to: 20
            stepSize: 1
            editable: false
            value: section.fileShelf.state.shelfLimit
            textFromValue: (value, locale) => DeviceEditorTexts.shelfCapacityText(value)
            onValueModified: {
                const limit = value
                // The limit is the feature's: the stepper shows it again once it is set.
                value = Qt.binding(() => section.fileShelf.state.shelfLimit)
                section.fileShelf.setShelfLimit(limit)
            }
        }
    }

    Rectangle {
        objectName: "dropZone"
        radius: 14
        color: Qt.rgba(0.5, 0.5, 0.5, 0.35 * 0.35)
        implicitHeight: Math.max(90, dropColumn.implicitHeight + 24)
        Layout.fillWidth: true

        ColumnLayout {
            id: dropColumn

            anchors.centerIn: parent
            spacing: 8

            Symbol {
                name: "arrow.down.doc"
                size: 22
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: qsTr("Drop files here")
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: qsTr("Files stay in their original location.")
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
                Layout.alignment: Qt.AlignHCenter
            }
        }
        DropArea {
            objectName: "dropArea"
            anchors.fill: parent
            keys: ["text/uri-list"]
            onDropped: drop => {
                const files = DeviceEditorTexts.droppedFiles(drop.urls)
                if (files.length === 0) {
                    drop.accepted = false
                    return
                }
                section.fileShelf.addShelfItems(files)
                drop.acceptProposedAction()
            }
        }
    }

    Repeater {
        model: section.fileShelf.state.shelfItems

        RowLayout {
            id: fileRow

            required property url modelData

            objectName: "shelfRow"
            spacing: 8
            Layout.fillWidth: true

            EditorButton {
                objectName: "openFile"
                clip: true
                text: DeviceEditorTexts.shelfFileName(fileRow.modelData)
                dark: section.dark
                Layout.maximumWidth: section.width - 60
                onClicked: section.fileShelf.openShelfItem(fileRow.modelData)
            }
            Item {
                Layout.fillWidth: true
            }
            EditorButton {
                objectName: "removeFile"
                text: qsTr("Remove")
                symbol: "xmark"
                iconOnly: true
                destructive: true
                tip: text
                dark: section.dark
                onClicked: section.fileShelf.removeShelfItem(fileRow.modelData)
            }
        }
    }

    // This desktop has neither a share sheet nor AirDrop: no button pretends to send files.
    Text {
        objectName: "noSharing"
        text: qsTr("Sharing and AirDrop aren't available on this desktop.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "clearShelf"
        text: qsTr("Clear shelf")
        symbol: "trash"
        destructive: true
        enabled: !section.empty
        dark: section.dark
        onClicked: section.fileShelf.clearShelf()
    }
}
