pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One store's gradual release: symbol, title over detail, the primary pill and the actions
// menu, above a bar of how far the release has reached. The row asks for changes; the card
// confirms them.
Item {
    id: row

    // Its texts are shown as given.
    property releaseControlRow release
    property color tint: "white"
    property bool disabled: false

    signal changeRequested(string change, real fraction)

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property bool hasPill: release.pill.shown

    implicitWidth: 180
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 4

        Item {
            id: headerLine
            objectName: "rolloutHeaderLine"
            width: parent.width
            height: Math.max(texts.implicitHeight, 20)
            enabled: !row.disabled

            Symbol {
                id: glyph
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                name: row.release.symbol
                size: 9
                color: "white"
                Accessible.ignored: true
            }
            Column {
                id: texts
                anchors.left: glyph.right
                anchors.leftMargin: 5
                anchors.right: controls.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "rolloutTitle"
                    width: parent.width
                    text: row.release.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    font.bold: true
                    color: "white"
                }
                Text {
                    objectName: "rolloutDetail"
                    width: parent.width
                    text: row.release.detail
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: 8
                    color: row.secondary
                }
            }
            Row {
                id: controls
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                opacity: headerLine.enabled ? 1 : 0.4

                CardPill {
                    objectName: "rolloutPill"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.hasPill
                    enabled: headerLine.enabled
                    title: row.release.pill.title
                    symbol: row.release.pill.symbol
                    tint: row.tint
                    onClicked: if (headerLine.enabled) row.changeRequested(row.release.pill.change, row.release.pill.fraction)
                }
                AbstractButton {
                    id: menuButton
                    objectName: "rolloutMenuButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    enabled: headerLine.enabled
                    Accessible.name: row.release.menuLabel
                    contentItem: Symbol {
                        name: "ellipsis"
                        size: 10
                        color: "white"
                    }
                    background: Item {}
                    onClicked: actions.popup(menuButton, 0, menuButton.height)
                }
            }
        }

        Rectangle {
            id: track
            objectName: "rolloutBar"
            width: parent.width
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.1)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: row.release.title
            Accessible.description: row.release.detail

            Rectangle {
                objectName: "rolloutFill"
                width: track.width * Math.max(0, Math.min(1, row.release.fraction))
                height: parent.height
                radius: track.radius
                color: row.tint
            }
        }
    }

    Menu {
        id: actions
        objectName: "rolloutMenu"

        function rebuild() {
            while (count > 0) {
                const old = itemAt(0)
                if (!old)
                    break
                removeItem(old)
                old.destroy()
            }
            const entries = row.release.menu
            for (let i = 0; i < entries.length; ++i) {
                const entry = entries[i]
                if (entry.divider) {
                    addItem(separatorComponent.createObject(actions.contentItem))
                    continue
                }
                const item = entryComponent.createObject(actions.contentItem, {
                    text: entry.title,
                    destructive: entry.destructive
                })
                item.triggered.connect(() => row.changeRequested(entry.change, entry.fraction))
                addItem(item)
            }
        }
    }
    Component {
        id: separatorComponent
        MenuSeparator {}
    }
    Component {
        id: entryComponent
        MenuItem {
            id: entryItem
            property bool destructive: false
            contentItem: Text {
                leftPadding: entryItem.indicator ? entryItem.indicator.width : 0
                text: entryItem.text
                textFormat: Text.PlainText
                font: entryItem.font
                color: entryItem.destructive ? Appearance.systemColor("red", true) : entryItem.palette.text
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    onReleaseChanged: actions.rebuild()
    Component.onCompleted: actions.rebuild()
}
