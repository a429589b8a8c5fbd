import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The card of one outside service on the Integrations page: a section without heading whose
// first row is the service's badge, its name and a pill with its connection status, 14 points
// above the card's body. Texts are shown as given.
Item {
    id: card

    property string title
    property string symbol
    property color tint: Appearance.deckAccent(dark)
    property string status
    property bool connected: false
    property bool dark: Appearance.dashboardDark
    default property alias content: body.content
    readonly property alias statusPill: pill

    implicitWidth: section.implicitWidth
    implicitHeight: section.implicitHeight

    DeckSection {
        id: section

        anchors.fill: parent
        title: ""
        dark: card.dark

        ColumnLayout {
            spacing: 14
            Layout.fillWidth: true

            RowLayout {
                id: header
                objectName: "header"
                spacing: 9
                Layout.fillWidth: true

                CardBadge {
                    id: badge
                    symbol: card.symbol
                    accent: card.tint
                }
                Text {
                    id: name
                    objectName: "cardTitle"
                    text: card.title
                    textFormat: Text.PlainText
                    font: DashboardFonts.headline
                    color: DashboardSurfaceStyle.textColor(card.dark, 0)
                    Layout.minimumWidth: implicitWidth
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item {
                    objectName: "spacer"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 8
                }
                StatusPill {
                    id: pill
                    status: card.status
                    connected: card.connected
                    dark: card.dark
                    // The title keeps its place; a long status is cut short inside the pill.
                    readonly property real room: Math.max(0, card.width - 2 * DashboardMetrics.cardPadding - badge.implicitWidth
                                                                 - name.implicitWidth - 8 - 3 * header.spacing)
                    Layout.preferredWidth: Math.min(implicitWidth, room)
                    Layout.minimumWidth: Layout.preferredWidth
                    Accessible.name: qsTr("%1 status: %2").arg(card.title).arg(card.status)
                }
            }

            CalloutContent {
                id: body
                objectName: "cardBody"
                dark: card.dark
                Layout.fillWidth: true
            }
        }
    }
}
