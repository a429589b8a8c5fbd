import QtQuick
import QtTest
import Corvane.Core
import Corvane.DashboardUI

// The Studio's layout sub-page offscreen on a free-standing state: the read-outs and the
// summary, the accessibility names built from the titles, the display choices, a slider step
// and the presets reaching the state's setters in their order, and a picture that is neither
// blank nor black.
Rectangle {
    id: root

    width: 900
    height: 2600
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: stateComponent
        StudioGeometryState {
            onUpdateCompactWidthRequested: width => root.requests.push("compactWidth:" + width)
            onUpdateWidthRequested: width => root.requests.push("expandedWidth:" + width)
            onUpdateHeightPaddingRequested: padding => root.requests.push("heightPadding:" + padding)
            onUpdateCornerRadiusRequested: radius => root.requests.push("cornerRadius:" + radius)
            onUpdateShoulderWidthRequested: width => root.requests.push("shoulderWidth:" + width)
            onUpdateShoulderHeightRequested: height => root.requests.push("shoulderHeight:" + height)
            onUpdateShoulderRadiusRequested: radius => root.requests.push("shoulderRadius:" + radius)
            onUpdateShoulderInsetRequested: inset => root.requests.push("shoulderInset:" + inset)
            onUpdateDisplayRequested: index => root.requests.push("display:" + index)
        }
    }
    Component {
        id: layoutComponent
        StudioLayoutState { }
    }
    Component {
        id: pageComponent
        NotchGeometryPage { }
    }

    TestCase {
        name: "NotchGeometryPage"
        when: windowShown

        function makePage(values) {
            root.requests = []
            const state = stateComponent.createObject(root, values)
            const page = createTemporaryObject(pageComponent, root, {
                geometry: state, studioLayout: layoutComponent.createObject(root), width: root.width })
            verify(page)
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
            compare(choice.selection, -2)
            choice.picked(-1)
            compare(root.requests, ["display:-1"])
        }

        function test_sliderStepReachesTheSetter() {
            const page = makePage({ compactWidth: 280 })
            const slider = findChild(findChild(page, "row_compactWidth"), "slider")
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(root.requests, ["compactWidth:281"])
            // The slider shows the state's value, not its own.
            compare(slider.value, 280)
        }

        function test_presetsInOrder_data() {
            return [
                { tag: "Balanced", button: "preset_Balanced", requests: ["compactWidth:280", "expandedWidth:520",
                  "heightPadding:-6", "cornerRadius:28", "shoulderWidth:10", "shoulderHeight:4", "shoulderRadius:6",
                  "shoulderInset:0"] },
                { tag: "Compact", button: "preset_Compact", requests: ["compactWidth:240", "expandedWidth:440",
                  "heightPadding:-12", "cornerRadius:22"] },
                { tag: "Roomy", button: "preset_Roomy", requests: ["compactWidth:320", "expandedWidth:600",
                  "heightPadding:12", "cornerRadius:32"] },
                { tag: "Reset", button: "preset_Reset", requests: ["compactWidth:280", "expandedWidth:520",
                  "heightPadding:-6", "cornerRadius:28"] },
            ]
        }

        function test_presetsInOrder(data) {
            const page = makePage({})
            const button = findChild(page, data.button)
            verify(button)
            mouseClick(button)
            compare(root.requests, data.requests)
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
