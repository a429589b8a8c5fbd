pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// One card row of the live notch preview: the cards of the row's first page where the deck's
// three-column grid puts them, each a faint plate with the module's symbol and title, and
// under a row of several pages one dot per page, the first lit, as the deck pages it. Every
// tile stays inside the row's width; a title too long for its tile ends in an ellipsis.
Item {
    id: cardRow

    required property notchPreviewRow row

    readonly property real gap: 6
    // One grid row: a line of caption text with 7 points above and below.
    readonly property real unit: 27
    readonly property real columnWidth: (width - 2 * gap) / 3
    readonly property bool paged: row.pages > 1

    implicitHeight: row.units * unit + (row.units - 1) * gap + (paged ? dots.height + gap : 0)

    Repeater {
        model: cardRow.row.tiles

        Rectangle {
            id: tile

            required property notchPreviewTile modelData

            objectName: "card_" + modelData.module
            x: modelData.column * (cardRow.columnWidth + cardRow.gap)
            y: modelData.row * (cardRow.unit + cardRow.gap)
            width: modelData.width * cardRow.columnWidth + (modelData.width - 1) * cardRow.gap
            height: modelData.height * cardRow.unit + (modelData.height - 1) * cardRow.gap
            radius: 9
            color: Qt.rgba(1, 1, 1, 0.07)

            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, tile.width - 8)
                spacing: 4

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: tile.modelData.symbol
                    size: 10
                    color: "white"
                }
                Text {
                    objectName: "tileTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    width: Math.min(implicitWidth, tile.width - 26)
                    font: DashboardFonts.caption2
                    color: "white"
                }
            }
        }
    }

    Row {
        id: dots

        objectName: "pageDots"
        visible: cardRow.paged
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 5
        spacing: 4

        Repeater {
            // As many as the row's width holds.
            model: cardRow.paged ? Math.min(cardRow.row.pages, Math.floor((cardRow.width + 4) / 9)) : 0

            Rectangle {
                required property int index

                width: 5
                height: 5
                radius: 2.5
                color: Qt.rgba(1, 1, 1, index === 0 ? 0.8 : 0.25)
            }
        }
    }
}
