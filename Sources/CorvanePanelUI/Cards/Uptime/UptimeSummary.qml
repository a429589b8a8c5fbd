import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The uptime card at a glance: a seal when all are up or an octagon when some are down, the
// headline, the number of sites and the nearest certificate expiry. A tap opens the settings.
Item {
    id: summaryView

    required property uptimeCardSummary summary
    required property bool down
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: summary.headline + ", " + summary.sites
    Accessible.onPressAction: summaryView.tapped()
    TapHandler { onTapped: summaryView.tapped() }

    Column {
        anchors.fill: parent
        spacing: 2
        Symbol {
            objectName: "uptimeSummarySymbol"
            name: summaryView.summary.symbol
            size: 18
            color: Appearance.systemColor(summaryView.down ? "red" : "green", true)
        }
        Text {
            objectName: "uptimeHeadline"
            text: summaryView.summary.headline
            color: "white"
            font.pixelSize: 15
            font.bold: true
        }
        Text {
            objectName: "uptimeSites"
            text: summaryView.summary.sites
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 8
        }
    }
    CertBadge {
        visible: summaryView.summary.badge.shown
        badge: summaryView.summary.badge
        anchors.left: parent.left
        anchors.bottom: parent.bottom
    }
}
