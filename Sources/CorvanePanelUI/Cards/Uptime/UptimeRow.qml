import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One watched site: the status dot (a halo when down), the name and the detail line, and the
// certificate badge. A tap opens the site; the context menu opens, copies or stops watching.
Rectangle {
    id: siteRow
    objectName: "uptimeRow"

    required property uptimeSiteRow row
    signal open()
    signal copyAddress()
    signal stopWatching()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color dotColor: row.dot === UptimeKinds.Red ? Appearance.systemColor("red", true)
                                      : row.dot === UptimeKinds.Yellow ? Appearance.systemColor("yellow", true)
                                      : row.dot === UptimeKinds.Green ? Appearance.systemColor("green", true) : secondary

    implicitHeight: 28
    radius: 7
    color: Qt.rgba(1, 1, 1, hover.hovered ? 0.08 : 0.045)
    Behavior on color { ColorAnimation { duration: Motion.reduce ? 0 : 120; easing.type: Easing.OutQuad } }

    Accessible.role: Accessible.Button
    Accessible.name: row.accessible
    Accessible.description: qsTr("Opens the site")
    Accessible.onPressAction: siteRow.open()
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: row.help

    HoverHandler { id: hover }
    TapHandler { acceptedButtons: Qt.LeftButton; onTapped: siteRow.open() }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: menu.popup() }

    Item {
        id: dot
        x: 6
        width: 13
        height: 13
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            objectName: "uptimeHalo"
            visible: siteRow.row.down
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(Appearance.systemColor("red", true), 0.3)
        }
        Rectangle {
            objectName: "uptimeDot"
            width: 7
            height: 7
            radius: 3.5
            anchors.centerIn: parent
            color: siteRow.dotColor
        }
    }
    Column {
        anchors.left: dot.right
        anchors.leftMargin: 3
        anchors.right: badge.visible ? badge.left : parent.right
        anchors.rightMargin: badge.visible ? 4 : 6
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "uptimeName"
            width: parent.width
            text: siteRow.row.name
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            color: "white"
            font.pixelSize: 9
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "uptimeDetail"
            width: parent.width
            text: siteRow.row.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: siteRow.row.down ? Appearance.systemColor("red", true) : siteRow.secondary
            font.pixelSize: 8
        }
    }
    CertBadge {
        id: badge
        visible: siteRow.row.badge.shown
        badge: siteRow.row.badge
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
    }

    Menu {
        id: menu
        objectName: "uptimeMenu"
        MenuItem { objectName: "uptimeMenuOpen"; text: qsTr("Open site"); onTriggered: siteRow.open() }
        MenuItem { objectName: "uptimeMenuCopy"; text: qsTr("Copy address"); onTriggered: siteRow.copyAddress() }
        MenuSeparator {}
        MenuItem { objectName: "uptimeMenuStop"; text: qsTr("Stop watching"); onTriggered: siteRow.stopWatching() }
    }
}
