pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects
import Corvane.SharedUI
import Corvane.Models

// Panel content that enters and leaves in the user's animation style while the panel's
// outline resizes. Setting `shown` true plays the entrance: from the style's displaced,
// transparent pose to rest along the chassis curve. Setting it false plays the exit: towards
// the displaced pose at full opacity, fading only over the last 45 % of the resize; the
// content stays `presented` until the exit ends. Bends are about the top centre; `blur`
// blurs only where the renderer has shaders; `flip` tilts about the x axis with Qt's fixed
// perspective in place of a depth of 0.35.
Item {
    id: motion

    // The style's raw value ("smooth", "spring", ... "flip").
    property string style: "smooth"
    // The content belongs to the expanded panel (full strength) or the compact one (half).
    property bool expanded: true
    property bool shown: true
    // Visible: shown, or still on its way out.
    readonly property bool presented: shown || exit.running
    // 0 at rest, 1 fully displaced.
    property real phase: 0
    // Whether the style's opacity applies: during the entrance, not the exit.
    property bool fades: true
    // The exit's late fade.
    property real exitOpacity: 1
    readonly property notchMotionSample sample: NotchMotion.transform(style, phase, NotchMotion.amplitude(expanded), fades)
    // Only the blur style's samples blur.
    readonly property bool blurs: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
                                  && sample.blur > 0

    default property alias content: holder.data

    property real entranceProgress: 1
    property real exitProgress: 0
    property real exitFadeProgress: 0

    function enter() {
        exit.stop()
        fades = true
        exitOpacity = 1
        entrance.restart()
    }

    function leave() {
        entrance.stop()
        fades = false
        exit.restart()
    }

    visible: presented
    opacity: sample.opacity * exitOpacity

    transform: [
        Scale {
            origin.x: motion.width / 2
            origin.y: 0
            xScale: motion.sample.scaleX
            yScale: motion.sample.scaleY
        },
        Rotation {
            origin.x: motion.width / 2
            origin.y: 0
            angle: motion.sample.rotation
        },
        Translate {
            x: motion.sample.x
            y: motion.sample.y
        },
        Rotation {
            origin.x: motion.width / 2
            origin.y: 0
            axis { x: 1; y: 0; z: 0 }
            angle: motion.sample.tilt
        }
    ]

    layer.enabled: blurs
    layer.effect: FastBlur {
        radius: motion.sample.blur * 2
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    NumberAnimation {
        id: entrance
        target: motion
        property: "entranceProgress"
        from: 0
        to: 1
        duration: NotchMotion.chassisDuration
    }

    ParallelAnimation {
        id: exit
        NumberAnimation {
            target: motion
            property: "exitProgress"
            from: 0
            to: 1
            duration: NotchMotion.chassisDuration
        }
        SequentialAnimation {
            PauseAnimation { duration: NotchMotion.removalFadeDelay }
            NumberAnimation {
                target: motion
                property: "exitFadeProgress"
                from: 0
                to: 1
                duration: NotchMotion.removalFadeDuration
            }
        }
    }

    onEntranceProgressChanged: if (entrance.running || entranceProgress === 1) phase = 1 - NotchMotion.chassis(entranceProgress)
    onExitProgressChanged: if (exit.running || exitProgress === 1) phase = NotchMotion.chassis(exitProgress)
    onExitFadeProgressChanged: exitOpacity = 1 - NotchMotion.easeIn(exitFadeProgress)
    // The first value of `shown` is taken when the item is complete: hidden content starts
    // displaced and plays nothing.
    property bool completed: false
    onShownChanged: if (completed) shown ? enter() : leave()
    Component.onCompleted: {
        completed = true
        if (shown) {
            enter()
        } else {
            fades = false
            phase = 1
        }
    }
}
