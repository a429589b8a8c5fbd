import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A card of the Overview: a symbol badge and a title over the card's body, on the Dashboard
// surface. The title is shown as given.
Item {
    id: card

    property string title
    property string symbol
    property color accent: Appearance.deckAccent(dark)
    property bool dark: Appearance.dashboardDark
    default property alias content: body.content

    implicitWidth: column.implicitWidth + 2 * DashboardMetrics.cardPadding
    implicitHeight: column.implicitHeight + 2 * DashboardMetrics.cardPadding

    DashboardSurface {
        anchors.fill: parent
        dark: card.dark
    }

    ColumnLayout {
        id: column

        x: DashboardMetrics.cardPadding
        y: DashboardMetrics.cardPadding
        width: card.width - 2 * DashboardMetrics.cardPadding
        spacing: 12

        RowLayout {
            objectName: "header"
            spacing: 9
            Layout.fillWidth: true

            CardBadge {
                symbol: card.symbol
                accent: card.accent
            }
            Text {
                objectName: "cardTitle"
                text: card.title
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(card.dark, 0)
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        CalloutContent {
            id: body
            objectName: "body"
            dark: card.dark
            Layout.fillWidth: true
        }
    }
}
