import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.StudioTesting

// The Studio's appearance sub-page offscreen on a compact wave fixture and a notch appearance
// fixture (the animation, the glow and the beam): dependent controls dim
// while their master switch is off, the read-outs, the wave rows that come and go, the writes
// reaching the state, the motion preview standing still under reduced motion or power saving,
// and a picture that is neither blank nor black.
Rectangle {
    id: root

    width: 720
    height: 2100
    color: DashboardSurfaceStyle.windowColor(false)

    // The operations the wave fixture was asked for, in order.
    property var requests: []
    // The page's notch appearance and compact wave fixtures.
    property NotchAppearanceFeatureFixture look
    property CompactWaveFeatureFixture wave
    Component {
        id: pageComponent
        AppearancePage { }
    }

    TestCase {
        name: "StudioAppearancePage"
        when: windowShown

        // `values` of the animation, the glow and the beam go to the look's fixture, the light on
        // unless they say otherwise; the others to the wave's.
        function makePage(values) {
            root.requests = []
            const stateValues = {}
            const lookValues = { ambientLightEnabled: true }
            for (const key in values) {
                if (key === "notchAnimationStyle" || key.startsWith("ambient") || key.startsWith("hoverBeam"))
                    lookValues[key] = values[key]
                else
                    stateValues[key] = values[key]
            }
            root.wave = CompactWaveFixtures.make(stateValues)
            root.wave.called.connect(operation => root.requests.push(operation))
            root.look = NotchAppearanceFixtures.make(lookValues)
            const page = createTemporaryObject(pageComponent, root, { compactWave: root.wave.feature,
                                                                      notchAppearance: root.look.feature,
                                                                      width: root.width })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function dimmed(page, name) {
            const item = findChild(page, name)
            verify(item, name)
            return !item.enabled && item.opacity < 1
        }

        function test_ambientDependentsDimWhileOff_data() {
            return [
                { tag: "ambient light off", master: "ambientToggle", values: { ambientLightEnabled: false },
                  dependents: ["paletteChoice", "ambientCompactToggle", "ambientExpandedToggle", "ambientSpreadSlider",
                               "ambientBrightnessSlider", "ambientPulseSlider"] },
                { tag: "hover beam off", master: "beamToggle", values: { hoverBeamEnabled: false },
                  dependents: ["beamCompactToggle", "beamExpandedToggle", "gradientChoice", "beamAnimationChoice",
                               "beamSpeedSlider", "beamSpreadSlider", "beamBrightnessSlider", "beamWidthSlider"] },
            ]
        }

        function test_ambientDependentsDimWhileOff(data) {
            const page = makePage(data.values)
            for (const name of data.dependents)
                verify(dimmed(page, name), name + " dimmed")
            verify(findChild(page, data.master).enabled, "the master switch stays active")
            // The beam preview is never dimmed.
            verify(findChild(page, "beamPreview").enabled)
            compare(findChild(page, "beamPreview").opacity, 1)

            // Switched back on, the same controls are active again with their values.
            root.look.assign("ambientLightEnabled", true)
            root.look.assign("hoverBeamEnabled", true)
            for (const name of data.dependents)
                verify(!dimmed(page, name), name + " active")
        }

        function test_masterSwitchReachesTheState() {
            const page = makePage({})
            mouseClick(findChild(findChild(page, "ambientToggle"), "toggleSwitch"))
            mouseClick(findChild(findChild(page, "beamToggle"), "toggleSwitch"))
            compare(root.look.state.ambientLightEnabled, false)
            compare(root.look.state.hoverBeamEnabled, false)
            compare(root.look.stored("ambientLightEnabled"), false)
            compare(root.look.stored("hoverBeamEnabled"), false)
            verify(dimmed(page, "paletteChoice"))
            verify(dimmed(page, "gradientChoice"))
        }

        function test_readouts() {
            const page = makePage({ ambientBrightness: 0.42, ambientPulseSpeed: 1, ambientSpread: 26, hoverBeamSpread: 5,
                                    hoverBeamWidth: 2, hoverBeamBrightness: 0.85, compactWaveSpeed: 1,
                                    compactWaveIntensity: 0.8 })
            const readout = name => findChild(findChild(page, name), "readout").text
            compare(readout("ambientBrightnessSlider"), "42%")
            compare(readout("ambientPulseSlider"), "1.0×")
            compare(readout("ambientSpreadSlider"), "26 pt")
            compare(readout("beamSpreadSlider"), "5")
            compare(readout("beamWidthSlider"), "2.0")
            compare(readout("beamBrightnessSlider"), "85%")
            compare(readout("waveSpeedSlider"), "1.0")
            compare(readout("waveEnergySlider"), "80%")
        }

        // The sliders of one section start and end at the same place, whatever their read-outs.
        function test_slidersLineUp_data() {
            return [
                { tag: "ambient light", rows: ["ambientSpreadSlider", "ambientBrightnessSlider", "ambientPulseSlider"] },
                { tag: "hover beam", rows: ["beamSpeedSlider", "beamSpreadSlider", "beamBrightnessSlider", "beamWidthSlider"] },
                { tag: "compact wave", rows: ["waveSpeedSlider", "waveEnergySlider"] },
            ]
        }

        function test_slidersLineUp(data) {
            const page = makePage({ hoverBeamBrightness: 1.5, compactWaveIntensity: 1, hoverBeamSpread: 24 })
            const first = findChild(findChild(page, data.rows[0]), "slider")
            const start = first.mapToItem(page, 0, 0).x
            verify(first.width > 100)
            for (const name of data.rows) {
                const slider = findChild(findChild(page, name), "slider")
                fuzzyCompare(slider.mapToItem(page, 0, 0).x, start, 0.5)
                fuzzyCompare(slider.width, first.width, 0.5)
            }
        }

        function test_tintHiddenForTheSpectrum() {
            const page = makePage({ compactWaveStyle: "spectrum", compactWaveTint: "ocean" })
            verify(!findChild(page, "tintChoice").visible)
            root.wave.feature.setCompactWaveStyle("ribbon")
            verify(findChild(page, "tintChoice").visible)
            compare(findChild(page, "tintChoice").selection, "ocean")
        }

        function test_gifRowAndWarning() {
            const page = makePage({})
            verify(findChild(page, "chooseGIFButton").visible)
            verify(!findChild(page, "removeGIFButton").visible)
            verify(!findChild(page, "gifName").visible)
            verify(!findChild(page, "waveWarning").visible)
            verify(!findChild(page, "waveStyleChoice").pickable("customGIF"))
            verify(findChild(page, "waveStyleChoice").pickable("orbit"))

            root.wave.assign("customWaveGIFURL", "file:///home/someone/.local/share/com.corvane.native/compact-wave.gif")
            root.wave.assign("waveSettingsMessage", "The image could not be read.")
            page.Window.window.update()
            waitForRendering(page)
            verify(findChild(page, "removeGIFButton").visible)
            compare(findChild(page, "gifName").text, "compact-wave.gif")
            verify(findChild(page, "waveStyleChoice").pickable("customGIF"))
            verify(findChild(page, "waveWarning").visible)
            compare(findChild(page, "waveWarningText").text, "The image could not be read.")
            mouseClick(findChild(page, "removeGIFButton"))
            // Removed: the row and the warning go, and the custom style cannot be picked.
            verify(!findChild(page, "removeGIFButton").visible)
            verify(!findChild(page, "waveWarning").visible)
            verify(!findChild(page, "waveStyleChoice").pickable("customGIF"))
            mouseClick(findChild(page, "chooseGIFButton"))
            compare(root.requests, ["removeCompactWaveGIF", "chooseCompactWaveGIF"])
        }

        function test_motionPreviewStandsStill_data() {
            return [
                { tag: "reduced motion", reduceMotion: true, lowPower: false },
                { tag: "power saver", reduceMotion: false, lowPower: true },
            ]
        }

        function test_motionPreviewStandsStill(data) {
            const page = makePage({ notchAnimationStyle: "spring" })
            const preview = findChild(page, "animationPreview")
            preview.reduceMotion = data.reduceMotion
            preview.lowPower = data.lowPower
            compare(findChild(preview, "caption").text,
                    "Motion is reduced to conserve energy or respect accessibility settings.")
            const stage = findChild(preview, "stage")
            compare(stage.width, 132)
            compare(stage.height, 28)

            mouseClick(findChild(preview, "expandButton"))
            // At once, with no transition.
            compare(stage.width, 220)
            compare(stage.height, 76)
            compare(page.previewExpanded, true)
            compare(findChild(preview, "expandButton").text, "Collapse")
            verify(findChild(stage, "expandedFace").visible)
            compare(findChild(stage, "styleTitle").text, "Spring")

            mouseClick(findChild(preview, "expandButton"))
            compare(stage.width, 132)
            compare(findChild(preview, "expandButton").text, "Expand")
        }

        function test_motionPreviewMovesOtherwise() {
            const page = makePage({ notchAnimationStyle: "zoom" })
            const preview = findChild(page, "animationPreview")
            preview.reduceMotion = false
            preview.lowPower = false
            compare(findChild(preview, "caption").text, "Preview uses the same content transitions as the notch.")
            const stage = findChild(preview, "stage")
            mouseClick(findChild(preview, "expandButton"))
            // The stage grows along the chassis curve rather than jumping.
            verify(stage.width < 220)
            tryCompare(stage, "width", 220)
            tryCompare(stage, "height", 76)
            // Its frame never shrinks below 96 points.
            verify(stage.parent.height >= 96)
        }

        function test_picture() {
            const page = makePage({ ambientLightEnabled: false, compactWaveStyle: "ribbon",
                                    waveSettingsMessage: "The image is larger than 12 MB." })
            page.height = page.implicitHeight
            page.Window.window.update()
            waitForRendering(page)
            const image = grabImage(page)
            compare(image.width, root.width)
            verify(image.height > 800, "all four sections: " + image.height)
            image.save("/tmp/corvane-studio-appearance.png")
            const colours = {}
            let samples = 0
            let black = 0
            for (let y = 0; y < image.height; y += 9) {
                for (let x = 0; x < image.width; x += 9) {
                    const colour = image.pixel(x, y)
                    colours[colour] = true
                    samples += 1
                    if (Qt.colorEqual(colour, "black"))
                        black += 1
                }
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            // Black only on the three previews' plates, never most of the page.
            verify(black < samples / 20, "no black areas beyond the previews: " + black + " of " + samples)
        }
    }
}
