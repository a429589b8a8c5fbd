import QtQuick
import QtTest
import Corvane.Core
import Corvane.DashboardUI
import Corvane.StoreAccountsTesting

// The store summary and store operation sections in the module editor sheet, offscreen on
// free-standing feature states: what each shows, the requests its controls make, the two
// fields' commits on Return and on closing, and pictures of the sheets.
Rectangle {
    id: root

    width: 700
    height: 1100
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    readonly property string teamA: "0A000000-0000-4000-8000-00000000000A"
    readonly property string teamB: "0B000000-0000-4000-8000-00000000000B"

    Component {
        id: featuresComponent
        FeatureStates { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }

    TestCase {
        name: "StoreEditorSections"
        when: windowShown

        function makeSheet(module, fill) {
            root.requests = []
            const features = featuresComponent.createObject(root)
            const state = features.storeEditor
            if (fill)
                fill(state)
            for (const name of ["selectStoreApp", "refreshStoreModule", "chooseAccessAccount", "setHuaweiReviewCountries",
                                "setPlayDeveloperID", "openDashboardPage"])
                state[name + "Requested"].connect((...args) => root.requests.push([name].concat(args).join("|")))
            const sheet = createTemporaryObject(sheetComponent, root, { module: module, features: features })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            waitForRendering(sheet)
            return sheet
        }

        function child(sheet, name) {
            const found = findChild(sheet.section, name)
            verify(found, name)
            return found
        }

        function typeInto(field, keys) {
            field.forceActiveFocus()
            for (const key of keys)
                keyClick(key)
        }

        function test_summaryWithoutAccounts_data() {
            return [
                { tag: "App Store", module: "appstore", count: "Teams", selected: "Selected team", manage: "Manage teams" },
                { tag: "Firebase", module: "firebaseDistribution", count: "Projects", selected: "Selected project",
                  manage: "Manage projects" },
            ]
        }

        function test_summaryWithoutAccounts(data) {
            const sheet = makeSheet(data.module)
            compare(child(sheet, "countRow").label, data.count)
            compare(child(sheet, "countRow").value, "0")
            compare(child(sheet, "selectedRow").label, data.selected)
            compare(child(sheet, "selectedRow").value, "\u2014")
            verify(!child(sheet, "trackedAppPicker").visible)
            verify(!child(sheet, "refreshButton").enabled)
            compare(child(sheet, "manageButton").text, data.manage)
            mouseClick(child(sheet, "manageButton"))
            compare(root.requests, ["openDashboardPage|Integrations"])
        }

        function test_summaryWithApps() {
            const sheet = makeSheet("firebaseDistribution", state => {
                StoreFixtures.set(state, "fbAccounts", [{ id: root.teamA, name: "Main", projectID: "p" },
                                                        { id: root.teamB, name: "Side", projectID: "q" }])
                state.selectedFBAccountID = root.teamB
                StoreFixtures.set(state, "fbApps", [{ id: "1:a", name: "Deck", platform: "Android" },
                                                    { id: "1:i", name: "Deck", platform: "iOS" }])
                state.fbStatus = "Updated 09:00"
            })
            compare(child(sheet, "countRow").value, "2")
            compare(child(sheet, "selectedRow").value, "Side")
            const picker = child(sheet, "trackedAppPicker")
            verify(picker.visible)
            compare(picker.titles, ["Deck \u00B7 Android", "Deck \u00B7 iOS"])
            compare(picker.selection, "1:a", "no stored choice: the first app")
            picker.picked("1:i")
            compare(child(sheet, "statusRow").value, "Updated 09:00")
            const refresh = child(sheet, "refreshButton")
            compare(refresh.text, "Refresh now")
            mouseClick(refresh)
            compare(root.requests, ["selectStoreApp|fb|1:i", "refreshStoreModule|firebaseDistribution"])
            sheet.features.storeEditor.fbBusy = true
            compare(refresh.text, "Refreshing\u2026")
            verify(!refresh.enabled)
        }

        function test_sourcesAndBusy() {
            const sheet = makeSheet("releaseControl", state => {
                StoreFixtures.set(state, "gpApps", [{ id: "com.example.app", title: "Example" }])
                StoreFixtures.setStoreOps(state, { reviewsBusy: true })
            })
            compare(child(sheet, "source_App Store").value, "Not connected")
            compare(child(sheet, "source_Google Play").value, "Example")
            // Only the reviews are busy: this section's button follows its own module.
            verify(child(sheet, "refreshButton").enabled)
            mouseClick(child(sheet, "refreshButton"))
            compare(root.requests, ["refreshStoreModule|releaseControl"])
        }

        function test_countriesCommitOnReturnAndClose() {
            let sheet = makeSheet("storeReviews")
            const field = child(sheet, "countriesField")
            typeInto(field, "my sg")
            keyClick(Qt.Key_Return)
            compare(root.requests, ["setHuaweiReviewCountries|my sg"])
            // Closing commits what is typed, without Return.
            typeInto(field, ";de")
            sheet.destroy()
            wait(0)
            compare(root.requests[root.requests.length - 1], "setHuaweiReviewCountries|;de")
        }

        function test_accessSection() {
            const sheet = makeSheet("storeAccess", state => {
                StoreFixtures.set(state, "ascAccounts", [{ id: root.teamA, name: "Admin", issuerID: "i", keyID: "k" }])
                StoreFixtures.setStoreOps(state, { playDeveloperID: "123", accessStatus: "Needs an Admin key" })
            })
            verify(!child(sheet, "sourcesBox").visible)
            const asc = child(sheet, "ascAccessPicker")
            compare(asc.titles, ["Same as the App Store card", "Admin"])
            compare(asc.selection, "")
            compare(child(sheet, "gpAccessPicker").titles, ["Same as the Play Console card"])
            asc.picked(root.teamA)
            asc.picked("")
            const field = child(sheet, "developerIDField")
            compare(field.text, "123")
            typeInto(field, "4")
            keyClick(Qt.Key_Return)
            compare(child(sheet, "statusRow").value, "Needs an Admin key")
            compare(root.requests, ["chooseAccessAccount|asc|" + root.teamA, "chooseAccessAccount|asc|",
                                    "setPlayDeveloperID|1234"])
        }

        function test_pictures() {
            const fills = {
                googlePlay: state => {
                    StoreFixtures.set(state, "gpAccounts", [{ id: root.teamA, name: "Play team", packageNames: ["com.example.app"] }])
                    StoreFixtures.set(state, "gpApps", [{ id: "com.example.app", title: "Example" }])
                    state.gpStatus = "Updated 09:00"
                },
                storeReviews: state => StoreFixtures.setStoreOps(state, { reviewsStatus: "Some stores couldn't refresh." }),
                storeAccess: state => StoreFixtures.setStoreOps(state, { playDeveloperID: "1234567" })
            }
            for (const module of ["appstore", "googlePlay", "storeReviews", "storeAccess"]) {
                const sheet = makeSheet(module, fills[module])
                const image = grabImage(sheet)
                compare(image.width, 500)
                verify(image.height > 150, module + " is taller than its frame")
                image.save("/tmp/corvane-store-editor-" + module + ".png")
                const colours = {}
                for (let y = 0; y < image.height; y += 4) {
                    for (let x = 0; x < image.width; x += 4)
                        colours[image.pixel(x, y)] = true
                }
                verify(Object.keys(colours).length > 8, module + ": more than a flat fill")
                verify(!colours["#000000"], module + ": no black holes in the light sheet")
            }
        }
    }
}
