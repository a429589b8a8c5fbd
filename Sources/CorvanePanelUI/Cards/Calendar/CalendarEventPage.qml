import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// One event of the calendar card at one moment: "UP NEXT" or "EARLIER" with its time, the
// title and calendar (a click opens the calendar application), and the countdown chip, with
// "Join meeting" when the event has a link. Grey once ended, orange from five minutes before.
Item {
    id: page

    required property calendarEvent event
    required property date now
    property color accent: "blue"
    signal titleClicked()
    signal joinClicked()

    readonly property bool isPast: CalendarCardLogic.isPast(event, now)
    readonly property int tintKind: CalendarCardLogic.tintKind(event, now)
    readonly property color tint: tintKind === CalendarCardLogic.Secondary ? Qt.rgba(1, 1, 1, 0.55)
                                 : tintKind === CalendarCardLogic.Imminent ? Appearance.systemColor("orange", true) : accent

    implicitWidth: 120
    implicitHeight: header.implicitHeight + titleButton.implicitHeight + footer.implicitHeight + 12

    DeckCardHeader {
        id: header
        objectName: "eventHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: "calendar"
        title: CalendarCardLogic.headerTitle(page.event, page.now)
        tint: page.tint

        Text {
            objectName: "eventTime"
            text: CalendarCardLogic.headerTime(page.event, page.now)
            textFormat: Text.PlainText
            font: header.font
            color: page.tint
        }
    }

    CardPressStyle {
        id: titleButton
        objectName: "eventTitleButton"
        anchors.top: header.bottom
        anchors.topMargin: 5
        width: parent.width
        implicitHeight: titleColumn.implicitHeight
        pressed: titleArea.pressed && titleArea.containsMouse
        Accessible.role: Accessible.Button
        Accessible.name: page.event.title
        Accessible.onPressAction: page.titleClicked()

        Column {
            id: titleColumn
            width: parent.width
            spacing: 1

            Text {
                objectName: "eventTitle"
                width: parent.width
                text: page.event.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 11
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "eventCalendar"
                width: parent.width
                text: page.event.calendar
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.3)
                font.family: "monospace"
                font.pixelSize: 7
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        MouseArea {
            id: titleArea
            anchors.fill: parent
            onClicked: page.titleClicked()
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        implicitHeight: Math.max(status.implicitHeight, join.visible ? 22 : 0)
        height: implicitHeight

        Text {
            id: status
            objectName: "eventStatus"
            anchors.verticalCenter: parent.verticalCenter
            text: CalendarCardLogic.statusText(page.event, page.now)
            textFormat: Text.PlainText
            color: page.tint
            font.pixelSize: 8
            font.weight: Font.Bold
            leftPadding: 6
            rightPadding: 6
            topPadding: 3
            bottomPadding: 3

            Rectangle {
                anchors.fill: parent
                z: -1
                radius: height / 2
                color: Qt.rgba(page.tint.r, page.tint.g, page.tint.b, 0.16)
                border.width: 1
                border.color: Qt.rgba(page.tint.r, page.tint.g, page.tint.b, 0.35)
            }
        }

        DeckChipStyle {
            id: join
            objectName: "eventJoin"
            visible: CalendarCardLogic.hasLink(page.event)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 22
            tint: page.tint
            isProminent: true
            symbol: "video.fill"
            pressed: joinArea.pressed && joinArea.containsMouse
            ToolTip.visible: joinArea.containsMouse
            ToolTip.text: qsTr("Join meeting")
            ToolTip.delay: 600
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Join meeting")
            Accessible.onPressAction: page.joinClicked()
        }
        MouseArea {
            id: joinArea
            anchors.fill: join
            visible: join.visible
            hoverEnabled: true
            onClicked: page.joinClicked()
        }
    }
}
