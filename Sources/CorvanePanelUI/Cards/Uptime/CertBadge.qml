import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The days left on a site's certificate, coloured by urgency, on a tinted capsule.
Rectangle {
    id: certBadge
    objectName: "certBadge"

    required property uptimeCertBadge badge
    readonly property color tint: certBadge.badge.tint === UptimeKinds.Red ? Appearance.systemColor("red", true)
                                  : certBadge.badge.tint === UptimeKinds.Orange ? Appearance.systemColor("orange", true)
                                  : Qt.rgba(1, 1, 1, 0.55)

    width: content.implicitWidth + 10
    height: 15
    radius: 7.5
    color: Qt.alpha(tint, 0.14)
    ToolTip.visible: hover.hovered
    ToolTip.text: certBadge.badge.tooltip
    HoverHandler { id: hover }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 2
        Symbol { anchors.verticalCenter: parent.verticalCenter; name: certBadge.badge.symbol; size: 7; color: certBadge.tint }
        Text {
            objectName: "certBadgeTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: certBadge.badge.title
            color: certBadge.tint
            font.pixelSize: 8
            font.bold: true
        }
    }
}
