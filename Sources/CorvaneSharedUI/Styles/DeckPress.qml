import QtQuick
import Corvane.SharedUI

// What every press style shares: an amount that follows the pressed flag on the press spring,
// and the scale it drives. Only the pressed flag moves the amount, so a change of tint or
// prominence shows at once while a press animates. Styles never read `enabled`: a disabled
// button reports no press and stays at rest.
Item {
    id: press

    // Set from the button being dressed: `pressed: button.pressed`.
    property bool pressed: false
    // Scale of the label while held; 1 gives no scale feedback.
    property real pressedScale: DeckMotion.pressScale
    // The scheme the style is drawn in: the panel is dark, the Dashboard passes its own.
    property bool dark: true
    // 0 at rest, 1 while held; a spring, so it passes 1 slightly on the way.
    readonly property real pressAmount: springFrom + ((pressed ? 1 : 0) - springFrom) * DeckMotion.press.valueAt(springProgress)
    // Where the spring started and how far through its settle time it is.
    property real springFrom: 0
    property real springProgress: 1

    // `rest` at rest, `held` while pressed, in between while the spring moves.
    function mix(rest: real, held: real): real {
        return rest + (held - rest) * pressAmount
    }

    // Reduce motion drops the scale; the fades of each style stay.
    scale: Motion.reduce ? 1 : 1 - (1 - pressedScale) * pressAmount

    // Only the pressed flag starts the spring, from wherever the amount is now.
    onPressedChanged: {
        const previousTarget = pressed ? 0 : 1
        springFrom = springFrom + (previousTarget - springFrom) * DeckMotion.press.valueAt(springProgress)
        springProgress = 0
        spring.restart()
    }

    NumberAnimation {
        id: spring
        target: press
        property: "springProgress"
        from: 0
        to: 1
        duration: DeckMotion.press.duration
    }
}
