import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The Studio's layout sub-page offscreen on a free-standing state, a notch appearance fixture
// and a panel behaviour fixture: the read-outs and the summary, the accessibility names built from the titles, the
// display choices, a slider step and the presets reaching the feature's setters, and a picture
// that is neither blank nor black.
Rectangle {
    id: root

    width: 900
    height: 2600
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    // The page's notch appearance fixture.
    property NotchAppearanceFeatureFixture look
    // The page's panel behaviour fixture: the display choice.
    property PanelBehaviorFeatureFixture behavior

    Component {
        id: pageComponent
        NotchGeometryPage { }
    }

    TestCase {
        name: "NotchGeometryPage"
        when: windowShown

        // The panel behaviour's values and the catalogue's module lists; the others are the
        // notch's look.
        readonly property var behaviorKeys: ["selectedDisplay", "connectedDisplays"]
        readonly property var catalogueKeys: ["moduleOrder", "enabledModules"]

        function makePage(values) {
            root.requests = []
            const behaviorValues = {}
            const lookValues = {}
            for (const key in values) {
                if (behaviorKeys.includes(key))
                    behaviorValues[key] = values[key]
                else if (catalogueKeys.includes(key))
                    continue
                else
                    lookValues[key] = values[key]
            }
            const catalogue = ModuleCatalogueFixtures.make(values.moduleOrder ?? ["lyrics"], values.enabledModules)
            root.look = NotchAppearanceFixtures.make(lookValues)
            root.behavior = PanelBehaviorFixtures.make(behaviorValues)
            root.behavior.called.connect(operation => root.requests.push(operation))
            const page = createTemporaryObject(pageComponent, root, {
                appearance: root.look.feature, panelBehavior: root.behavior.feature,
                panelPresentation: PanelPresentationFixtures.make({}).feature, deckLayout: DeckLayoutFixtures.make([]).feature,
                catalogue: catalogue.feature, width: root.width })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function readout(page, key) {
            return findChild(findChild(page, "row_" + key), "readout").text
        }

        function tile(page, title) {
            return findChild(findChild(page, "tile_" + title), "tileValue").text
        }

        function test_heightReadsSigned_data() {
            return [
                { tag: "at 0", padding: 0, text: "+0 pt" },
                { tag: "at 12", padding: 12, text: "+12 pt" },
                { tag: "at -6", padding: -6, text: "-6 pt" },
            ]
        }

        function test_heightReadsSigned(data) {
            const page = makePage({ expandedHeightPadding: data.padding, compactWidth: 300, expandedWidth: 600,
                                    cornerRadius: 22, shoulderInset: 0 })
            compare(readout(page, "expandedHeightPadding"), data.text)
            compare(tile(page, "HEIGHT"), data.text)
            // The other read-outs carry no sign, and the summary says what the sliders say.
            compare(readout(page, "compactWidth"), "300 pt")
            compare(tile(page, "COMPACT"), "300 pt")
            compare(tile(page, "WIDTH"), readout(page, "expandedWidth"))
            compare(tile(page, "RADIUS"), "22 pt")
            compare(readout(page, "shoulderInset"), "0 pt")
        }

        function test_rowsAndNames() {
            const page = makePage({})
            const names = []
            for (const key of ["compactWidth", "expandedHeightPadding", "cornerRadius", "expandedWidth",
                               "expandedTopLeadingRadius", "expandedBottomTrailingRadius", "shoulderWidth",
                               "shoulderInset"])
                names.push(findChild(findChild(page, "row_" + key), "slider").Accessible.name)
            compare(names, ["Compact width", "Compact height adjustment", "Corner radius", "Expanded width",
                            "Expanded top left corner radius", "Expanded bottom right corner radius",
                            "Shoulder width", "Shoulder inset"])
            const slider = findChild(findChild(page, "row_expandedHeightPadding"), "slider")
            compare(slider.from, -24)
            compare(slider.to, 80)
            compare(slider.stepSize, 1)
            compare(findChild(page, "geometrySection2").title, "Expanded corner radius")
        }

        function test_displayChoices() {
            const page = makePage({ selectedDisplay: -2 })
            const choice = findChild(page, "displayChoice")
            compare(choice.options.map(option => option.label), ["Auto · hardware notch", "All connected displays"])
            compare(choice.selection, "-2")
            choice.picked("-1")
            compare(root.requests, ["displayChanged"])
            compare(choice.selection, "-1")
            compare(root.behavior.stored("selectedDisplay"), -1)
        }

        function test_connectedDisplaysFollowTheAutomaticChoices() {
            const page = makePage({ connectedDisplays: [{ id: 3, index: 0, name: "Left" }, { id: 7, index: 1, name: "Right" }] })
            const choice = findChild(page, "displayChoice")
            compare(choice.options.map(option => option.label),
                    ["Auto · hardware notch", "All connected displays", "Left", "Right"])
            choice.picked("1")
            compare(choice.selection, "1")
            compare(root.behavior.stored("selectedDisplayID"), 7)
        }

        function test_sliderStepReachesTheSetter() {
            const page = makePage({ compactWidth: 280 })
            const slider = findChild(findChild(page, "row_compactWidth"), "slider")
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(root.look.stored("compactWidth"), 281)
            // The slider shows the state's value, which the setter changed.
            compare(root.look.state.compactWidth, 281)
            compare(slider.value, 281)
        }

        // The sizes after the press, from the user's own (none of them a preset's); the order
        // of the setters is the C++ test's.
        function test_presetsReachTheSetters_data() {
            const untouched = { shoulderWidth: 30, shoulderHeight: 12, shoulderRadius: 9, shoulderInset: 5 }
            return [
                { tag: "Balanced", button: "preset_Balanced", values: { compactWidth: 280, expandedWidth: 520,
                  expandedHeightPadding: -6, cornerRadius: 28, shoulderWidth: 10, shoulderHeight: 4,
                  shoulderRadius: 6, shoulderInset: 0 } },
                { tag: "Compact", button: "preset_Compact", values: Object.assign({ compactWidth: 240,
                  expandedWidth: 440, expandedHeightPadding: -12, cornerRadius: 22 }, untouched) },
                { tag: "Roomy", button: "preset_Roomy", values: Object.assign({ compactWidth: 320, expandedWidth: 600,
                  expandedHeightPadding: 12, cornerRadius: 32 }, untouched) },
                { tag: "Reset", button: "preset_Reset", values: Object.assign({ compactWidth: 280, expandedWidth: 520,
                  expandedHeightPadding: -6, cornerRadius: 28 }, untouched) },
            ]
        }

        function test_presetsReachTheSetters(data) {
            const page = makePage({ compactWidth: 300, expandedWidth: 560, expandedHeightPadding: 4, cornerRadius: 30,
                                    shoulderWidth: 30, shoulderHeight: 12, shoulderRadius: 9, shoulderInset: 5 })
            const button = findChild(page, data.button)
            verify(button)
            mouseClick(button)
            for (const key in data.values)
                compare(root.look.state[key], data.values[key], key)
            // The four main sizes went through the setters, which store them.
            for (const key of ["compactWidth", "expandedWidth", "expandedHeightPadding", "cornerRadius"])
                compare(root.look.stored(key), data.values[key], "stored " + key)
        }

        function test_presetNames() {
            const page = makePage({})
            compare(findChild(page, "preset_Balanced").Accessible.name, "Use Balanced hardware fit preset")
            compare(findChild(page, "preset_Reset").Accessible.name, "Reset hardware fit")
        }

        function test_picture() {
            const page = makePage({ compactWidth: 320, expandedWidth: 600, expandedHeightPadding: 12, cornerRadius: 32,
                                    moduleOrder: ["lyrics", "clipboard", "clock", "notes"],
                                    enabledModules: ["lyrics", "clipboard", "clock", "notes"] })
            page.height = page.implicitHeight
            page.Window.window.update()
            waitForRendering(page)
            const image = grabImage(page)
            compare(image.width, root.width)
            verify(image.height > 1200, "every section: " + image.height)
            image.save("/tmp/corvane-studio-geometry.png")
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
            verify(black > 0, "the mock-up is drawn")
            verify(black < samples / 8, "black only on the mock-up: " + black + " of " + samples)
        }
    }
}
