import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The motion preview's expanded card: the style's title over three bars, in the deck accent.
Item {
    id: face

    property string styleTitle

    objectName: "expandedFace"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 5
            Symbol {
                name: "waveform"
                size: DashboardFonts.caption.pixelSize
                color: Appearance.deckAccent(true)
            }
            Text {
                objectName: "styleTitle"
                text: face.styleTitle
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption.pixelSize
                font.weight: Font.DemiBold
                color: Appearance.deckAccent(true)
            }
        }
        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            Repeater {
                model: 3
                Rectangle {
                    radius: 5
                    color: Qt.rgba(1, 1, 1, 0.15)
                    Layout.fillWidth: true
                    Layout.preferredHeight: 24
                }
            }
        }
    }
}
