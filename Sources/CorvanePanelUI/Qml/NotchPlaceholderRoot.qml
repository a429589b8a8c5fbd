import QtQuick
import Corvane.PanelUI

// The panel's root until its real content arrives: the black chassis at the size the
// controller computed, hanging from the top centre of the host.
Item {
    id: root

    required property NotchPanelState panelState

    NotchMorphShape {
        id: chassis

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.panelState.targetWidth
        height: root.panelState.targetHeight
        color: "black"
        bottomLeading: root.panelState.isExpanded ? 24 : 12
        bottomTrailing: root.panelState.isExpanded ? 24 : 12

        Behavior on width {
            enabled: root.panelState.animatesGeometry
            NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] }
        }
        Behavior on height {
            enabled: root.panelState.animatesGeometry
            NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] }
        }
    }
}
