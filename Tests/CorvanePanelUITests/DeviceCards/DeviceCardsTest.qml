import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The screen time, quick launch and Bluetooth cards over their features from fixtures: every
// state of each card, and its actions as the features' operations.
Item {
    id: root

    width: 320
    height: 280

    // The cards' actions, as "name" or "name:argument" (quick launch: the fixture's words), in
    // the order they asked for them.
    property var calls: []

    function makeQuickLaunch(pinned) {
        const fixture = QuickLaunchFixtures.make({ quickLaunchApps: pinned })
        fixture.called.connect(text => root.calls.push(text))
        return fixture.feature
    }

    // The screen-time feature of the card made last, its state from `values`.
    property ScreenTimeFeatureFixture screenTime: null
    function makeScreenTime(values) {
        root.screenTime = ScreenTimeFixtures.make(values)
        return root.screenTime.feature
    }

    // The Bluetooth feature, its state from `values`, its operations noted in `calls`.
    function makeBluetooth(values) {
        const fixture = BluetoothFixtures.make(values)
        fixture.called.connect(text => root.calls.push(text))
        return fixture.feature
    }
    Component { id: screenTimeComponent; ScreenTimeCard { width: 214; height: 95; accent: "#bf5af2" } }
    Component { id: quickLaunchComponent; QuickLaunchCard { width: 214; height: 95; accent: "#ff375f" } }
    Component { id: bluetoothComponent; BluetoothCard { width: 214; height: 95; accent: "#0a84ff" } }

    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                anchors.fill: parent
                accent: "#bf5af2"
            }
        }
    }

    TestCase {
        name: "DeviceCards"
        when: windowShown

        function makeCard(component, values, size) {
            root.calls = []
            const properties = component === screenTimeComponent ? { screenTime: root.makeScreenTime(values) }
                                                                 : { bluetooth: root.makeBluetooth(values) }
            if (size) {
                properties.width = size.width
                properties.height = size.height
            }
            const card = createTemporaryObject(component, root, properties)
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function makeQuickLaunchCard(pinned) {
            const card = createTemporaryObject(quickLaunchComponent, root, { quickLaunch: root.makeQuickLaunch(pinned) })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            root.calls = []
            return card
        }
        function child(card, name) {
            const found = findChild(card, name)
            verify(found, name)
            return found
        }
        function text(card, name) {
            return child(card, name).text
        }
        function visibleTexts(item) {
            let texts = []
            if (item.visible === false)
                return texts
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
                texts.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                texts = texts.concat(visibleTexts(item.children[i]))
            return texts
        }
        function apps(count) {
            const rows = []
            for (let i = 0; i < count; ++i)
                rows.push({ id: "app" + i, name: "App " + i, seconds: 1800 - 300 * i })
            return rows
        }

        // Screen time

        function test_screenTimeEmptyDay() {
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(0, []) })
            compare(text(card, "screenTimeTotal"), "0m")
            verify(!child(card, "screenTimeNow").visible, "no app in front, no line")
            verify(child(card, "screenTimeEmpty").visible)
            compare(text(card, "screenTimeEmptyTitle"), "Your day is just beginning")
            // The empty state takes the rest of the card, its text centred in it.
            const title = child(card, "screenTimeEmptyTitle")
            const middle = title.mapToItem(card, 0, 0).y
            verify(middle > child(card, "screenTimeSummary").height + 10, "centred below the summary: " + middle)
        }

        function test_screenTimeWithoutAWindowSystemThatTells() {
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(0, []),
                                                         screenTimeAvailable: false })
            compare(text(card, "screenTimeEmptyTitle"), "Not available on Wayland")
            compare(text(card, "screenTimeEmptyDetail"), "The app in front can only be told under X11.")
            compare(child(card, "screenTimeTracked").text, "not available here")
        }

        function test_screenTimeAppInFrontWithoutRows() {
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(30, [], "Terminal") })
            compare(text(card, "screenTimeNow"), "Now: Terminal")
            verify(child(card, "screenTimeNow").visible)
            verify(child(card, "screenTimeEmpty").visible)
        }

        function test_screenTimeRows_data() {
            return [
                { tag: "five apps show three", count: 5, rows: 3 },
                { tag: "two apps show two", count: 2, rows: 2 },
            ]
        }
        function test_screenTimeRows(data) {
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(7200, apps(data.count), "App 0") })
            compare(text(card, "screenTimeTotal"), "2h 0m")
            verify(!child(card, "screenTimeEmpty").visible)
            for (let i = 0; i < 5; ++i)
                compare(findChild(card, "screenTimeRow_app" + i) !== null, i < data.rows, "row " + i)
            // 30 minutes of 2 hours: a bar a quarter of the row wide.
            const row = child(card, "screenTimeRow_app0")
            const bar = findChild(row, "screenTimeBar")
            fuzzyCompare(bar.width, row.width / 4, 0.5)
            compare(row.height, 13)
            compare(findChild(row, "screenTimeAppDuration").text, "30m")
            // Rows sit under the summary, four points apart.
            if (data.rows > 1) {
                const next = child(card, "screenTimeRow_app1")
                fuzzyCompare(next.y - row.y, 17, 0.5)
            }
        }

        function test_screenTimeLongNameIsTruncatedDurationIsNot() {
            const longName = [{ id: "long", name: "A very long application name that will never fit in a row", seconds: 4000 }]
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(4000, longName) })
            const row = child(card, "screenTimeRow_long")
            const name = findChild(row, "screenTimeAppName")
            const duration = findChild(row, "screenTimeAppDuration")
            verify(name.truncated)
            compare(duration.text, "1h 6m")
            compare(duration.width, duration.implicitWidth)
            verify(name.x + name.width <= duration.x)
        }

        function test_screenTimeFollowsTheModel() {
            const card = makeCard(screenTimeComponent, { screenTime: deviceFixtures.screenTime(0, []) })
            root.screenTime.assign("screenTime", deviceFixtures.screenTime(2700, apps(1)))
            compare(text(card, "screenTimeTotal"), "45m")
            verify(!child(card, "screenTimeEmpty").visible)
            verify(findChild(card, "screenTimeRow_app0"))
        }

        // Quick launch

        function test_quickLaunchNothingPinned() {
            const card = makeQuickLaunchCard([])
            compare(findChild(child(card, "quickLaunchBadge"), "badgeText").text, "0/4")
            const add = child(card, "quickLaunchAdd")
            verify(add.visible)
            verify(!child(card, "quickLaunchGrid").visible)
            verify(visibleTexts(add).includes("Add apps"))
            // Its whole rectangle is the button, to the card's bottom.
            fuzzyCompare(add.mapToItem(card, 0, add.height).y, card.height, 1)
            mouseClick(add, 4, add.height - 4)
            compare(root.calls, ["dashboard Extensions"])
        }

        function test_quickLaunchGrid_data() {
            return [
                { tag: "four fill two rows", count: 4, badge: "4/4" },
                { tag: "three leave the last alone", count: 3, badge: "3/4" },
            ]
        }
        function test_quickLaunchGrid(data) {
            const pinned = []
            for (let i = 0; i < data.count; ++i)
                pinned.push({ name: "App " + i, bundleID: i === 0 ? installedApp : "com.corvane.test.Missing" + i })
            const card = makeQuickLaunchCard(pinned)
            compare(findChild(child(card, "quickLaunchBadge"), "badgeText").text, data.badge)
            verify(!child(card, "quickLaunchAdd").visible)
            const first = child(card, "quickLaunchTile_" + installedApp)
            const second = child(card, "quickLaunchTile_com.corvane.test.Missing1")
            const third = child(card, "quickLaunchTile_com.corvane.test.Missing2")
            // Two columns, six points apart; the third tile starts the second row on the left.
            fuzzyCompare(second.x - first.x, first.width + 6, 0.5)
            compare(third.x, first.x)
            verify(third.y >= first.y + first.height + 6 - 0.5)
            verify(first.height >= 32)
        }

        function test_quickLaunchInstalledAndMissing() {
            const pinned = [{ name: "Installed", bundleID: installedApp }, { name: "Gone", bundleID: "com.corvane.test.Gone" }]
            const card = makeQuickLaunchCard(pinned)
            const installed = child(card, "quickLaunchTile_" + installedApp)
            const gone = child(card, "quickLaunchTile_com.corvane.test.Gone")
            verify(installed.installed)
            verify(!gone.installed)
            compare(installed.toolTip, "Open Installed")
            compare(gone.toolTip, "Gone is no longer installed")
            // Dimmed, its name in the secondary colour, and deaf to clicks.
            compare(findChild(gone, "quickLaunchName").parent.opacity, 0.4)
            compare(findChild(installed, "quickLaunchName").parent.opacity, 1)
            verify(findChild(gone, "quickLaunchName").color.a < 1)
            // Without an icon, the dashed symbol.
            verify(!findChild(gone, "quickLaunchIcon").visible)
            mouseClick(gone)
            compare(root.calls, [])
            mouseClick(installed)
            compare(root.calls, ["launchQuickLaunch", "started " + installedApp])
        }

        // Bluetooth

        function test_bluetoothNoDevices() {
            const card = makeCard(bluetoothComponent, { bluetoothDevices: deviceFixtures.devices([]) })
            verify(!child(card, "bluetoothOnline").visible, "no online count")
            verify(child(card, "bluetoothEmpty").visible)
            compare(text(card, "bluetoothEmptyTitle"), "No paired devices")
            verify(!child(card, "bluetoothIcons").visible)
            // Both chips are there and work.
            mouseClick(child(card, "bluetoothSettings"))
            mouseClick(child(card, "bluetoothRefresh"))
            compare(root.calls, ["openBluetoothSettings", "refreshDevices"])
        }

        function test_bluetoothDevices_data() {
            const six = []
            for (let i = 0; i < 6; ++i)
                six.push({ address: "dev" + i, name: "Device " + i, connected: i < 2 })
            const four = six.slice(0, 4)
            return [
                { tag: "six devices", devices: six, icons: 4, overflow: "+2", online: "2 online" },
                { tag: "exactly four", devices: four, icons: 4, overflow: "", online: "2 online" },
                { tag: "all disconnected", devices: [{ address: "x", name: "X", connected: false }], icons: 1, overflow: "", online: "0 online" },
            ]
        }
        function test_bluetoothDevices(data) {
            const card = makeCard(bluetoothComponent, { bluetoothDevices: deviceFixtures.devices(data.devices) })
            compare(text(card, "bluetoothOnlineText"), data.online)
            verify(!child(card, "bluetoothEmpty").visible)
            let shown = 0
            for (const device of data.devices)
                shown += findChild(card, "bluetoothDevice_" + device.address) ? 1 : 0
            compare(shown, data.icons)
            const overflow = child(card, "bluetoothOverflow")
            compare(overflow.visible, data.overflow !== "")
            compare(overflow.text, data.overflow)
        }

        function test_bluetoothBatteryTints() {
            const card = makeCard(bluetoothComponent, { bluetoothDevices: deviceFixtures.devices([
                { address: "low", name: "Low", connected: true, battery: 20 },
                { address: "fine", name: "Fine", connected: true, battery: 21 },
                { address: "off", name: "Off", connected: false, battery: 15 },
                { address: "dot", name: "Dot", connected: true } ]) })
            const orange = Appearance.systemColor("orange", true)
            const gray = Appearance.systemColor("gray", true)
            const low = child(card, "bluetoothDevice_low")
            compare(findChild(low, "bluetoothDeviceSymbol").color, orange)
            compare(findChild(low, "bluetoothBatteryText").color, orange)
            compare(findChild(low, "bluetoothBatteryText").text, "20%")
            const fine = child(card, "bluetoothDevice_fine")
            compare(findChild(fine, "bluetoothDeviceSymbol").color, card.accent)
            compare(findChild(fine, "bluetoothBatteryText").color, Qt.color("white"))
            const off = child(card, "bluetoothDevice_off")
            compare(findChild(off, "bluetoothDeviceSymbol").color, gray)
            compare(findChild(off, "bluetoothBatteryText").color, orange)
            const dot = child(card, "bluetoothDevice_dot")
            verify(findChild(dot, "bluetoothDot").visible)
            verify(!findChild(dot, "bluetoothBattery").visible)
            compare(dot.toolTip, "Dot · On")
            // An icon opens the settings.
            mouseClick(dot)
            compare(root.calls, ["openBluetoothSettings"])
        }

        function test_bluetoothRefreshShowsACheckMark() {
            const card = makeCard(bluetoothComponent, { bluetoothDevices: deviceFixtures.devices([]) })
            const refresh = child(card, "bluetoothRefresh")
            mouseClick(refresh)
            mouseClick(refresh)
            compare(root.calls, ["refreshDevices", "refreshDevices"])
            verify(refresh.copied)
            compare(findChild(refresh, "copySymbol").name, "checkmark")
            tryVerify(() => !refresh.copied, 3000)
            compare(findChild(refresh, "copySymbol").name, "arrow.clockwise")
        }

        // Pictures of every card, in the deck's cell sizes.

        function test_screenshots_data() {
            const rows = apps(5)
            const pinned = [{ name: "Installed", bundleID: installedApp }, { name: "Gone", bundleID: "com.corvane.test.Gone" },
                            { name: "Third", bundleID: "com.corvane.test.Third" }]
            const devices = [{ address: "a", name: "Keyboard", connected: true, battery: 64, symbol: "keyboard" },
                             { address: "b", name: "Headphones", connected: true, battery: 18, symbol: "headphones" },
                             { address: "c", name: "Mouse", connected: false, symbol: "magicmouse" },
                             { address: "d", name: "Speaker", connected: true, symbol: "hifispeaker.fill" },
                             { address: "e", name: "Phone", connected: false, battery: 80, symbol: "iphone" },
                             { address: "f", name: "Pad", connected: false, symbol: "gamecontroller.fill" }]
            return [
                { tag: "screen time, medium", component: screenTimeComponent, values: { screenTime: deviceFixtures.screenTime(7200, rows, "Terminal") }, width: 232, height: 113, file: "screen-time" },
                { tag: "screen time empty, small", component: screenTimeComponent, values: { screenTime: deviceFixtures.screenTime(0, []) }, width: 113, height: 113, file: "screen-time-empty" },
                { tag: "quick launch, medium", component: quickLaunchComponent, pinned: pinned, width: 232, height: 113, file: "quick-launch" },
                { tag: "quick launch empty, small", component: quickLaunchComponent, pinned: [], width: 113, height: 113, file: "quick-launch-empty" },
                { tag: "bluetooth, medium", component: bluetoothComponent, values: { bluetoothDevices: deviceFixtures.devices(devices) }, width: 232, height: 113, file: "bluetooth" },
                { tag: "bluetooth empty, medium", component: bluetoothComponent, values: { bluetoothDevices: deviceFixtures.devices([]) }, width: 232, height: 113, file: "bluetooth-empty" },
                { tag: "bluetooth, large", component: bluetoothComponent, values: { bluetoothDevices: deviceFixtures.devices(devices.slice(0, 3)) }, width: 232, height: 232, file: "bluetooth-large" },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(chromeComponent, root, { width: data.width, height: data.height })
            const body = findChild(frame, "chromeBody")
            const card = data.component.createObject(body, data.pinned ? { quickLaunch: root.makeQuickLaunch(data.pinned) }
                                                     : data.component === screenTimeComponent ? { screenTime: root.makeScreenTime(data.values) }
                                                     : { bluetooth: root.makeBluetooth(data.values) })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, data.width)
            compare(image.height, data.height)
            // Not blank: bright text or tint pixels over the black cell.
            let lit = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (Math.max(c.r, c.g, c.b) > 0.6)
                        ++lit
                }
            }
            verify(lit > 40, "lit pixels " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }
}
