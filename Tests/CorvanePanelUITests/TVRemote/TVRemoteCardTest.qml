import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The TV remote card over a TV remote feature whose television never answers: each content
// state, the header's power button, the key buttons with and without the television's key
// table, the volume button, the operations the card calls and the commands they send, and
// pictures of the card that must not be blank.
Item {
    id: root
    width: 480
    height: 480

    // The deck's dark ground, so white texts show.
    Rectangle {
        anchors.fill: parent
        color: "#1c1c1e"
    }

    // What the card's feature was asked, in order: its operations by name, the commands its
    // television was sent ("power on", "send AAAG"…) and "settings".
    property var calls: []

    Component {
        id: cardComponent
        TVRemoteCard {
            width: 238
            height: 160
            accent: "#32ade6"
        }
    }

    readonly property var allKeys: ({ Up: "AAAA", Down: "AAAB", Left: "AAAC", Right: "AAAD",
                                      Home: "AAAE", Return: "AAAF", Confirm: "AAAG" })

    TestCase {
        name: "TVRemoteCard"
        when: windowShown

        function makeCard(fields, size) {
            root.calls = []
            const fixture = TVRemoteFixtures.make({ tvRemote: tvFixtures.state(fields) })
            fixture.called.connect(text => root.calls.push(text))
            const card = createTemporaryObject(cardComponent, root, { tvRemote: fixture.feature })
            verify(card)
            if (size) {
                card.width = size[0]
                card.height = size[1]
            }
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        // The operations the card called, in order ("settings" among them).
        function operations() {
            return root.calls.filter(call => !call.includes(" "))
        }
        // Waits until the television has been sent exactly `expected`, in order.
        function compareCommands(expected) {
            const commands = () => root.calls.filter(call => call.includes(" "))
            tryVerify(() => JSON.stringify(commands()) === JSON.stringify(expected), 5000,
                      "sent " + JSON.stringify(commands()))
        }
        function shown(card, name) {
            const item = findChild(card, name)
            verify(item, name)
            let node = item
            while (node && node !== card) {
                if (!node.visible)
                    return false
                node = node.parent
            }
            return true
        }
        function contentShown(card) {
            return ["tvSetUp", "tvConnecting", "tvMessage", "tvOff", "tvRemote"].filter(name => shown(card, name))
        }
        // The card's picture: its size, and more than one colour (not blank or black).
        function checkPicture(card, file) {
            const image = grabImage(card)
            compare(image.width, card.width)
            compare(image.height, card.height)
            let bright = 0
            for (let x = 0; x < image.width; x += 3)
                for (let y = 0; y < image.height; y += 3)
                    if (image.pixel(x, y).hslLightness > 0.3)
                        ++bright
            verify(bright > 3, "bright pixels: " + bright)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file)
        }

        function test_contentStates_data() {
            return [
                { tag: "no address", fields: {}, content: "tvSetUp", power: false },
                { tag: "connecting", fields: { host: "192.168.1.40" }, content: "tvConnecting", power: false },
                { tag: "failure before any status", fields: { host: "192.168.1.40", error: "Can't reach the TV." },
                  content: "tvMessage", power: false },
                { tag: "off", fields: { host: "192.168.1.40", status: { isOn: false } }, content: "tvOff", power: true },
                { tag: "on", fields: { host: "192.168.1.40", status: { isOn: true, volume: 12 } }, content: "tvRemote",
                  power: true },
            ]
        }
        function test_contentStates(data) {
            const card = makeCard(data.fields)
            compare(contentShown(card), [data.content])
            compare(findChild(card, "tvPower").visible, data.power)
            checkPicture(card, "tv-remote-" + data.content + ".png")
        }

        function test_setUpAndMessageCalls() {
            const setUp = makeCard({})
            compare(findChild(setUp, "promptMessage").text, "Control a Sony BRAVIA TV on your network.")
            mouseClick(findChild(setUp, "promptButton"))
            compare(operations(), ["settings"])

            const failed = makeCard({ host: "10.0.0.2", error: "The TV refused the key. Check the pre-shared key in settings." })
            compare(findChild(failed, "tvMessageText").text, "The TV refused the key. Check the pre-shared key in settings.")
            compare(findChild(failed, "tvMessageText").textFormat, Text.PlainText)
            mouseClick(findChild(failed, "tvRetry"))
            mouseClick(findChild(failed, "tvSettings"))
            compare(operations(), ["refreshTVRemote", "refreshTVRemote", "settings"])
        }

        function test_headerAndOffState() {
            const card = makeCard({ host: "10.0.0.2", status: { isOn: false }, modelName: "kd-55x85j",
                                    error: "The TV is off or still starting up." })
            compare(findChild(card, "tvOffTitle").text, "TV is off")
            compare(findChild(card, "tvPower").Accessible.name, "Turn TV on")
            verify(shown(card, "tvOffError"))
            mouseClick(findChild(card, "tvTurnOn"))
            mouseClick(findChild(card, "tvPower"))
            compare(operations(), ["refreshTVRemote", "tvTogglePower", "tvTogglePower"])
            // Each press shows the other state at once, so the second turns it off again.
            compareCommands(["power on", "power off"])
            const unnamed = makeCard({})
            verify(!findChild(unnamed, "tvPower").visible)
        }

        function test_keysNeedTheTelevisionsTable_data() {
            return [{ tag: "no key table", keys: {}, enabled: false }, { tag: "all keys", keys: root.allKeys, enabled: true }]
        }
        function test_keysNeedTheTelevisionsTable(data) {
            const card = makeCard({ host: "10.0.0.2", status: { isOn: true, volume: 12 }, keys: data.keys })
            for (const name of ["tvKeyUp", "tvKeyDown", "tvKeyLeft", "tvKeyRight", "tvKeyBack", "tvKeyHome"])
                compare(findChild(card, name).enabled, data.enabled, name)
            verify(findChild(card, "tvKeyOK").enabled)
            mouseClick(findChild(card, "tvKeyOK"))
            mouseClick(findChild(card, "tvKeyBack"))
            mouseClick(findChild(card, "tvKeyUp"))
            compare(operations().filter(call => call === "tvSend").length, data.enabled ? 3 : 1)
            // Without the television's table even OK has no code to send, and the card says so.
            compareCommands(data.enabled ? ["send AAAG", "send AAAF", "send AAAA"] : [])
            compare(card.errorText, data.enabled ? "" : "This TV doesn't offer that button.")
        }

        function test_volumeButton() {
            const card = makeCard({ host: "10.0.0.2", status: { isOn: true, volume: 21, maxVolume: 50 }, keys: root.allKeys,
                                    apps: [["YouTube", "com.sony.dtv.youtube"]] })
            compare(findChild(card, "tvVolumeText").text, "21")
            compare(findChild(card, "tvVolume").Accessible.name, "Mute TV")
            compare(findChild(card, "tvVolume").Accessible.description, "Volume 21")
            verify(shown(card, "tvApps"))
            mouseClick(findChild(card, "tvVolumeUp"))
            mouseClick(findChild(card, "tvVolumeDown"))
            mouseClick(findChild(card, "tvVolume"))
            compare(operations(), ["refreshTVRemote", "tvStepVolume", "tvStepVolume", "tvToggleMute"])
            compareCommands(["volume up", "volume down", "mute on"])

            const unknown = makeCard({ host: "10.0.0.2", status: { isOn: true } })
            compare(findChild(unknown, "tvVolumeText").text, "\u2013")
            compare(findChild(unknown, "tvVolume").Accessible.description, "")
            verify(!shown(unknown, "tvApps"))
            const muted = makeCard({ host: "10.0.0.2", status: { isOn: true, volume: 4, muted: true } })
            compare(findChild(muted, "tvVolume").Accessible.name, "Unmute TV")
            compare(findChild(muted, "tvVolume").symbol, "speaker.slash.fill")
        }

        // The apps menu lists the television's apps in its order; choosing one launches it.
        function test_appsMenuLaunchesTheChosenApp() {
            const card = makeCard({ host: "10.0.0.2", status: { isOn: true, volume: 3 }, keys: root.allKeys,
                                    apps: [["YouTube", "com.sony.dtv.youtube"], ["Netflix", "com.sony.dtv.netflix"]] })
            const menu = findChild(card, "tvAppsMenu")
            verify(menu)
            mouseClick(findChild(card, "tvApps"))
            tryVerify(() => menu.opened, 5000, "the menu opens")
            tryCompare(menu, "count", 2)
            compare(menu.itemAt(0).contentItem.text, "YouTube")
            compare(menu.itemAt(1).contentItem.text, "Netflix")
            menu.itemAt(1).triggered()
            compareCommands(["launch com.sony.dtv.netflix"])
        }

        function test_compactShowsOnlyTheVolumeRow_data() {
            // The body is the card less its header (about 23 points).
            return [{ tag: "narrow", size: [149, 260], compact: true },
                    { tag: "low", size: [300, 100], compact: true },
                    { tag: "roomy", size: [238, 160], compact: false }]
        }
        function test_compactShowsOnlyTheVolumeRow(data) {
            const card = makeCard({ host: "10.0.0.2", status: { isOn: true, volume: 8 }, keys: root.allKeys }, data.size)
            compare(card.compact, data.compact)
            compare(shown(card, "tvArrowPad"), !data.compact)
            compare(shown(card, "tvCompact"), data.compact)
        }
    }
}
