import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.StoreAccountsTesting

// The store summary and store operation sections as the module editor sheet holds them,
// offscreen on a stores feature of their own: what each shows, the requests its controls make
// (as the feature's operations and what they store), the two fields' commits on Return and on
// closing, and pictures of the sections.
Rectangle {
    id: root

    width: 700
    height: 1100
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    readonly property string teamA: "0A000000-0000-4000-8000-00000000000A"
    readonly property string teamB: "0B000000-0000-4000-8000-00000000000B"

    Component {
        id: sheetComponent
        Rectangle {
            id: cell
            required property StoresFeatureFixture fixture
            required property string module
            readonly property Item section: loader.item

            width: 500
            height: loader.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: drafts
            }
            Component {
                id: summarySection
                StoreSummaryEditorSection {
                    stores: cell.fixture.feature
                    drafts: drafts
                    provider: cell.module
                }
            }
            Component {
                id: operationsSection
                StoreOpsEditorSection {
                    stores: cell.fixture.feature
                    drafts: drafts
                    provider: cell.module
                }
            }
            // The section's controls in the sheet's inks, as the sheet hands them.
            Control {
                x: 12
                y: 12
                width: parent.width - 24
                padding: 0
                palette.text: DashboardSurfaceStyle.textColor(false, 0)
                palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
                palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
                contentItem: Loader {
                    id: loader
                    sourceComponent: ["appstore", "googlePlay", "huaweiAppGallery", "firebaseDistribution"]
                        .includes(cell.module) ? summarySection : operationsSection
                }
            }
        }
    }

    TestCase {
        name: "StoreEditorSections"
        when: windowShown

        // A section of `module` over a stores feature that `fill` sets up; the feature's
        // operations are the requests.
        function makeSheet(module, fill) {
            root.requests = []
            const fixture = StoresFixtures.make({})
            if (fill)
                fill(fixture)
            fixture.called.connect(text => root.requests.push(text))
            const sheet = createTemporaryObject(sheetComponent, root, { module: module, fixture: fixture })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            sheet.Window.window.update()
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
            compare(root.requests, ["dashboard Integrations"])
        }

        function test_summaryWithApps() {
            const sheet = makeSheet("firebaseDistribution", fixture => {
                StoreFixtures.set(fixture.state, "fbAccounts", [{ id: root.teamA, name: "Main", projectID: "p" },
                                                                { id: root.teamB, name: "Side", projectID: "q" }])
                StoreFixtures.select(fixture.state, "fb", root.teamB)
                StoreFixtures.set(fixture.state, "fbApps", [{ id: "1:a", name: "Deck", platform: "Android" },
                                                            { id: "1:i", name: "Deck", platform: "iOS" }])
                fixture.assign("fbStatus", "Updated 09:00")
            })
            compare(child(sheet, "countRow").value, "2")
            compare(child(sheet, "selectedRow").value, "Side")
            const picker = child(sheet, "trackedAppPicker")
            verify(picker.visible)
            compare(picker.titles, ["Deck \u00B7 Android", "Deck \u00B7 iOS"])
            compare(picker.selection, "1:a", "no stored choice: the first app")
            picker.picked("1:i")
            compare(sheet.fixture.stored("fbSelectedApp"), "1:i")
            // The pick refreshes the card; wait for that before the button's own refresh.
            tryVerify(() => root.requests.indexOf("refreshFirebaseDistribution") >= 0)
            sheet.fixture.assign("fbStatus", "Updated 09:00")
            root.requests = []
            compare(child(sheet, "statusRow").value, "Updated 09:00")
            const refresh = child(sheet, "refreshButton")
            compare(refresh.text, "Refresh now")
            sheet.fixture.assign("fbBusy", false)
            mouseClick(refresh)
            tryCompare(root, "requests", ["refreshFirebaseDistribution"])
            sheet.fixture.assign("fbBusy", true)
            compare(refresh.text, "Refreshing\u2026")
            verify(!refresh.enabled)
        }

        function test_sourcesAndBusy() {
            const sheet = makeSheet("releaseControl", fixture => {
                StoreFixtures.set(fixture.state, "gpApps", [{ id: "com.example.app", title: "Example" }])
                StoreFixtures.setStoreOps(fixture.state, { reviewsBusy: true })
            })
            compare(child(sheet, "source_App Store").value, "Not connected")
            compare(child(sheet, "source_Google Play").value, "Example")
            // Only the reviews are busy: this section's button follows its own module.
            verify(child(sheet, "refreshButton").enabled)
            mouseClick(child(sheet, "refreshButton"))
            tryCompare(root, "requests", ["refreshReleaseControl"])
        }

        function test_countriesCommitOnReturnAndClose() {
            let sheet = makeSheet("storeReviews")
            const field = child(sheet, "countriesField")
            typeInto(field, "my sg")
            keyClick(Qt.Key_Return)
            compare(sheet.fixture.stored("hwReviewCountries"), "MY,SG")
            const fixture = sheet.fixture
            // Closing commits what is typed, without Return.
            typeInto(field, ";de")
            sheet.destroy()
            wait(0)
            compare(fixture.stored("hwReviewCountries"), "MY,SG,DE")
        }

        function test_accessSection() {
            const sheet = makeSheet("storeAccess", fixture => {
                StoreFixtures.set(fixture.state, "ascAccounts", [{ id: root.teamA, name: "Admin", issuerID: "i", keyID: "k" }])
                StoreFixtures.setStoreOps(fixture.state, { playDeveloperID: "123", accessStatus: "Needs an Admin key" })
            })
            verify(!child(sheet, "sourcesBox").visible)
            compare(child(sheet, "statusRow").value, "Needs an Admin key")
            const asc = child(sheet, "ascAccessPicker")
            compare(asc.titles, ["Same as the App Store card", "Admin"])
            compare(asc.selection, "")
            compare(child(sheet, "gpAccessPicker").titles, ["Same as the Play Console card"])
            asc.picked(root.teamA)
            compare(sheet.fixture.stored("accessASCAccount"), root.teamA)
            asc.picked("")
            compare(sheet.fixture.stored("accessASCAccount"), undefined)
            const field = child(sheet, "developerIDField")
            compare(field.text, "123")
            typeInto(field, "4")
            keyClick(Qt.Key_Return)
            compare(sheet.fixture.stored("playDeveloperID"), "1234")
        }

        function test_pictures() {
            const fills = {
                googlePlay: fixture => {
                    StoreFixtures.set(fixture.state, "gpAccounts", [{ id: root.teamA, name: "Play team", packageNames: ["com.example.app"] }])
                    StoreFixtures.set(fixture.state, "gpApps", [{ id: "com.example.app", title: "Example" }])
                    fixture.assign("gpStatus", "Updated 09:00")
                },
                storeReviews: fixture => StoreFixtures.setStoreOps(fixture.state, { reviewsStatus: "Some stores couldn't refresh." }),
                storeAccess: fixture => StoreFixtures.setStoreOps(fixture.state, { playDeveloperID: "1234567" })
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
