import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.DashboardUI

// The dashed target under the rows: a card dropped here gets a new row of its own at the bottom.
Item {
    id: zone

    required property DeckLayoutEditorFigures figures

    implicitHeight: 26
    Accessible.ignored: true

    // A 1-point dashed outline inside the edge, 4 points on and 3 off.
    Shape {
        id: outline

        readonly property real r: Math.min(8, height / 2 - 0.5)
        readonly property real e: width - 0.5
        readonly property real b: height - 0.5

        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.3)
            strokeWidth: 1
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            PathSvg {
                path: `M ${outline.r + 0.5} 0.5 H ${outline.e - outline.r} A ${outline.r} ${outline.r} 0 0 1 ${outline.e} ${outline.r + 0.5}`
                      + ` V ${outline.b - outline.r} A ${outline.r} ${outline.r} 0 0 1 ${outline.e - outline.r} ${outline.b}`
                      + ` H ${outline.r + 0.5} A ${outline.r} ${outline.r} 0 0 1 0.5 ${outline.b - outline.r}`
                      + ` V ${outline.r + 0.5} A ${outline.r} ${outline.r} 0 0 1 ${outline.r + 0.5} 0.5 Z`
            }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus.rectangle.on.rectangle"
            size: 11
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Text {
            text: qsTr("Drop here for a new row")
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    DropArea {
        anchors.fill: parent
        keys: ["text/plain"]
        onDropped: drop => { drop.accepted = zone.figures.dropOnNewRow(drop.hasText ? drop.text : zone.figures.draggedText) }
    }
}
