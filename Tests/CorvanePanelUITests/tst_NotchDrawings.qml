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
            // With effects the layer animates its pulse; without them (here) the view steps it.
            compare(findChild(primary, "pulseAnimation").running, glow.effects)
            primary.pulsing = false
            verify(!findChild(primary, "pulseAnimation").running)
            // At rest the layer shows its rest figures, not a pulse's.
            primary.restOpacity = 0.34
            compare(primary.shownOpacity, 0.34)
        }

        // Without effects (the software renderer here) the view sets the pulse at its steps: the
        // layer shows the pulse it is given once begun, and its rest figures otherwise.
        function test_glowShowsThePulseItIsGiven() {
            const glow = createTemporaryObject(glowComponent, root)
            verify(glow)
            verify(!glow.effects)
            const primary = findChild(glow, "primaryGlow")
            primary.restOpacity = 0.3
            primary.restOffset = Qt.point(0, 2)
            primary.pulseOpacityFrom = 0.2
            primary.pulseOpacityTo = 0.6
            primary.pulseOffsetTo = Qt.point(4, 10)
            primary.pulseDuration = 1700
            primary.pulsing = true
            compare(primary.shownOpacity, 0.3)
            primary.pulseBegun = true
            primary.pulse = 0.5
            fuzzyCompare(primary.shownOpacity, 0.4, 1e-9)
            compare(primary.shownOffset, Qt.point(2, 6))
            verify(!findChild(primary, "pulseAnimation").running)
            primary.pulsing = false
            compare(primary.shownOpacity, 0.3)
            compare(primary.shownOffset, Qt.point(0, 2))
        }

        // The panel's outline collapsed and expanded: its box (x, y, width, height) and corner
        // radius, as the glow view hands them over, and the path they make.
        function test_glowLineShowsAllAlongTheOutline_data() {
            return [
                { tag: "collapsed", left: 52, width: 196, height: 38, radius: 12 },
                { tag: "expanded", left: 20, width: 260, height: 90, radius: 24 },
            ]
        }

        // Without effects the line is laid down in strips along the outline's edges: every point
        // of it shows in the layer's colour, once (a pixel laid down twice would show brighter).
        function test_glowLineShowsAllAlongTheOutline(data) {
            const l = data.left, r = data.left + data.width, b = data.height, k = data.radius
            const c = 0.5523 * k
            const path = `M ${l} 0 L ${r} 0 L ${r} ${b - k} C ${r} ${b - k + c} ${r - k + c} ${b} ${r - k} ${b} `
                + `L ${l + k} ${b} C ${l + k - c} ${b} ${l} ${b - k + c} ${l} ${b - k} Z`
            const glow = createTemporaryObject(glowComponent, root, {
                outlinePath: path,
                outlineBounds: Qt.rect(l, 0, data.width, data.height),
                outlineReach: k,
            })
            verify(glow)
            const primary = findChild(glow, "primaryGlow")
            primary.color = "#ff0000"
            primary.restOpacity = 0.5
            // Points on the line: along each edge, and around both lower corners.
            const points = []
            for (let x = l + 1; x < r; x += 4)
                points.push([x, 0])
            for (let x = l + k; x <= r - k; x += 4)
                points.push([x, b])
            for (let y = 1; y < b - k; y += 3)
                points.push([l, y], [r, y])
            for (let degrees = 0; degrees <= 90; degrees += 10) {
                const a = degrees * Math.PI / 180
                points.push([l + k - k * Math.cos(a), b - k + k * Math.sin(a)],
                            [r - k + k * Math.cos(a), b - k + k * Math.sin(a)])
            }
            // How red a pixel shows over the window's white: 127 where the line covers it at the
            // layer's half opacity, more where it was laid twice.
            const redness = (image, x, y) => image.red(x, y) - image.green(x, y)
            // The reddest pixel near a point: the 2 px line may fall between pixels.
            const reddestNear = (image, x, y) => {
                let most = 0
                for (let dx = -1; dx <= 1; ++dx) {
                    for (let dy = -1; dy <= 1; ++dy) {
                        const px = Math.round(x) + dx, py = Math.round(y) + dy
                        if (px >= 0 && py >= 0 && px < image.width && py < image.height)
                            most = Math.max(most, redness(image, px, py))
                    }
                }
                return most
            }
            let image = null
            tryVerify(() => {
                image = grabImage(glow)
                return reddestNear(image, (l + r) / 2, b) > 0
            })
            for (const [x, y] of points) {
                const red = reddestNear(image, x, y)
                const at = `${x.toFixed(1)}, ${y.toFixed(1)}`
                verify(red > 60, `no line at ${at}: ${red}`)
                verify(red <= 131, `line laid twice at ${at}: ${red}`)
            }
            // Inside the outline and away from it nothing shows.
            compare(redness(image, (l + r) / 2, b / 2), 0)
            compare(redness(image, (l + r) / 2, b + 8), 0)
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
