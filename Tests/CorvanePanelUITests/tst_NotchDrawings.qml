import QtQuick
import QtTest
import Corvane.PanelUI

// The QML halves of the shoulder and glow views, on their own: nothing in them runs unless its
// view says so, and they read the desktop's reduce-motion setting (on for this run).
Item {
    id: root

    width: 400
    height: 200

    Component {
        id: shoulderComponent

        NotchShoulderDrawing {
            width: 30
            height: 26
            outlinePath: "M 8 8 L 22 8 L 22 18 L 18 18 C 18 12.5 13.5 8 8 8 Z"
            beamPath: "M 8 8 C 13.5 8 18 12.5 18 18"
            dashTotal: 45
            period: 3000
            glowDash: [1.6, 9]
            headDash: [1.5, 21]
        }
    }

    Component {
        id: glowComponent

        NotchGlowDrawing {
            width: 300
            height: 100
            outlinePath: "M 52 0 L 248 0 L 248 26 C 248 32.6 242.6 38 236 38 L 64 38 C 57.4 38 52 32.6 52 26 Z"
        }
    }

    TestCase {
        name: "NotchDrawings"
        when: windowShown

        function test_visibleBeamStandsStillUntilToldToMove() {
            const shoulder = createTemporaryObject(shoulderComponent, root,
                                                   { glowOpacity: 0.85, baseOpacity: 1, headOpacity: 0.98 })
            verify(shoulder)
            const dash = findChild(shoulder, "dashAnimation")
            verify(dash)
            // Drawn with its opacities, standing still.
            compare(shoulder.glowOpacity, 0.85)
            verify(!dash.running)
            compare(shoulder.phase, 0)
            shoulder.beamMoving = true
            verify(dash.running)
            tryVerify(() => shoulder.phase > 0)
            shoulder.beamMoving = false
            verify(!dash.running)
        }

        function test_glowRunsNoPulseUnlessAsked() {
            const glow = createTemporaryObject(glowComponent, root, { visible: false })
            verify(glow)
            const names = ["primaryGlow", "secondaryGlow", "lowerGlow", "hoverGlow"]
            for (const name of names)
                verify(!findChild(findChild(glow, name), "pulseAnimation").running, name)
            const primary = findChild(glow, "primaryGlow")
            primary.pulseDuration = 1700
            primary.pulsing = true
            verify(findChild(primary, "pulseAnimation").running)
            primary.pulsing = false
            verify(!findChild(primary, "pulseAnimation").running)
            // At rest the layer shows its rest figures, not a pulse's.
            primary.restOpacity = 0.34
            compare(primary.shownOpacity, 0.34)
        }

        // Without effects (the software renderer here) every change of the pulse repaints the
        // whole glow window: the layers show it only at the drawing's shared steps, and the
        // steps run only while a layer pulses.
        function test_glowPulseStepsWithoutEffects() {
            const glow = createTemporaryObject(glowComponent, root)
            verify(glow)
            verify(!glow.effects)
            const steps = findChild(glow, "pulseSteps")
            verify(!steps.running)
            const primary = findChild(glow, "primaryGlow")
            const secondary = findChild(glow, "secondaryGlow")
            primary.pulseDuration = 1700
            primary.pulsing = true
            verify(steps.running)
            const step = glow.pulseStep
            tryVerify(() => glow.pulseStep > step)
            compare(secondary.pulseStep, glow.pulseStep)
            compare(primary.pulseStep, glow.pulseStep)
            primary.pulsing = false
            verify(!steps.running)
            // Between steps the layer keeps showing the pulse of the latest one.
            const shown = primary.shownPulse
            primary.pulse = 0.5
            compare(primary.shownPulse, shown)
            primary.pulseStep += 1
            compare(primary.shownPulse, 0.5)
        }

        function test_drawingsReadTheDesktopsReduceMotion() {
            const shoulder = createTemporaryObject(shoulderComponent, root)
            const glow = createTemporaryObject(glowComponent, root)
            verify(shoulder.desktopReducesMotion)
            verify(glow.desktopReducesMotion)
            // The software renderer draws without effects.
            verify(!shoulder.effects)
            verify(!glow.effects)
        }
    }
}
