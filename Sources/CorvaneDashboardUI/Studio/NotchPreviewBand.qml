import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI

// One band of the live notch preview: the module's symbol on a faint accent disc, its title in
// small capitals over the band's detail line, on a plate shading from the accent to white.
Item {
    id: band

    property string title
    property string symbol
    property string detail
    readonly property color accent: Appearance.deckAccent(true)

    implicitHeight: row.implicitHeight + 14

    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.10) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.035) }
        }
    }

    RowLayout {
        id: row

        x: 10
        y: 7
        width: band.width - 20
        spacing: 9

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.11)

            Symbol {
                anchors.centerIn: parent
                name: band.symbol
                size: 13
                color: band.accent
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                objectName: "bandTitle"
                text: band.title
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.bold: true
                font.family: "monospace"
                font.letterSpacing: 0.8
                color: band.accent
            }
            Text {
                objectName: "bandDetail"
                text: band.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.74)
                Layout.fillWidth: true
            }
        }
    }
}
