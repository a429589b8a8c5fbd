pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The tracked app of the selected account: its name (with the icon where the store has one),
// the line below it, the lines at the bottom and the last line with the rating.
Item {
    id: live
    objectName: "storeLiveView"

    property storeSummaryPage page
    readonly property StoreColors colors: StoreColors {}
    readonly property color secondary: colors.secondary

    component DotLine: Row {
        id: dotLine
        property storeSummaryLine line
        property int pixelSize: 9
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: dotLine.line.hasDot
            width: 6
            height: 6
            radius: 3
            color: dotLine.line.dotColor
        }
        Text {
            objectName: "lineText"
            width: dotLine.width - (dotLine.line.hasDot ? 11 : 0)
            text: dotLine.line.text
            textFormat: Text.PlainText
            font.pixelSize: dotLine.line.faint ? 8 : dotLine.pixelSize
            color: dotLine.line.textColor
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 4

        Row {
            width: parent.width
            spacing: 6
            Item {
                objectName: "appIcon"
                visible: live.page.showsIcon
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    anchors.centerIn: parent
                    visible: icon.status !== Image.Ready
                    name: "app.dashed"
                    size: 12
                    color: live.secondary
                }
                Image {
                    id: icon
                    objectName: "appIconImage"
                    anchors.fill: parent
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    source: live.page.iconURL
                    visible: status === Image.Ready
                }
            }
            Text {
                objectName: "liveTitle"
                width: parent.width - (live.page.showsIcon ? 22 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: live.page.title
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.bold: true
                color: "white"
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        DotLine {
            objectName: "liveUpper"
            width: parent.width
            visible: live.page.hasUpper
            line: live.page.upper
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerRow.visible ? footerRow.top : parent.bottom
        anchors.bottomMargin: footerRow.visible ? 4 : 0
        spacing: 2

        Repeater {
            model: live.page.lower
            DotLine {
                required property storeSummaryLine modelData
                required property int index
                objectName: "liveLower" + index
                width: parent ? parent.width : 0
                line: modelData
            }
        }
    }

    Item {
        id: footerRow
        objectName: "liveFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: live.page.hasFooter || live.page.rating.length > 0
        height: visible ? Math.max(footerText.implicitHeight, stars.implicitHeight) : 0

        Text {
            id: footerText
            objectName: "footerText"
            anchors.left: parent.left
            anchors.right: stars.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: live.page.footer.text
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: live.page.footer.textColor
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        StarRating {
            id: stars
            objectName: "liveRating"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            rating: live.page.rating
            tint: Appearance.systemColor("yellow", true)
        }
    }
}
