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

    property string symbol
    // Shown as given.
    property string title
    property string detail
    property real fraction: 0
    property color tint: "white"
    property string menuLabel
    property bool disabled: false
    // { title, symbol, change, fraction }, or undefined for no pill.
    property var pill
    // [{ title, change, fraction, destructive, divider }], in the menu's order.
    property var menu: []

    signal changeRequested(string change, real fraction)

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property bool hasPill: pill !== undefined && pill !== null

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
                name: row.symbol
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
                    text: row.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    font.bold: true
                    color: "white"
                }
                Text {
                    objectName: "rolloutDetail"
                    width: parent.width
                    text: row.detail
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
                    title: row.hasPill ? row.pill.title : ""
                    symbol: row.hasPill ? row.pill.symbol : ""
                    tint: row.tint
                    onClicked: if (headerLine.enabled) row.changeRequested(row.pill.change, row.pill.fraction)
                }
                AbstractButton {
                    id: menuButton
                    objectName: "rolloutMenuButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    enabled: headerLine.enabled
                    Accessible.name: row.menuLabel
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
            Accessible.name: row.title
            Accessible.description: row.detail

            Rectangle {
                objectName: "rolloutFill"
                width: track.width * Math.max(0, Math.min(1, row.fraction))
                height: parent.height
                radius: parent.radius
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
            const entries = row.menu ?? []
            for (let i = 0; i < entries.length; ++i) {
                const entry = entries[i]
                if (entry.divider) {
                    addItem(separatorComponent.createObject(actions.contentItem))
                    continue
                }
                const item = entryComponent.createObject(actions.contentItem, {
                    text: entry.title,
                    destructive: entry.destructive === true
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
    onMenuChanged: actions.rebuild()
    Component.onCompleted: actions.rebuild()
}
