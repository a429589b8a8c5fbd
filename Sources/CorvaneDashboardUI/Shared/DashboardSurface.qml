import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The one surface every Dashboard card, section and tile is drawn on: the control background
// in a rounded shape, a one-point border inside its edge and, in light mode, a close and a soft
// shadow. An interactive surface strengthens border and shadows while the pointer is over it.
// Placed behind the content it decorates; it takes no clicks.
Item {
    id: surface

    property real radius: DashboardMetrics.cardRadius
    // The border's accent; transparent for the neutral border.
    property color tint: "transparent"
    property bool interactive: false
    property bool dark: Appearance.dashboardDark

    // A surface that is not interactive never counts as hovered. The pointer counts anywhere
    // inside it, over the controls on it too: a control that takes hover itself (a MouseArea
    // that tracks it) keeps it from the items beneath, this one among them, but not from
    // their common parent, which the hover is therefore read on.
    readonly property bool hovered: interactive && hover.hovered
        && contains(mapFromItem(hover.parent, hover.point.position))
    readonly property color borderColor: DashboardSurfaceStyle.borderColor(tint, dark, hovered)
    readonly property real nearShadowOpacity: DashboardSurfaceStyle.nearShadowOpacity(dark, hovered)
    readonly property real farShadowOpacity: DashboardSurfaceStyle.farShadowOpacity(dark, hovered)
    readonly property color fillColor: DashboardSurfaceStyle.fillColor(dark)

    // The soft shadow: blur 4, 2 down, approximated by a widened shape.
    Rectangle {
        objectName: "farShadow"
        x: -1
        y: 2 - 1
        width: surface.width + 2
        height: surface.height + 2
        radius: surface.radius + 1
        color: "black"
        opacity: surface.farShadowOpacity
        Behavior on opacity { HoverFade { } }
    }
    // The close shadow: blur 1, 1 down.
    Rectangle {
        objectName: "nearShadow"
        y: 1
        width: surface.width
        height: surface.height
        radius: surface.radius
        color: "black"
        opacity: surface.nearShadowOpacity
        Behavior on opacity { HoverFade { } }
    }
    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: surface.radius
        color: surface.fillColor
        border.width: 1
        border.color: surface.borderColor
        Behavior on border.color {
            ColorAnimation {
                duration: DeckMotion.hover.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
            }
        }
    }
    HoverHandler {
        id: hover
        parent: surface.parent
        enabled: surface.interactive
    }
}
