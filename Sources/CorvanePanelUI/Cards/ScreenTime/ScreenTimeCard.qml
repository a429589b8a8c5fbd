pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.PanelUI
import Corvane.Features

// Today's foreground time as Corvane recorded it: the total in large type, the application in
// front now, and the three applications with the most time, each over a bar of its share of
// the day. One layout for every size; no state and no actions beyond hover help.
Item {
    id: card

    required property ScreenTimeFeature screenTime
    property color accent: "purple"

    readonly property ScreenTimeCardModel model: ScreenTimeCardModel { state: card.screenTime.state }
    readonly property string foreground: model.foregroundText

    implicitWidth: 150
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 4

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "chart.bar.fill"
            title: "SCREEN TIME"
            tint: card.accent

            Text {
                text: qsTr("TODAY")
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 7
                font.weight: Font.DemiBold
                color: card.accent
            }
        }

        Row {
            id: summary
            objectName: "screenTimeSummary"
            width: parent.width
            height: Math.max(total.height, info.y + info.height)
            spacing: 5
            Accessible.role: Accessible.StaticText
            Accessible.name: total.text + " " + tracked.text + (card.model.hasForeground ? ", " + card.foreground : "")
            ToolTip.text: card.screenTime.state.screenTimeAvailable
                          ? qsTr("Foreground app activity recorded by Corvane today")
                          : qsTr("The app in front can only be told under X11: screen time is not available on Wayland")
            ToolTip.visible: summaryHover.hovered && !nowHover.hovered
            ToolTip.delay: 600

            HoverHandler {
                id: summaryHover
            }

            Text {
                id: total
                objectName: "screenTimeTotal"
                width: Math.min(implicitWidth, summary.width * 0.6)
                text: card.model.totalText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 21
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 17
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Column {
                id: info
                // The first line sits on the total's baseline.
                y: total.baselineOffset - tracked.baselineOffset
                width: summary.width - total.width - summary.spacing
                spacing: 2

                Text {
                    id: tracked
                    objectName: "screenTimeTracked"
                    // Without a window system that names the window in front nothing is recorded.
                    text: card.screenTime.state.screenTimeAvailable ? qsTr("tracked today") : qsTr("not available here")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 7
                }
                Text {
                    id: now
                    objectName: "screenTimeNow"
                    width: parent.width
                    visible: card.model.hasForeground
                    text: card.foreground
                    textFormat: Text.PlainText
                    color: card.accent
                    font.pixelSize: 7
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    ToolTip.text: card.model.foregroundToolTip
                    ToolTip.visible: nowHover.hovered
                    ToolTip.delay: 600

                    HoverHandler {
                        id: nowHover
                    }
                }
            }
        }

        Repeater {
            model: card.model.rows

            delegate: Item {
                id: row

                required property screenTimeRow modelData

                objectName: "screenTimeRow_" + modelData.id
                width: column.width
                height: 13
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.toolTip
                ToolTip.text: modelData.toolTip
                ToolTip.visible: rowHover.hovered
                ToolTip.delay: 600

                HoverHandler {
                    id: rowHover
                }

                Rectangle {
                    objectName: "screenTimeBar"
                    width: row.width * row.modelData.share
                    height: row.height
                    radius: 3
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.18)
                }
                Text {
                    objectName: "screenTimeAppName"
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    anchors.right: duration.left
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 8
                    font.weight: Font.Medium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    id: duration
                    objectName: "screenTimeAppDuration"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.duration
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.75)
                    font.family: "monospace"
                    font.pixelSize: 8
                    font.weight: Font.DemiBold
                }
            }
        }

        Column {
            id: empty
            objectName: "screenTimeEmpty"
            visible: card.model.rows.length === 0
            width: parent.width
            spacing: 3
            // Centred in the height the summary leaves.
            topPadding: Math.max(0, (card.height - header.height - summary.height - 2 * column.spacing - emptyText.height) / 2)

            Column {
                id: emptyText
                width: parent.width
                spacing: 3
                Text {
                    objectName: "screenTimeEmptyTitle"
                    width: parent.width
                    text: card.screenTime.state.screenTimeAvailable ? qsTr("Your day is just beginning")
                                                                    : qsTr("Not available on Wayland")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "screenTimeEmptyDetail"
                    width: parent.width
                    text: card.screenTime.state.screenTimeAvailable ? qsTr("App activity will appear here.")
                                                                    : qsTr("The app in front can only be told under X11.")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 8
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
}
