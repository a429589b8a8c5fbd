import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The brief mark on a section a search hit led to: an accent outline over the section that
// stays for a moment, fades, and goes.
Rectangle {
    id: mark

    property bool dark: Appearance.dashboardDark

    objectName: "sectionMark"
    anchors.fill: parent
    z: 1
    radius: DashboardMetrics.cardRadius
    color: Qt.alpha(Appearance.deckAccent(dark), 0.08)
    border.width: 2
    border.color: Appearance.deckAccent(dark)
    Accessible.ignored: true

    SequentialAnimation {
        running: true

        PauseAnimation { duration: DeckMotion.confirmation }
        NumberAnimation {
            target: mark
            property: "opacity"
            to: 0
            duration: Motion.reduce ? 0 : DeckMotion.layoutReduced.duration
        }
        ScriptAction { script: mark.destroy() }
    }
}
