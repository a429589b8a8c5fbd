import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.SharedUI
import Corvane.StoreAccountsTesting

// The four store account cards offscreen on a stores feature of their own: status and rows, the
// form's rules and submissions with their outcomes, the tracked package names and App IDs,
// and pictures of the cards with and without accounts.
Rectangle {
    id: root

    width: 640
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    // The stores feature of the card made last.
    property StoresFeatureFixture fixture: null

    readonly property string teamA: "0A000000-0000-4000-8000-00000000000A"
    readonly property string teamB: "0B000000-0000-4000-8000-00000000000B"

    Component {
        id: cardComponent
        StoreAccountCard { width: 600 }
    }

    TestCase {
        name: "StoreAccountCards"
        when: windowShown

        // A card of `store` over a stores feature holding `accounts` (with `selected` followed).
        function makeCard(store, accounts, selected) {
            root.fixture = StoresFixtures.make({})
            const list = { asc: "ascAccounts", gp: "gpAccounts", hw: "hwAccounts", fb: "fbAccounts" }[store]
            StoreFixtures.set(root.fixture.state, list, accounts)
            if (selected)
                StoreFixtures.select(root.fixture.state, store, selected)
            const card = createTemporaryObject(cardComponent, root, { stores: root.fixture.feature, store: store })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function child(card, name) {
            const found = findChild(card, name)
            verify(found, name)
            return found
        }

        function typeInto(field, keys) {
            field.forceActiveFocus()
            field.selectAll()
            for (const key of keys)
                keyClick(key)
        }

        function test_status_data() {
            return [
                { tag: "no teams", store: "asc", accounts: [], status: "No teams", connected: false },
                { tag: "one team", store: "gp", accounts: [{ id: root.teamA, name: "Play" }], status: "1 team", connected: true },
                { tag: "two projects", store: "fb",
                  accounts: [{ id: root.teamA, name: "P1", projectID: "p1" }, { id: root.teamB, name: "P2", projectID: "p2" }],
                  status: "2 projects", connected: true },
                { tag: "no projects", store: "fb", accounts: [], status: "No projects", connected: false },
            ]
        }

        function test_status(data) {
            const card = makeCard(data.store, data.accounts)
            compare(card.statusPill.status, data.status)
            compare(card.connected, data.connected)
            compare(child(card, "openFormButton").text, data.store === "fb" ? "Add project" : "Add team")
        }

        function test_rowsSelectEditRemove() {
            const card = makeCard("asc", [{ id: root.teamA, name: "Alpha", issuerID: "iss", keyID: "KA" },
                                          { id: root.teamB, name: "Beta", issuerID: "iss", keyID: "KB" }], root.teamB)
            const alpha = child(card, "account_Alpha")
            compare(findChild(alpha, "selectButton").symbol, "circle")
            compare(findChild(child(card, "account_Beta"), "selectButton").symbol, "checkmark.circle.fill")
            // Editing loads the fields but never a secret, and says so.
            card.secret = "typed earlier"
            mouseClick(findChild(alpha, "editButton"))
            compare(card.editingID, root.teamA)
            compare(child(card, "nameField").text, "Alpha")
            compare(child(card, "firstField").text, "iss")
            compare(child(card, "secondField").text, "KA")
            compare(child(card, "secretEditor").text, "")
            compare(child(card, "secretCaption").text,
                    "Private key (.p8 file contents) \u2014 leave blank to keep the current one")
            compare(child(card, "primaryButton").text, "Save changes")
            verify(child(card, "primaryButton").enabled, "an edit needs no key")

            // The select button follows the team; the remove button unlists it.
            const rows = makeCard("asc", [{ id: root.teamA, name: "Alpha", issuerID: "iss", keyID: "KA" },
                                          { id: root.teamB, name: "Beta", issuerID: "iss", keyID: "KB" }], root.teamB)
            mouseClick(findChild(child(rows, "account_Alpha"), "selectButton"))
            compare(root.fixture.stored("ascSelectedAccount"), root.teamA)
            // The rows are made anew from the feature's state.
            tryVerify(() => findChild(findChild(rows, "account_Alpha"), "selectButton").symbol === "checkmark.circle.fill")
            rows.Window.window.update()
            waitForRendering(rows)
            mouseClick(findChild(child(rows, "account_Alpha"), "removeButton"))
            tryVerify(() => findChild(rows, "account_Alpha") === null)
            verify(findChild(rows, "account_Beta"))
        }

        function test_saveRule_data() {
            return [
                { tag: "asc needs both ids and a key", store: "asc", first: "iss", second: " \t", secret: "KEY", enabled: false },
                { tag: "asc key of line breaks is blank", store: "asc", first: "iss", second: "K", secret: "\n \n", enabled: false },
                { tag: "asc complete", store: "asc", first: "iss", second: "K", secret: "KEY", enabled: true },
                { tag: "gp needs only a key", store: "gp", first: "", second: "", secret: "{", enabled: true },
                { tag: "gp without key", store: "gp", first: "", second: "", secret: " \n", enabled: false },
                { tag: "hw client of spaces", store: "hw", first: "  ", second: "", secret: "s", enabled: false },
                { tag: "hw complete", store: "hw", first: "c", second: "", secret: "s", enabled: true },
                { tag: "fb without key", store: "fb", first: "p", second: "", secret: "", enabled: false },
            ]
        }

        function test_saveRule(data) {
            const card = makeCard(data.store, [])
            mouseClick(child(card, "openFormButton"))
            card.first = data.first
            card.second = data.second
            card.secret = data.secret
            compare(child(card, "primaryButton").enabled, data.enabled)
        }

        function test_submissionOutcome() {
            const card = makeCard("hw", [{ id: root.teamA, name: "Gallery", clientID: "client-1", appIDs: ["101"] }], root.teamA)
            mouseClick(child(card, "openFormButton"))
            verify(child(card, "form").visible)
            typeInto(child(card, "nameField"), "Mine")
            typeInto(child(card, "firstField"), "client-1")
            typeInto(child(card, "secretField"), "pw")
            compare(child(card, "secretField").echoMode, TextInput.Password)
            mouseClick(child(card, "primaryButton"))

            // Refused (the client is listed already): the text shows, the typed values stay.
            tryCompare(root.fixture.state, "storeAccountSubmission", "hw:refused")
            compare(child(card, "errorLine").text, "Check the client ID and secret \u2014 or this team is already added.")
            compare(card.first, "client-1")
            compare(card.secret, "pw")

            // Another store's outcome is not this card's.
            root.fixture.assign("storeAccountSubmission", "asc:accepted")
            verify(card.showsAddForm)

            // Accepted: the form closes and forgets what was typed; the secret is in the keyring.
            typeInto(child(card, "firstField"), "client-2")
            mouseClick(child(card, "primaryButton"))
            tryCompare(root.fixture.state, "storeAccountSubmission", "hw:accepted")
            verify(!card.showsAddForm)
            tryVerify(() => findChild(card, "account_Mine") !== null)
            compare(card.first, "")
            compare(card.secret, "")
            compare(card.errorMessage, "")
        }

        function test_removalProblem() {
            const card = makeCard("asc", [{ id: root.teamA, name: "Team A", issuerID: "i", keyID: "A" }], root.teamA)
            const line = child(card, "removalProblem")
            verify(!line.visible)
            // Another store's failure is not this card's.
            root.fixture.assign("storeAccountRemovalProblem", "gp:The key couldn\u2019t be removed from your keyring.")
            verify(!line.visible)
            root.fixture.assign("storeAccountRemovalProblem", "asc:The key couldn\u2019t be removed from your keyring.")
            verify(line.visible)
            compare(line.text, "The key couldn\u2019t be removed from your keyring.")
            compare(line.color, Appearance.systemColor("orange", false))
            card.Window.window.update()
            waitForRendering(card)
            picture(card, "asc-removal-refused")
            root.fixture.assign("storeAccountRemovalProblem", "")
            verify(!line.visible)
        }

        function test_keyFile_data() {
            return [
                { tag: "App Store .p8", store: "asc", title: "Choose .p8 file\u2026" },
                { tag: "Play .json", store: "gp", title: "Choose .json file\u2026" },
                { tag: "Firebase .json", store: "fb", title: "Choose .json file\u2026" },
                { tag: "AppGallery has no key file", store: "hw", title: "" },
            ]
        }

        // The key's file is chosen and read by the model; the card names it, lets the form
        // submit with an empty key field, shows why a file cannot serve, and forgets it when
        // the form closes.
        function test_keyFile(data) {
            const card = makeCard(data.store, [])
            mouseClick(child(card, "openFormButton"))
            const button = child(card, "keyFileButton")
            compare(button.visible, data.title !== "")
            if (data.title === "")
                return
            compare(button.text, data.title)
            card.first = "p"
            card.second = "K"
            verify(!child(card, "primaryButton").enabled, "no key yet")
            StoreFixtures.takePanels()
            mouseClick(button)
            compare(StoreFixtures.takePanels(), [data.store === "asc" ? "application/pkcs8" : "application/json"])

            // Another store's file is not this form's.
            root.fixture.assign("storeKeyFile", (data.store === "gp" ? "fb" : "gp") + ":other.json")
            verify(!child(card, "keyFileLine").visible)
            root.fixture.assign("storeKeyFile", data.store + ":key file.json")
            compare(child(card, "keyFileLine").text, "The key in \u201ckey file.json\u201d is used while the field above is empty.")
            verify(child(card, "primaryButton").enabled, "the file stands for the key")

            root.fixture.assign("storeKeyFileProblem", data.store + ":That file couldn't be read.")
            verify(child(card, "keyFileProblem").visible)
            compare(child(card, "keyFileProblem").text, "That file couldn't be read.")

            mouseClick(child(card, "cancelButton"))
            compare(root.fixture.state.storeKeyFile, "")
            compare(root.fixture.state.storeKeyFileProblem, "")
        }

        function test_trackedIDs() {
            const card = makeCard("gp", [{ id: root.teamA, name: "One", packageNames: ["com.a"] },
                                         { id: root.teamB, name: "Two", packageNames: ["com.b", "com.c"] }])
            // No account is marked, yet the list is the first account's.
            verify(child(card, "trackedList").visible)
            verify(findChild(card, "tracked_com.a"))
            verify(!findChild(card, "tracked_com.b"))
            const add = child(card, "addTrackedButton")
            // A tab key would move the focus: the entry of blanks is set as typed.
            card.trackedEntry = " \t "
            verify(!add.enabled, "spaces only")
            typeInto(child(card, "trackedField"), " com.new ")
            mouseClick(add)
            compare(card.trackedEntry, "")
            // The entry is tracked trimmed under the first account, and a removed one goes.
            tryVerify(() => findChild(card, "tracked_com.new") !== null)
            // The rows are made anew from the feature's state; the old ones go on the next turn.
            wait(0)
            card.Window.window.update()
            waitForRendering(card)
            mouseClick(findChild(child(card, "tracked_com.a"), "removeTrackedButton"))
            tryVerify(() => findChild(card, "tracked_com.a") === null)
            verify(findChild(card, "tracked_com.new"))

            const empty = makeCard("hw", [])
            verify(!child(empty, "trackedList").visible)
            const firebase = makeCard("fb", [{ id: root.teamA, name: "P", projectID: "p" }])
            verify(!child(firebase, "trackedList").visible)
        }

        function picture(card, name) {
            const image = grabImage(card)
            compare(image.width, 600)
            verify(image.height > 120, name + " is taller than its header")
            image.save("/tmp/corvane-store-card-" + name + ".png")
            const colours = {}
            for (let y = 0; y < image.height; y += 3) {
                for (let x = 0; x < image.width; x += 3)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, name + ": more than a flat fill")
            verify(!colours["#000000"], name + ": no black holes in the light card")
        }

        function test_pictures() {
            picture(makeCard("asc", []), "asc-empty")
            const keyed = makeCard("asc", [])
            mouseClick(child(keyed, "openFormButton"))
            root.fixture.assign("storeKeyFile", "asc:AuthKey_ABC123.p8")
            keyed.Window.window.update()
            waitForRendering(keyed)
            picture(keyed, "asc-key-file")
            const play = makeCard("gp", [{ id: root.teamA, name: "Play team", packageNames: ["com.example.app"] }], root.teamA)
            picture(play, "gp-connected")
            const gallery = makeCard("hw", [{ id: root.teamA, name: "Gallery", clientID: "c", appIDs: ["101"] }], root.teamA)
            mouseClick(child(gallery, "openFormButton"))
            gallery.Window.window.update()
            waitForRendering(gallery)
            picture(gallery, "hw-form")
            const firebase = makeCard("fb", [{ id: root.teamA, name: "Project 1", projectID: "p" }], root.teamA)
            mouseClick(findChild(child(firebase, "account_Project 1"), "editButton"))
            firebase.Window.window.update()
            waitForRendering(firebase)
            picture(firebase, "fb-editing")
        }
    }
}
