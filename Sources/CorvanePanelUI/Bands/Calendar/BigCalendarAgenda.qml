pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The selected day's events beside the month: the day and how many events it has, then a
// row per event with its colour, title and times, "NOW" while it runs or a link mark, and a
// click that opens its link. A day with nothing reads "Free"; a day whose events are not
// loaded says so rather than calling it free.
Item {
    id: agenda

    required property bigCalendarAgendaPage page
    property color tint: "red"
    signal openRequested(int index)

    Text {
        id: heading
        objectName: "agendaHeading"
        anchors.left: parent.left
        anchors.right: count.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        text: agenda.page.heading
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Text {
        id: count
        objectName: "agendaCount"
        anchors.right: parent.right
        anchors.baseline: heading.baseline
        text: agenda.page.count
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.55)
        font.family: "monospace"
        font.pixelSize: 8
        font.weight: Font.DemiBold
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom

        Column {
            objectName: "agendaEmpty"
            visible: agenda.page.rows.length === 0
            anchors.centerIn: parent
            spacing: 4

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: agenda.page.loaded ? "sun.max" : "calendar"
                size: 18
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                objectName: "agendaEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: agenda.page.loaded ? qsTr("Nothing scheduled") : qsTr("Not loaded")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 9
                font.weight: Font.Medium
            }
        }

        ListView {
            id: rows
            objectName: "agendaRows"
            visible: agenda.page.rows.length > 0
            anchors.fill: parent
            clip: true
            spacing: 3
            boundsBehavior: Flickable.StopAtBounds
            model: agenda.page.rows
            delegate: Item {
                id: rowItem
                required property int index
                required property bigCalendarAgendaRow modelData
                objectName: "agendaRow" + index
                width: rows.width
                height: Math.max(line.implicitHeight + 6, 20)
                opacity: modelData.ended ? 0.45 : 1
                // Without a link the row takes no click, yet still shows its tooltip.
                Accessible.role: Accessible.Button
                Accessible.name: modelData.tooltip
                Accessible.onPressAction: if (modelData.hasLink) agenda.openRequested(index)
                ToolTip.visible: rowArea.containsMouse
                ToolTip.text: modelData.tooltip
                ToolTip.delay: 600

                CardPressStyle {
                    anchors.fill: parent
                    pressed: rowArea.pressed && rowArea.containsMouse && rowItem.modelData.hasLink

                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: Qt.rgba(rowItem.modelData.color.r, rowItem.modelData.color.g, rowItem.modelData.color.b,
                                       rowItem.modelData.running ? 0.14 : 0.05)
                    }
                    Rectangle {
                        id: bar
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 3
                        radius: 1.5
                        color: rowItem.modelData.color
                    }
                    Column {
                        id: line
                        anchors.left: bar.right
                        anchors.leftMargin: 6
                        anchors.right: trailing.left
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1

                        Text {
                            objectName: "agendaRowTitle"
                            width: parent.width
                            text: rowItem.modelData.title
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "agendaRowTime"
                            text: rowItem.modelData.timeText
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 8
                            font.weight: Font.Medium
                        }
                    }
                    Item {
                        id: trailing
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: rowItem.modelData.running ? badge.width : rowItem.modelData.hasLink ? link.width : 0
                        height: 14

                        Rectangle {
                            id: badge
                            objectName: "agendaNow"
                            visible: rowItem.modelData.running
                            width: nowText.implicitWidth + 10
                            height: 14
                            radius: 7
                            color: rowItem.modelData.color
                            Text {
                                id: nowText
                                anchors.centerIn: parent
                                text: qsTr("NOW")
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: "monospace"
                                font.pixelSize: 7
                                font.weight: Font.Bold
                            }
                        }
                        Symbol {
                            id: link
                            objectName: "agendaLink"
                            visible: !rowItem.modelData.running && rowItem.modelData.hasLink
                            anchors.verticalCenter: parent.verticalCenter
                            name: "link"
                            size: 8
                            color: Qt.rgba(1, 1, 1, 0.55)
                        }
                    }
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (rowItem.modelData.hasLink) agenda.openRequested(rowItem.index)
                }
            }
        }
    }
}
