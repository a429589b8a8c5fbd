import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The hover beam's sample: a black plate with the beam running around its edge, drawn by the
// notch's own border component from the chosen look. The border draws frames only while it is
// shown and the desktop allows motion.
Item {
    id: preview

    // Raw values of HoverBeamGradient and HoverBeamAnimation.
    required property string gradient
    required property string animation
    required property real speed
    required property real spread
    required property real brightness
    required property real lineWidth

    readonly property alias border: border

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: "black"
    }

    AnimatedPerimeterBorder {
        id: border

        objectName: "beamBorder"
        anchors.fill: parent
        anchors.margins: 1
        cornerRadius: 9
        colors: beamPalette.colors
        mode: Appearance.animatedBorderMode(preview.animation)
        lineWidth: preview.lineWidth
        duration: StudioFigures.beamLapSeconds(preview.speed)
        glowRadius: preview.spread
        brightness: preview.brightness
        pulses: StudioFigures.beamPulses(preview.animation)
        trailScale: Appearance.hoverBeamTrailScale(preview.animation)

        HoverBeamPalette {
            id: beamPalette
            gradient: preview.gradient
        }
    }
}
