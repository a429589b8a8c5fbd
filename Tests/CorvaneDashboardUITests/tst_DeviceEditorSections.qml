import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.Models

// The system, device, file shelf, Qibla and keyboard lock sections in the module editor sheet,
// offscreen on free-standing feature states (the battery, storage, memory, Bluetooth, Qibla, file
// shelf, keyboard lock and clock sections on features of their own): what each control asks of
// its state, what each state shows, and a picture of the sheets.
Rectangle {
    id: root

    width: 700
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    // The location feature the Qibla section of the latest features is handed.
    property LocationFeatureFixture place: null
    // The file shelf the shelf section of the latest features is handed.
    property FileShelfFeatureFixture shelf: null
    // The keyboard lock the keyboard lock section of the latest features is handed.
    property KeyboardLockFeatureFixture lock: null
    // The clock feature the clock section of the latest features is handed.
    property ClockFeatureFixture clock: null
    // The system status the battery, storage and memory sections of the latest features are handed.
    property SystemStatusFeatureFixture status: null
    // The paired devices the Bluetooth section of the latest features is handed.
    property BluetoothFeatureFixture devices: null

    Component {
        id: featuresComponent
        FeatureRegistry { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }
    // The Qibla section as the sheet makes it: a free-standing FeatureRegistry has no feature
    // controllers, so it gets its location feature here.
    Component {
        id: qiblahSectionComponent
        Rectangle {
            property alias section: qiblahSection
            required property LocationFeatureFixture locationFixture
            width: 500
            height: qiblahSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            QiblahEditorSection {
                id: qiblahSection
                x: 12
                y: 12
                width: parent.width - 24
                location: locationFixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The keyboard lock section as the sheet makes it, on a keyboard lock feature of its own.
    Component {
        id: lockSectionComponent
        Rectangle {
            property alias section: lockSection
            required property KeyboardLockFeatureFixture lockFixture
            width: 500
            height: lockSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            KeyboardLockEditorSection {
                id: lockSection
                x: 12
                y: 12
                width: parent.width - 24
                keyboardLock: lockFixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The file shelf section as the sheet makes it, on a shelf feature of its own.
    Component {
        id: shelfSectionComponent
        Rectangle {
            property alias section: shelfSection
            required property FileShelfFeatureFixture shelfFixture
            width: 500
            height: shelfSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            FileShelfEditorSection {
                id: shelfSection
                x: 12
                y: 12
                width: parent.width - 24
                fileShelf: shelfFixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }

    // A section as the sheet makes it, on the feature of its own that `handed` names (a script
    // object of the section's properties, which QML has no type for).
    Component {
        id: featureSectionComponent
        Rectangle {
            id: featureCell
            required property Component sectionComponent
            required property var handed
            property Item section: null
            width: 500
            height: (section ? section.implicitHeight : 0) + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: featureDrafts
            }
            Component.onCompleted: section = sectionComponent.createObject(featureCell, Object.assign(
                { x: 12, y: 12, width: width - 24, drafts: featureDrafts, dark: false }, handed))
        }
    }
    Component { id: batterySectionComponent; BatteryEditorSection { } }
    Component { id: storageSectionComponent; StorageEditorSection { } }
    Component { id: memorySectionComponent; MemoryEditorSection { } }
    Component { id: bluetoothSectionComponent; BluetoothEditorSection { } }

    // The clock section as the sheet makes it, in the sheet's inks, on a clock feature of its own.
    Component {
        id: clockSectionComponent
        Control {
            id: clockCell
            property alias section: clockSection
            required property ClockFeatureFixture clockFixture
            width: 500
            padding: 12
            palette.text: DashboardSurfaceStyle.textColor(false, 0)
            palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
            palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
            background: Rectangle { color: DashboardSurfaceStyle.windowColor(false) }
            contentItem: ClockEditorSection {
                id: clockSection
                clockSettings: clockCell.clockFixture.feature
                dark: false
                drafts: ModuleEditorDrafts { }
            }
        }
    }

    TestCase {
        name: "DeviceEditorSections"
        when: windowShown

        function makeFeatures() {
            const features = featuresComponent.createObject(root)
            root.status = SystemStatusFixtures.make({})
            root.status.called.connect(operation => root.requests.push(operation))
            root.devices = BluetoothFixtures.make({})
            root.devices.called.connect(operation => root.requests.push(operation))
            root.shelf = FileShelfFixtures.make({})
            root.shelf.called.connect(operation => root.requests.push(operation))
            // Its source gives access and never answers: a request stays "Locating…".
            root.place = LocationFixtures.make({})
            root.place.called.connect(operation => root.requests.push(operation))
            root.lock = KeyboardLockFixtures.make({})
            root.lock.called.connect(operation => root.requests.push(operation))
            root.clock = ClockFixtures.make({})
            return features
        }

        function makeSheet(module, features) {
            root.requests = []
            const sheet = module === "qiblah"
                        ? createTemporaryObject(qiblahSectionComponent, root, { locationFixture: root.place })
                        : module === "fileShelf"
                        ? createTemporaryObject(shelfSectionComponent, root, { shelfFixture: root.shelf })
                        : module === "keyboardLock"
                        ? createTemporaryObject(lockSectionComponent, root, { lockFixture: root.lock })
                        : module === "clock"
                        ? createTemporaryObject(clockSectionComponent, root, { clockFixture: root.clock })
                        : module === "battery" || module === "storage" || module === "memory"
                        ? createTemporaryObject(featureSectionComponent, root, {
                              sectionComponent: { battery: batterySectionComponent, storage: storageSectionComponent,
                                                  memory: memorySectionComponent }[module],
                              handed: { systemStatus: root.status.feature } })
                        : module === "bluetooth"
                        ? createTemporaryObject(featureSectionComponent, root, {
                              sectionComponent: bluetoothSectionComponent, handed: { bluetooth: root.devices.feature } })
                        : createTemporaryObject(sheetComponent, root, { module: ModuleNames.module(module), features: features })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function control(sheet, name) {
            const item = findChild(sheet.section, name)
            verify(item, name)
            return item
        }

        // Each control, pressed, asks its state for exactly one change: a request to the model
        // or a write of the setting it shows.
        function test_controlWrites_data() {
            return [
                { tag: "battery settings", module: "battery", control: "batterySettingsButton",
                  requests: ["openBatterySettings"] },
                { tag: "home folder", module: "storage", control: "homeFolderButton", requests: ["openStorage"] },
                { tag: "Bluetooth settings", module: "bluetooth", control: "bluetoothSettingsButton",
                  requests: ["openBluetoothSettings"] },
                { tag: "24-hour time off", module: "clock", control: "uses24Hour",
                  fixture: "clock", key: "clockUses24Hour", value: false },
                { tag: "seconds on", module: "clock", control: "showsSeconds",
                  fixture: "clock", key: "clockShowsSeconds", value: true },
                { tag: "UTC on", module: "clock", control: "usesUTC",
                  fixture: "clock", key: "clockUsesUTC", value: true },
                { tag: "memory as a percentage", module: "memory", control: "display/segment1",
                  fixture: "status", key: "memoryAsPercent", value: true },
                { tag: "memory as a size", module: "memory", control: "display/segment0",
                  fixture: "status", key: "memoryAsPercent", value: false, before: true },
                { tag: "lock for 30 seconds", module: "keyboardLock", control: "lockFor/segment0",
                  lockKey: "keyboardLockDuration", value: 30, requests: ["setKeyboardLockDuration"] },
                { tag: "lock for 5 minutes", module: "keyboardLock", control: "lockFor/segment3",
                  lockKey: "keyboardLockDuration", value: 300, requests: ["setKeyboardLockDuration"] },
                { tag: "lock now", module: "keyboardLock", control: "lockButton",
                  requests: ["toggleKeyboardLock", "lockKeyboard"] },
                { tag: "use current location", module: "qiblah", control: "followButton",
                  requests: ["switchCurrentLocation", "requestCurrentLocation"] },
                { tag: "stop using current location", module: "qiblah", control: "followButton", following: true,
                  requests: ["switchCurrentLocation"] },
                { tag: "refresh location", module: "qiblah", control: "refreshButton", following: true,
                  requests: ["requestCurrentLocation"] },
                { tag: "clear shelf", module: "fileShelf", control: "clearShelf", requests: ["clearShelf"] },
                { tag: "open a file", module: "fileShelf", control: "openFile", requests: ["openShelfItem"],
                  opened: ["report.pdf"], shelfLeft: 1 },
                { tag: "remove a file", module: "fileShelf", control: "removeFile", requests: ["removeShelfItem"],
                  shelfLeft: 0 },
            ]
        }
        function test_controlWrites(data) {
            const features = makeFeatures()
            root.place.assign("useCurrentLocation", data.following ?? false)
            root.shelf.assign("shelfItems", ["file:///tmp/shelf/report.pdf"])
            if (data.key !== undefined && data.fixture !== undefined)
                root[data.fixture].assign(data.key, data.before ?? !data.value)
            else if (data.key !== undefined)
                features[data.state][data.key] = data.before ?? !data.value
            if (data.lockKey !== undefined)
                root.lock.assign(data.lockKey, 60)
            const sheet = makeSheet(data.module, features)
            const path = data.control.split("/")
            let item = control(sheet, path[0])
            if (path.length > 1)
                item = findChild(item, path[1])
            verify(item.enabled, data.control + " can be pressed")
            mouseClick(item)
            compare(root.requests, data.requests ?? [])
            if (data.key !== undefined)
                compare((data.fixture !== undefined ? root[data.fixture].state : features[data.state])[data.key], data.value)
            if (data.lockKey !== undefined)
                compare(root.lock.state[data.lockKey], data.value)
            compare(root.shelf.opened(), data.opened ?? [])
            if (data.shelfLeft !== undefined)
                compare(root.shelf.state.shelfItems.length, data.shelfLeft)
        }

        function test_clockPreviewFollowsItsSettings() {
            const features = makeFeatures()
            root.clock.assign("clockUses24Hour", true)
            root.clock.assign("clockShowsSeconds", false)
            const sheet = makeSheet("clock", features)
            const preview = control(sheet, "preview")
            compare(preview.text.split(":").length, 2)
            mouseClick(control(sheet, "showsSeconds"))
            // Redrawn at once: hours, minutes and seconds.
            compare(preview.text.split(":").length, 3)
            // The longer text may move the rows below: click where they are laid out now.
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(control(sheet, "uses24Hour"))
            verify(/ (AM|PM)$/.test(preview.text), preview.text)
            verify(findChild(control(sheet, "date"), "rowValue").text !== "")
        }

        function test_memoryAndDevicesWithoutReadings() {
            const features = makeFeatures()
            const sheet = makeSheet("memory", features)
            compare(findChild(control(sheet, "currentUsage"), "rowValue").text, "Unavailable")
            compare(control(sheet, "display").selectedIndex, 0)
            root.status.assign("appMemory", 512 * 1024 * 1024)
            compare(findChild(control(sheet, "currentUsage"), "rowValue").text, "512.0 MB")

            const battery = makeSheet("battery", features)
            compare(findChild(control(battery, "currentCharge"), "rowValue").text, "Unavailable")
            const storage = makeSheet("storage", features)
            compare(findChild(control(storage, "availableSpace"), "rowValue").text, "Unavailable")
            const bluetooth = makeSheet("bluetooth", features)
            verify(control(bluetooth, "noDevices").visible)
            compare(findChild(bluetooth.section, "deviceRow"), null)
            verify(control(bluetooth, "bluetoothSettingsButton").visible)
        }

        function test_qiblaStates_data() {
            return [
                { tag: "nothing stored, location off", rows: ["hint"], follow: "Use current location", refresh: false },
                { tag: "locating", following: true, rows: ["status"], status: "Locating…",
                  follow: "Using current location", refresh: true },
                { tag: "the request's sentence", following: true, locationStatus: "Location access was denied.",
                  rows: ["status"], status: "Location access was denied.", follow: "Using current location", refresh: true },
                { tag: "a stored place", latitude: 3.139, longitude: 101.6869, place: "Kuala Lumpur",
                  rows: ["qibla", "distance", "from"], follow: "Use current location", refresh: false },
                { tag: "a stored place while following", following: true, latitude: 3.139, longitude: 101.6869,
                  place: "", rows: ["qibla", "distance"], follow: "Using current location", refresh: true },
            ]
        }
        function test_qiblaStates(data) {
            const features = makeFeatures()
            const qibla = root.place
            qibla.assign("useCurrentLocation", data.following ?? false)
            qibla.assign("locationStatus", data.locationStatus)
            qibla.assign("currentLatitude", data.latitude)
            qibla.assign("currentLongitude", data.longitude)
            qibla.assign("locationPlaceName", data.place ?? "")
            const sheet = makeSheet("qiblah", features)
            verify(control(sheet, "explanation").text.startsWith("Great-circle bearing"))
            for (const row of ["qibla", "distance", "from", "status", "hint"])
                compare(control(sheet, row).visible, data.rows.includes(row), row)
            if (data.status !== undefined)
                compare(findChild(control(sheet, "status"), "rowValue").text, data.status)
            if (data.rows.includes("qibla")) {
                compare(findChild(control(sheet, "qibla"), "rowValue").text, "292.5° WNW")
                verify(/^[0-9,]+ km$/.test(findChild(control(sheet, "distance"), "rowValue").text))
            }
            if (data.rows.includes("from"))
                compare(findChild(control(sheet, "from"), "rowValue").text, data.place)
            compare(control(sheet, "followButton").text, data.follow)
            compare(control(sheet, "refreshButton").enabled, data.refresh)
        }

        function test_keyboardLockStates_data() {
            return [
                { tag: "45 seconds selects nothing", duration: 45, selected: -1, status: "Ready" },
                { tag: "60.7 seconds reads as a minute", duration: 60.7, selected: 1, status: "Ready" },
                { tag: "locked, 65.9 seconds left", duration: 120, locked: true, remaining: 65.9, selected: 2,
                  status: "Locked · 1:05 left" },
                { tag: "locked, 9 seconds left", duration: 30, locked: true, remaining: 9, selected: 0,
                  status: "Locked · 0:09 left" },
                { tag: "the lock failed", duration: 60, selected: 1, status: "Ready",
                  message: "Keyboard lock needs an X11 session. Log in to one, then try again." },
            ]
        }
        function test_keyboardLockStates(data) {
            const features = makeFeatures()
            const lock = root.lock
            lock.assign("keyboardLockDuration", data.duration)
            lock.assign("isKeyboardLocked", data.locked ?? false)
            lock.assign("keyboardLockRemaining", data.remaining ?? 0)
            lock.assign("keyboardLockMessage", data.message)
            const sheet = makeSheet("keyboardLock", features)
            compare(control(sheet, "lockFor").selectedIndex, data.selected)
            compare(control(sheet, "lockFor").enabled, !data.locked)
            compare(findChild(control(sheet, "status"), "rowValue").text, data.status)
            compare(control(sheet, "lockButton").text, data.locked ? "Unlock keyboard" : "Lock keyboard now")
            compare(control(sheet, "lockMessage").visible, data.message !== undefined)
            if (data.message !== undefined) {
                compare(control(sheet, "lockMessage").text, data.message)
                compare(control(sheet, "lockMessage").color, Appearance.systemColor("orange", false))
            }
            // Only one thing a locked keyboard lets the user press here: the unlock.
            if (data.locked) {
                mouseClick(findChild(control(sheet, "lockFor"), "segment3"))
                compare(lock.state.keyboardLockDuration, data.duration)
            }
        }

        function test_shelf() {
            const features = makeFeatures()
            const shelf = root.shelf
            shelf.assign("shelfLimit", 8)
            const sheet = makeSheet("fileShelf", features)
            // Empty: the capacity and the drop zone, no rows, nothing to clear.
            const stepper = control(sheet, "capacityStepper")
            compare(stepper.textFromValue(stepper.value, stepper.locale), "8 files")
            verify(control(sheet, "dropZone").height >= 90)
            compare(findChild(sheet.section, "shelfRow"), null)
            verify(!control(sheet, "clearShelf").enabled)
            verify(control(sheet, "noSharing").visible)

            const longName = "a-very-long-file-name-that-goes-on-and-on-well-past-the-width-of-the-sheet-itself.txt"
            shelf.assign("shelfItems", ["file:///tmp/shelf/" + longName, "file:///tmp/shelf/b.png"])
            sheet.Window.window.update()
            waitForRendering(sheet)
            const opened = findChild(sheet.section, "openFile")
            compare(opened.text, longName)
            verify(opened.height < 40, "a long name stays on one line")
            verify(control(sheet, "clearShelf").enabled)

            // The stepper keeps to 3 ... 20 and hands the feature the new limit.
            stepper.increase()
            stepper.valueModified()
            compare(shelf.state.shelfLimit, 9)
            compare(root.requests, ["setShelfLimit"])
            shelf.assign("shelfLimit", 20)
            stepper.increase()
            compare(stepper.value, 20)
            shelf.assign("shelfLimit", 3)
            stepper.decrease()
            compare(stepper.value, 3)

            // Removing the last file: nothing to clear again.
            shelf.assign("shelfItems", [])
            verify(!control(sheet, "clearShelf").enabled)
        }

        function test_picture() {
            const features = makeFeatures()
            root.shelf.assign("shelfItems", ["file:///tmp/shelf/report.pdf", "file:///tmp/shelf/photo.png"])
            root.place.assign("currentLatitude", 3.139)
            root.place.assign("currentLongitude", 101.6869)
            root.place.assign("locationPlaceName", "Kuala Lumpur")
            root.lock.assign("isKeyboardLocked", true)
            root.lock.assign("keyboardLockRemaining", 42)
            for (const module of ["battery", "storage", "bluetooth", "clock", "memory", "quickToggles", "fileShelf",
                                  "qiblah", "keyboardLock"]) {
                const sheet = makeSheet(module, features)
                const image = grabImage(sheet)
                compare(image.width, 500)
                // The sections made here without the sheet's frame are as tall as their rows.
                const framed = !["battery", "storage", "memory", "bluetooth"].includes(module)
                verify(image.height > (framed ? 150 : 60), module + " is taller than its frame")
                image.save("/tmp/corvane-device-editor-" + module + ".png")
                const colours = {}
                for (let y = 0; y < image.height; y += 4) {
                    for (let x = 0; x < image.width; x += 4)
                        colours[image.pixel(x, y)] = true
                }
                verify(Object.keys(colours).length > 8, module + ": more than a flat fill")
                verify(!colours["#000000"], module + ": no black holes in the light sheet")
                sheet.destroy()
            }
        }
    }
}
