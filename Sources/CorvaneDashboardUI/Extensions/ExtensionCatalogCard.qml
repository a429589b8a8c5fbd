import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One module the catalogue offers: its symbol (the chosen league's logo for the league table,
// once it has loaded), "BUILT-IN", the title and description, and "Add extension".
Item {
    id: card

    required property catalogueModuleCard entry
    property bool dark: Appearance.dashboardDark
    readonly property color accent: Appearance.deckAccent(dark)

    signal install()

    implicitWidth: 210
    implicitHeight: column.implicitHeight + 26

    DashboardSurface {
        anchors.fill: parent
        radius: 24
        interactive: true
        dark: card.dark
    }

    ColumnLayout {
        id: column

        x: 13
        y: 13
        width: card.width - 26
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 11
                color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.1)
                Accessible.ignored: true

                Image {
                    id: logo
                    objectName: "leagueLogo"
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    source: card.entry.logo
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    visible: status === Image.Ready
                }
                Symbol {
                    objectName: "cardSymbol"
                    anchors.centerIn: parent
                    visible: !logo.visible
                    name: card.entry.symbol
                    size: DashboardFonts.title3.pixelSize
                    color: card.entry.logo.length === 0 ? card.accent : DashboardSurfaceStyle.textColor(card.dark, 0)
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                text: qsTr("BUILT-IN")
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption2.pixelSize
                font.bold: true
                font.family: "monospace"
                color: DashboardSurfaceStyle.textColor(card.dark, 1)
            }
        }
        Text {
            objectName: "cardTitle"
            text: card.entry.title
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(card.dark, 0)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            text: card.entry.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
            Layout.fillWidth: true
        }
        DashboardButton {
            objectName: "addButton"
            text: qsTr("Add extension")
            symbol: "plus"
            dark: card.dark
            onClicked: card.install()
        }
    }
}
