import QtQuick
import Corvane.PanelUI

// The banner's side ornament: a hairline fading in towards a small diamond.
Item {
    id: rule

    required property mushafTheme theme

    implicitHeight: 6

    Rectangle {
        anchors.left: parent.left
        anchors.right: diamond.left
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(rule.theme.frame.r, rule.theme.frame.g, rule.theme.frame.b, 0) }
            GradientStop { position: 1; color: rule.theme.frame }
        }
    }
    // A square on its corner stands for the diamond symbol.
    Rectangle {
        id: diamond
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.verticalCenter: parent.verticalCenter
        width: 3.5
        height: 3.5
        rotation: 45
        color: rule.theme.bannerTitle
        opacity: 0.8
    }
}
