import QtQuick
import Corvane.SharedUI

// The shared hover animation, ease-out over its duration, for a number that follows the pointer.
NumberAnimation {
    duration: DeckMotion.hover.duration
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
}
