import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The card cell: the chrome and its hover, the face, and which clicks run
// the card action.
Item {
    id: root

    width: 400
    height: 300

    // What the last card's actions were recorded in.
    property var recorder: null

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The deck's card actions as they were asked for: "name" or "name:argument".
    Component {
        id: recorderComponent
        QtObject {
            property var calls: []
            function record(name, args) {
                calls = calls.concat([args.length > 0 ? name + ":" + Array.from(args).join(",") : name])
            }
            function count(call) {
                return calls.filter(entry => entry === call).length
            }
        }
    }
    Component {
        id: featuresComponent
        FeatureRegistry {}
    }
    Component {
        id: cardComponent
        ModuleCard {
            x: 20
            y: 20
            width: 116
            height: 113
        }
    }

    TestCase {
        name: "ModuleCard"
        when: windowShown

        function makeCard(module) {
            const recorder = createTemporaryObject(recorderComponent, root)
            const features = featuresComponent.createObject(root)
            // The deck's card actions, recorded.
            const deckFixture = DeckLayoutFixtures.make([])
            const deck = deckFixture.feature
            deck.batterySettingsRequested.connect(() => recorder.record("openBatterySettings", []))
            deck.storageRequested.connect(() => recorder.record("openStorage", []))
            deckFixture.requests.dashboardPageRequested.connect(section => recorder.record("openDashboard", [section]))
            root.recorder = recorder
            const card = createTemporaryObject(cardComponent, root, { module: module, features: features, deckLayout: deck })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_hoverBrightensTheChrome() {
            const card = makeCard("calendar")
            const fill = findChild(card, "chromeFill")
            const stroke = findChild(card, "chromeStroke")
            verify(fill && stroke)
            mouseMove(root, 0, 0)
            compare(fill.color.a, 0.045, "resting fill")
            fuzzyCompare(stroke.border.color.a, 0.13, 0.005)
            // The padding lights the card as much as the content.
            mouseMove(card, 3, card.height / 2)
            tryVerify(() => card.isHovering)
            tryCompare(fill.color, "a", 0.07, 1000)
            fuzzyCompare(stroke.border.color.a, 0.32, 0.005)
            // The stroke is the card's accent.
            fuzzyCompare(stroke.border.color.b, ModuleCards.accent("calendar", true).b, 0.01)
            compare(DeckMotion.hover.duration, 150)
            mouseMove(root, 0, 0)
            tryCompare(fill.color, "a", 0.045, 1000)
            fuzzyCompare(stroke.border.color.a, 0.13, 0.005)
        }

        function test_bareAndEmptyCellsNeverHover_data() {
            return [{ tag: "camera (bare)", module: "camera" }, { tag: "quran (bare)", module: "quran" },
                    { tag: "workflows (empty)", module: "workflows" }, { tag: "smartHome (empty)", module: "smartHome" }]
        }
        function test_bareAndEmptyCellsNeverHover(data) {
            const card = makeCard(data.module)
            const fill = findChild(card, "chromeFill")
            verify(!fill || !fill.visible, "no tile, no outline")
            mouseMove(card, card.width / 2, card.height / 2)
            mouseClick(card, card.width / 2, card.height / 2)
            wait(50)
            verify(!card.isHovering)
            compare(root.recorder.calls, [])
        }

        function test_cardActions_data() {
            return [
                { tag: "battery face", module: "battery", call: "openBatterySettings" },
                { tag: "lyrics face", module: "lyrics", call: "openDashboard:Settings" },
                { tag: "clock button", module: "clock", call: "openDashboard:Studio" },
                { tag: "qiblah tap", module: "qiblah", call: "openDashboard:Extensions" },
                { tag: "app store tap", module: "appstore", call: "openDashboard:Integrations" },
            ]
        }
        function test_cardActions(data) {
            const card = makeCard(data.module)
            // Near the edge too: the whole rounded shape is the click target.
            mouseClick(card, 4, card.height - 6)
            compare(root.recorder.calls, [data.call])
        }

        function test_tapCardPulses() {
            const card = makeCard("qiblah")
            verify(!card.pulsing)
            mouseClick(card, card.width / 2, card.height / 2)
            verify(card.pulsing)
            compare(root.recorder.count("openDashboard:Extensions"), 1)
            tryVerify(() => !card.pulsing, 1000)
        }

        function test_chromeCardRunsNoAction_data() {
            return [{ tag: "calendar", module: "calendar" }, { tag: "notes", module: "notes" },
                    { tag: "stocks", module: "stocks" }]
        }
        function test_chromeCardRunsNoAction(data) {
            const card = makeCard(data.module)
            mouseClick(card, card.width / 2, card.height / 2)
            mouseClick(card, 4, 4)
            compare(root.recorder.calls, [])
        }

        function test_face() {
            // The face: the upper-case title in the accent; an empty value line hides.
            const battery = makeCard("battery")
            const header = findChild(battery, "faceHeader")
            verify(header)
            compare(header.children[1].text, "BATTERY")
            compare(header.children[1].color, ModuleCards.accent("battery", true))
            battery.faceValue = ""
            verify(!findChild(battery, "faceValue").visible)
            battery.faceValue = "87%"
            battery.faceDetail = "Charging"
            verify(findChild(battery, "faceValue").visible)
            // The face's texts are never read as markup.
            battery.faceValue = "<b>bold</b>"
            compare(findChild(battery, "faceValue").textFormat, Text.PlainText)
        }

        function test_deliveryCardsTakeTheirProvider() {
            compare(ModuleCards.componentName("github"), "DeliveryProviderCard")
            compare(ModuleCards.provider("gitlab"), "gitlab")
            compare(ModuleCards.provider("jira"), "jira")
        }

        function test_theFocusCardIsFound() {
            // Feature states without the application's focus feature: the cell falls back
            // rather than show a card with nothing behind it.
            const card = makeCard("focus")
            tryVerify(() => card.cardView !== null)
            verify(!findChild(card, "focusDial"))
            verify(findChild(card, "fallbackTitle"))
            // The card view is found by its name in its own folder and reads the feature handed to it.
            const component = ModuleCards.cardComponent(ModuleCards.componentName("focus"))
            verify(component)
            const view = createTemporaryObject(component, root, { focusTimer: FocusFixtures.make({}).feature })
            verify(findChild(view, "focusDial"))
            // A chromed card takes the cell's accent.
            const bluetooth = makeCard("bluetooth")
            tryVerify(() => bluetooth.cardView !== null)
            compare(bluetooth.cardView.accent, ModuleCards.accent("bluetooth", true))
        }
    }
}
