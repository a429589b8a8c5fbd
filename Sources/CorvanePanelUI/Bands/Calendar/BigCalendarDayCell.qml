import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One day of the month grid: its number (white on a disc of the tint when it is today), up to
// three event dots, the selection ring, and a faint fill under the pointer. Days of the
// neighbouring months are drawn faded. A click reports itself; the band decides.
Item {
    id: cell

    required property bigCalendarCell day
    property color tint: "red"
    // Off while the band's own ring glides to a newly selected day.
    property bool showsRing: true
    signal clicked()

    readonly property bool hovering: area.containsMouse
    // 0 at rest, 1 hovered, eased on the hover animation.
    property real hoverAmount: hovering ? 1 : 0
    Behavior on hoverAmount {
        NumberAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutCubic }
    }

    implicitWidth: 24
    implicitHeight: 26
    Accessible.role: Accessible.Button
    Accessible.name: day.accessibleName
    Accessible.onPressAction: cell.clicked()

    CardPressStyle {
        anchors.fill: parent
        pressed: area.pressed && area.containsMouse
        opacity: (cell.day.inMonth ? 1 : 0.4) * mix(1.0, 0.78)

        Rectangle {
            objectName: "dayBackground"
            anchors.fill: parent
            radius: 6
            color: cell.day.isSelected ? "transparent" : Qt.rgba(1, 1, 1, 0.06 * cell.hoverAmount)
            border.width: cell.day.isSelected && cell.showsRing ? 1 : 0
            border.color: Qt.rgba(cell.tint.r, cell.tint.g, cell.tint.b, 0.7)
        }

        Column {
            anchors.centerIn: parent
            spacing: 2

            Item {
                width: 17
                height: 17
                anchors.horizontalCenter: parent.horizontalCenter

                Rectangle {
                    objectName: "todayDisc"
                    anchors.fill: parent
                    radius: width / 2
                    color: cell.tint
                    visible: cell.day.isToday
                }
                Text {
                    objectName: "dayNumber"
                    anchors.centerIn: parent
                    text: cell.day.numberText
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: cell.day.isToday ? Font.Bold : Font.Medium
                    color: cell.day.isToday ? "white" : cell.day.inMonth ? "white" : Qt.rgba(1, 1, 1, 0.55)
                }
            }

            // Always 3 points tall, so numbers stay level across cells.
            Row {
                objectName: "dayDots"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 3
                spacing: 2

                Repeater {
                    model: cell.day.dots
                    Rectangle {
                        required property string modelData
                        width: 3
                        height: 3
                        radius: 1.5
                        color: modelData
                    }
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: cell.clicked()
    }
}
