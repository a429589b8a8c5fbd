import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One store's line of the access card: its symbol, then the active count with "person" or
// "people" and the admins and invitations, or, without a roster, the reason in orange. The
// whole line is one button for assistive technologies.
CardPressStyle {
    id: line

    property storeAccessLineContent line
    property color orange: "orange"
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    signal activated()

    pressed: area.pressed && area.containsMouse
    implicitHeight: Math.max(20, row.implicitHeight)

    Accessible.role: Accessible.Button
    Accessible.name: line.line.accessibleName
    Accessible.description: line.line.hint
    Accessible.onPressAction: line.activated()

    Row {
        id: row
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Symbol {
            objectName: "lineSymbol"
            width: 12
            anchors.baseline: count.baseline
            name: line.line.symbol
            size: 10
            color: line.secondary
        }
        Text {
            id: count
            objectName: "lineCount"
            visible: line.line.hasRoster
            text: line.line.count
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            font.family: "monospace"
            color: "white"
        }
        Text {
            objectName: "lineWord"
            visible: line.line.hasRoster
            anchors.baseline: count.baseline
            text: line.line.word
            textFormat: Text.PlainText
            font.pixelSize: 8
            color: line.secondary
        }
        Text {
            objectName: "lineDetail"
            visible: line.line.hasRoster
            anchors.baseline: count.baseline
            width: Math.max(0, row.width - x)
            horizontalAlignment: Text.AlignRight
            text: line.line.detail
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.family: "monospace"
            color: line.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "lineProblem"
            visible: !line.line.hasRoster
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - x)
            text: line.line.problem
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.weight: Font.Medium
            color: line.orange
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: line.activated()
    }
}
