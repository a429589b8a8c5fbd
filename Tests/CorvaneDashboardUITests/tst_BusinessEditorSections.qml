import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The token field with its states (empty, typed, submitted, checking, done), and the revenue,
// deploys, ad-spend, transcript and playlist sections as the module editor sheet makes them,
// offscreen: the operations their fields and buttons call. The revenue, ad-spend and deploys
// sections on
// features of their own whose credentials are never read: the operations they call (a token is
// never told); and the smart-home, television and uptime sections on features of their own
// whose services never answer; the transcript and playlist sections on features of their own.
Rectangle {
    id: root

    width: 600
    height: 1100
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    // A revenue section as the sheet makes it, in its inks, on a revenue feature of its own.
    component RevenueCell: Rectangle {
        required property RevenueFeatureFixture fixture
        readonly property ModuleEditorDrafts drafts: ModuleEditorDrafts { }
        property Item section: null
        default property alias sectionSlot: frame.contentItem
        width: 500
        height: (section?.implicitHeight ?? 0) + 24
        color: DashboardSurfaceStyle.windowColor(false)
        Control {
            id: frame
            x: 12
            y: 12
            width: parent.width - 24
            padding: 0
            palette.text: DashboardSurfaceStyle.textColor(false, 0)
            palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
            palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
        }
    }
    Component {
        id: polarSectionComponent
        RevenueCell {
            id: polarCell
            section: polarSection
            PolarRevenueEditorSection {
                id: polarSection
                revenue: polarCell.fixture.feature
                drafts: polarCell.drafts
            }
        }
    }
    Component {
        id: metaAdsSectionComponent
        RevenueCell {
            id: metaAdsCell
            section: metaAdsSection
            MetaAdsEditorSection {
                id: metaAdsSection
                revenue: metaAdsCell.fixture.feature
                drafts: metaAdsCell.drafts
            }
        }
    }
    // The smart-home section as the sheet makes it, on a smart-home feature of its own.
    Component {
        id: smartHomeSectionComponent
        Rectangle {
            id: smartHomeCell
            required property SmartHomeFeatureFixture fixture
            property alias section: smartHomeSection
            width: 500
            height: smartHomeSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            SmartHomeEditorSection {
                id: smartHomeSection
                x: 12
                y: 12
                width: parent.width - 24
                smartHome: smartHomeCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The television section as the sheet makes it, on a TV remote feature of its own.
    Component {
        id: televisionSectionComponent
        Rectangle {
            id: televisionCell
            required property TVRemoteFeatureFixture fixture
            property alias section: televisionSection
            width: 500
            height: televisionSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            TVRemoteEditorSection {
                id: televisionSection
                x: 12
                y: 12
                width: parent.width - 24
                tvRemote: televisionCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The deploys section as the sheet makes it, on a Cloudflare feature of its own.
    Component {
        id: cloudflareSectionComponent
        Rectangle {
            id: cloudflareCell
            required property CloudflareFeatureFixture fixture
            property alias section: cloudflareSection
            width: 500
            height: cloudflareSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            CloudflareEditorSection {
                id: cloudflareSection
                x: 12
                y: 12
                width: parent.width - 24
                cloudflare: cloudflareCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The live transcript section as the sheet makes it, on a transcript feature of its own.
    Component {
        id: transcriptSectionComponent
        Rectangle {
            id: transcriptCell
            required property TranscriptFeatureFixture fixture
            property alias section: transcriptSection
            width: 500
            height: transcriptSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            LiveTranscriptEditorSection {
                id: transcriptSection
                x: 12
                y: 12
                width: parent.width - 24
                transcript: transcriptCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The playlist section as the sheet makes it, on an M3U feature of its own.
    Component {
        id: playlistSectionComponent
        Rectangle {
            id: playlistCell
            required property M3UFeatureFixture fixture
            property alias section: playlistSection
            width: 500
            height: playlistSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            M3UPlayerEditorSection {
                id: playlistSection
                x: 12
                y: 12
                width: parent.width - 24
                m3u: playlistCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The uptime section as the sheet makes it, on an uptime feature of its own.
    Component {
        id: uptimeSectionComponent
        Rectangle {
            id: uptimeCell
            required property UptimeFeatureFixture fixture
            property alias section: uptimeSection
            width: 500
            height: uptimeSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            UptimeEditorSection {
                id: uptimeSection
                x: 12
                y: 12
                width: parent.width - 24
                uptime: uptimeCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    Component {
        id: tokenFieldComponent
        EditorTokenField {
            width: 400
            label: "Organization access token"
            onConnectRequested: token => root.requests.push("connect:" + token)
        }
    }

    TestCase {
        name: "BusinessEditorSections"
        when: windowShown

        // The revenue operations of the fixture's feature, and the tokens its services were
        // handed, are the requests.
        function makeRevenueSheet(module) {
            const fixture = RevenueFixtures.make({})
            fixture.called.connect(text => {
                if (["connectPolar", "disconnectPolar", "refreshPolar", "connectMetaAds", "disconnectMetaAds",
                     "setMetaAdAccount", "loadMetaAdAccounts", "refreshMetaAds"].includes(text)
                        || text.startsWith("token "))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(module === "polarRevenue" ? polarSectionComponent : metaAdsSectionComponent,
                                                root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            root.requests = []
            return sheet
        }

        // The deploys section on a Cloudflare feature whose API answers nothing and whose
        // credentials are never read; its operations are the requests.
        function makeCloudflareSheet() {
            const fixture = CloudflareFixtures.make({})
            fixture.called.connect(text => {
                if (["connectCloudflare", "disconnectCloudflare", "setCloudflareAccount", "setCloudflareProject",
                     "setCloudflareZone", "loadCloudflareOptions", "refreshCloudflare"].includes(text))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(cloudflareSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            root.requests = []
            return sheet
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            for (const key of text)
                keyClick(key)
        }

        function test_tokenFieldStates_data() {
            return [
                { tag: "empty: disabled, Return still hands over", typed: "", enabled: false, busy: false },
                { tag: "spaces and tabs: disabled", typed: " \t ", enabled: false, busy: false },
                { tag: "typed with spaces: handed over untrimmed", typed: " pol_1 ", enabled: true, busy: false },
                { tag: "while the model checks: emptied when it ends", typed: "pol_2", enabled: true, busy: true },
            ]
        }

        function test_tokenFieldStates(data) {
            root.requests = []
            const field = createTemporaryObject(tokenFieldComponent, root)
            const button = child(field, "connectButton")
            compare(button.text, "Connect")
            verify(!button.enabled, "empty")
            field.draft = data.typed
            compare(button.enabled, data.enabled)
            // The section's model raises its busy flag as it takes the token.
            field.connectRequested.connect(() => field.busy = data.busy)
            child(field, "secretEntry").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.requests, ["connect:" + data.typed])
            if (data.busy) {
                compare(field.draft, data.typed, "kept while the check runs")
                compare(button.text, "Connecting\u2026")
                verify(!button.enabled)
                field.busy = false
            }
            compare(field.draft, "", "empty after the attempt")
            compare(button.text, "Connect")
        }

        function test_tokenFieldLineBreakEnables() {
            const field = createTemporaryObject(tokenFieldComponent, root)
            field.draft = "\n"
            verify(child(field, "connectButton").enabled)
        }

        function test_tokenSectionsHandOverTheToken_data() {
            return [
                { tag: "revenue", module: "polarRevenue", label: "Organization access token", action: "connectPolar",
                  revenue: true },
                { tag: "deploys", module: "cloudflare", label: "API token", action: "connectCloudflare", cloudflare: true },
                { tag: "ad spend", module: "metaAds", label: "Access token", action: "connectMetaAds", revenue: true },
            ]
        }

        function test_tokenSectionsHandOverTheToken(data) {
            const sheet = data.revenue ? makeRevenueSheet(data.module)
                        : data.cloudflare ? makeCloudflareSheet() : makeSheet(data.module)
            const field = child(sheet.section, "tokenField")
            verify(field.visible)
            compare(child(field, "tokenLabel").text, data.label)
            verify(!child(sheet.section, "statusRow").visible, "no status sentence yet")
            verify(!child(sheet.section, "refreshNow").enabled)
            verify(!child(sheet.section, "disconnect").visible)
            typeInto(child(field, "secretEntry"), " tok")
            mouseClick(child(field, "connectButton"))
            if (data.revenue) {
                // The feature tells no token, not even to its trace; its service is handed it trimmed.
                tryVerify(() => root.requests.length === 2)
                compare(root.requests, [data.action, "token tok"])
            } else if (data.cloudflare) {
                // The feature tells no token; an API that answers nothing rejects it.
                compare(root.requests, [data.action])
                tryVerify(() => child(sheet.section, "statusRow").visible)
            } else {
                compare(root.requests, [data.action + ": tok"])
            }
            // Emptied once the attempt has ended, which a feature's failing service may take a
            // moment to tell.
            tryCompare(field, "draft", "")
        }

        function test_uptimeAddress_data() {
            return [
                { tag: "refused: warning until the text changes", typed: "localhost", accepted: false },
                { tag: "http refused", typed: "http://example.com", accepted: false },
                { tag: "accepted: field emptied", typed: "Example.com", accepted: true, stored: "https://example.com" },
            ]
        }

        function test_uptimeAddress(data) {
            // The feature's operations and the rounds of checks its never-answering checker
            // was asked for.
            const operations = []
            const fixture = UptimeFixtures.make({})
            fixture.called.connect(text => operations.push(text))
            const sheet = createTemporaryObject(uptimeSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            const field = child(sheet.section, "siteField")
            verify(!child(sheet.section, "addButton").enabled)
            verify(!child(sheet.section, "checkNow").enabled)
            typeInto(field, data.typed)
            keyClick(Qt.Key_Return)
            compare(operations, data.accepted ? ["addUptimeSite", "check " + data.stored] : ["addUptimeSite"])
            compare(fixture.stored("uptimeSites"), data.accepted ? [data.stored] : undefined)
            // An accepted site is shown at once; "Check now" waits for its first check.
            compare(findChild(sheet.section, "site_" + data.stored) !== null, data.accepted)
            verify(!child(sheet.section, "checkNow").enabled)
            compare(child(sheet.section, "invalidWarning").visible, !data.accepted)
            compare(field.text, data.accepted ? "" : data.typed)
            if (!data.accepted) {
                keyClick(Qt.Key_Backspace)
                verify(!child(sheet.section, "invalidWarning").visible, "typing hides the warning")
            }
        }

        function test_televisionAddressAndKey() {
            // The feature's operations, as their names; the never-answering television's
            // refreshes are left out.
            const operations = []
            const fixture = TVRemoteFixtures.make({})
            fixture.called.connect(text => {
                if (text !== "refreshTVRemote")
                    operations.push(text)
            })
            const sheet = createTemporaryObject(televisionSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            const section = sheet.section
            const host = child(section, "hostField")
            verify(!child(section, "hostConnect").enabled, "nothing typed, nothing stored")
            verify(!child(section, "statusRow").visible)
            typeInto(host, "tv at home")
            keyClick(Qt.Key_Return)
            verify(child(section, "hostHint").visible)
            compare(host.text, "tv at home", "kept for correction")
            compare(fixture.stored("tvRemoteHost"), undefined)
            keyClick(Qt.Key_Backspace)
            verify(child(section, "hostHint").visible, "editing keeps the hint")
            host.text = "HTTP://Bravia.Local/"
            mouseClick(child(section, "hostConnect"))
            verify(!child(section, "hostHint").visible)
            compare(host.text, "bravia.local")
            compare(fixture.stored("tvRemoteHost"), "bravia.local")

            const key = child(section, "keyField")
            compare(key.placeholderText, "Optional")
            verify(!child(section, "keySave").enabled)
            verify(!child(section, "keyRemove").visible)
            // A stray Return in the empty field removes nothing.
            key.forceActiveFocus()
            keyClick(Qt.Key_Return)
            // A locked keyring refuses the key: it stays in the field for another try.
            fixture.refuseKeyringWrites(true)
            typeInto(key, "0000")
            keyClick(Qt.Key_Return)
            tryVerify(() => child(section, "keyFailure").visible)
            compare(key.text, "0000", "kept for another try")
            fixture.refuseKeyringWrites(false)
            keyClick(Qt.Key_Return)
            tryVerify(() => key.text === "")
            verify(!child(section, "keyFailure").visible)
            compare(key.placeholderText, "Saved in keyring")
            verify(child(section, "keyRemove").visible)
            mouseClick(child(section, "keyRemove"))
            tryVerify(() => !child(section, "keyRemove").visible)
            compare(key.placeholderText, "Optional")
            compare(operations, ["setTVRemoteHost", "setTVRemoteHost", "saveTVRemoteKey", "setTVRemoteKey",
                                 "saveTVRemoteKey", "setTVRemoteKey", "removeTVRemoteKey", "setTVRemoteKey"])
        }

        function test_smartHomeCredentialsAndRegion() {
            const operations = []
            // Never connected: the keyring holds no credentials yet.
            const fixture = SmartHomeFixtures.make({})
            fixture.forgetCredentials()
            fixture.called.connect(text => {
                if (text !== "refreshSmartHome")
                    operations.push(text)
            })
            const sheet = createTemporaryObject(smartHomeSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            const section = sheet.section
            compare(child(section, "regionPicker").selection, "sg")
            child(section, "regionPicker").picked("eu")
            compare(fixture.stored("tuyaRegion"), "eu")
            verify(child(section, "credentials").visible)
            const connect = child(section, "connectButton")
            const secret = child(section, "secretField")
            typeInto(child(section, "accessIDField"), " id ")
            secret.text = "  "
            verify(!connect.enabled, "a blank secret")
            child(secret, "secretEntry").forceActiveFocus()
            keyClick(Qt.Key_Return)
            secret.text = "s3cret "
            verify(connect.enabled)
            keyClick(Qt.Key_Return)
            compare(operations, ["setTuyaRegion", "connectTuya"])
            compare(secret.text, "", "the secret goes")
            compare(child(section, "accessIDField").text, " id ", "the Access ID stays")
            verify(!child(section, "refreshNow").enabled)
        }

        function test_transcriptLanguageAndNote() {
            const fixture = TranscriptFixtures.make()
            fixture.called.connect(text => {
                if (["setTranscriptLocale", "setTranscriptOnDeviceOnly"].includes(text) || text.startsWith("privacy "))
                    root.requests.push(text)
            })
            const cell = createTemporaryObject(transcriptSectionComponent, root, { fixture: fixture })
            verify(cell)
            cell.Window.window.update()
            waitForRendering(cell)
            root.requests = []
            const section = cell.section
            const picker = child(section, "languagePicker")
            compare(picker.titles, ["English (United States)"])
            picker.picked("en_US")
            mouseClick(child(section, "toggleSwitch"))
            mouseClick(child(section, "settingsButton"))
            compare(root.requests, ["setTranscriptLocale", "setTranscriptOnDeviceOnly", "privacy Privacy_Microphone"])
            compare(fixture.stored("transcriptLocale"), "en_US")
            compare(fixture.stored("transcriptOnDeviceOnly"), false)
            compare(fixture.state.transcript.onDeviceOnly, false)
            // The language has a model here: the note says it works.
            compare(child(section, "supportText").text, "This language works on this computer.")
        }

        function test_playlistSource() {
            const fixture = M3UFixtures.make({})
            fixture.called.connect(text => {
                if (text === "chooseM3UFile" || text.startsWith("load "))
                    root.requests.push(text)
            })
            const cell = createTemporaryObject(playlistSectionComponent, root, { fixture: fixture })
            verify(cell)
            cell.Window.window.update()
            waitForRendering(cell)
            root.requests = []
            const section = cell.section
            const load = child(section, "loadButton")
            verify(!load.enabled)
            verify(!child(section, "removePlaylist").visible)
            verify(!child(section, "channelsRow").visible)
            typeInto(child(section, "sourceField"), "   ")
            verify(!load.enabled, "only spaces")
            typeInto(child(section, "sourceField"), "https://tv.example/list.m3u")
            verify(load.enabled)
            keyClick(Qt.Key_Return)
            mouseClick(child(section, "chooseFile"))
            // The feature asks for the address trimmed of the spaces typed before it.
            compare(root.requests, ["load https://tv.example/list.m3u", "chooseM3UFile"])
            verify(fixture.state.m3u.loading)
        }
    }
}
