import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.Models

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
            const card = makeCard(Module.Calendar)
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
            fuzzyCompare(stroke.border.color.b, ModuleCards.accent(Module.Calendar, true).b, 0.01)
            compare(DeckMotion.hover.duration, 150)
            mouseMove(root, 0, 0)
            tryCompare(fill.color, "a", 0.045, 1000)
            fuzzyCompare(stroke.border.color.a, 0.13, 0.005)
        }

        function test_bareAndEmptyCellsNeverHover_data() {
            return [{ tag: "camera (bare)", module: Module.Camera }, { tag: "quran (bare)", module: Module.Quran },
                    { tag: "workflows (empty)", module: Module.Workflows }, { tag: "smartHome (empty)", module: Module.SmartHome }]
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
                { tag: "battery face", module: Module.Battery, call: "openBatterySettings" },
                { tag: "lyrics face", module: Module.Lyrics, call: "openDashboard:Settings" },
                { tag: "clock button", module: Module.Clock, call: "openDashboard:Studio" },
                { tag: "qiblah tap", module: Module.Qiblah, call: "openDashboard:Extensions" },
                { tag: "app store tap", module: Module.Appstore, call: "openDashboard:Integrations" },
            ]
        }
        function test_cardActions(data) {
            const card = makeCard(data.module)
            // Near the edge too: the whole rounded shape is the click target.
            mouseClick(card, 4, card.height - 6)
            compare(root.recorder.calls, [data.call])
        }

        function test_tapCardPulses() {
            const card = makeCard(Module.Qiblah)
            verify(!card.pulsing)
            mouseClick(card, card.width / 2, card.height / 2)
            verify(card.pulsing)
            compare(root.recorder.count("openDashboard:Extensions"), 1)
            tryVerify(() => !card.pulsing, 1000)
        }

        function test_chromeCardRunsNoAction_data() {
            return [{ tag: "calendar", module: Module.Calendar }, { tag: "notes", module: Module.Notes },
                    { tag: "stocks", module: Module.Stocks }]
        }
        function test_chromeCardRunsNoAction(data) {
            const card = makeCard(data.module)
            mouseClick(card, card.width / 2, card.height / 2)
            mouseClick(card, 4, 4)
            compare(root.recorder.calls, [])
        }

        function test_face() {
            // The face: the upper-case title in the accent; an empty value line hides.
            const battery = makeCard(Module.Battery)
            const header = findChild(battery, "faceHeader")
            verify(header)
            compare(header.children[1].text, "BATTERY")
            compare(header.children[1].color, ModuleCards.accent(Module.Battery, true))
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
            compare(ModuleCards.componentName(Module.Github), "DeliveryProviderCard")
            compare(ModuleCards.provider(Module.Gitlab), "gitlab")
            compare(ModuleCards.provider(Module.Jira), "jira")
        }

        function test_theWeatherCardIsHandedTheWeather() {
            // The model's own features: the card the table names for the weather module is
            // made with the weather and location features, not the fallback.
            const features = modelFeatures.make()
            const card = createTemporaryObject(cardComponent, root, { module: Module.Weather, features: features })
            verify(card)
            tryVerify(() => card.cardView !== null)
            verify(!findChild(card, "fallbackTitle"))
            compare(card.cardView.weather, features.weather)
            compare(card.cardView.location, features.location)
            compare(card.kind.way, ModuleCardModel.Chrome)
        }

        function test_theFocusCardIsFound() {
            // Feature states without the application's focus feature: the cell falls back
            // rather than show a card with nothing behind it.
            const card = makeCard(Module.Focus)
            tryVerify(() => card.cardView !== null)
            verify(!findChild(card, "focusDial"))
            verify(findChild(card, "fallbackTitle"))
            // The card view is found by its name in its own folder and reads the feature handed to it.
            const component = ModuleCards.cardComponent(ModuleCards.componentName(Module.Focus))
            verify(component)
            const view = createTemporaryObject(component, root, { focusTimer: FocusFixtures.make({}).feature })
            verify(findChild(view, "focusDial"))
            // A chromed card takes the cell's accent.
            const bluetooth = makeCard(Module.Bluetooth)
            tryVerify(() => bluetooth.cardView !== null)
            compare(bluetooth.cardView.accent, ModuleCards.accent(Module.Bluetooth, true))
        }
    }
}
