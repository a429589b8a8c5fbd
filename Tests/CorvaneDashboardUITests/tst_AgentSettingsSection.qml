import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.SharedUI
import Corvane.DashboardUI

// The computer agent's settings offscreen on agent features made here (their keyring in
// memory): the enabling rules of the credential buttons and the rows, a save's outcome emptying
// its field only when it worked, the check button's title, the buttons' operations, and a
// picture of the page as the sheet shows it.
Rectangle {
    id: root

    width: 700
    height: 1000
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    // What the page's fields start with, as the agent module shows them.
    readonly property var pageValues: ({
        agentEnabled: true,
        agentModelID: "gemini-3.8-flash",
        agentSetupStatus: "Check Gemini and Cua before starting.",
        agentShortcutStatus: "Hold Tab for 350 ms · short Tab is delivered on release"
    })

    Component {
        id: draftsComponent
        ModuleEditorDrafts { }
    }
    Component {
        id: sectionComponent
        ComputerAgentEditorSection { }
    }
    // The section as the sheet lays it out, on the light sheet's surface: a free-standing
    // FeatureRegistry has no feature controllers for the sheet to hand on.
    Component {
        id: cellComponent
        Rectangle {
            id: cell
            required property AgentFeatureFixture fixture
            readonly property Item section: cellSection
            width: 500
            height: cellSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: cellDrafts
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
                contentItem: ComputerAgentEditorSection {
                    id: cellSection
                    agent: cell.fixture.feature
                    drafts: cellDrafts
                }
            }
        }
    }

    TestCase {
        name: "AgentSettingsSection"
        when: windowShown

        function makeFixture(values) {
            const fixture = AgentFixtures.make(Object.assign({}, root.pageValues, values || {}))
            fixture.called.connect(name => root.requests.push(name))
            return fixture
        }
        function makeSection(values) {
            root.requests = []
            const fixture = makeFixture(values)
            const section = createTemporaryObject(sectionComponent, root,
                                                  { agent: fixture.feature, drafts: draftsComponent.createObject(root),
                                                    width: 460 })
            verify(section)
            section.Window.window.update()
            waitForRendering(section)
            compare(root.requests, ["forgetAgentCredentialStatus"])
            root.requests = []
            return section
        }
        function click(section, name) {
            const item = findChild(section, name)
            verify(item !== null, name)
            mouseClick(item)
        }

        function test_credentialButtons_data() {
            return [
                { tag: "nothing typed", typed: "", active: false, save: false, remove: true },
                { tag: "only blanks", typed: "  \n ", active: false, save: false, remove: true },
                { tag: "a key", typed: " k ", active: false, save: true, remove: true },
                { tag: "a key during a task", typed: "k", active: true, save: false, remove: false },
            ]
        }
        function test_credentialButtons(data) {
            const section = makeSection({ agentActive: data.active })
            findChild(section, "keyField").text = data.typed
            findChild(section, "tokenField").text = data.typed
            compare(findChild(section, "saveKey").enabled, data.save)
            compare(findChild(section, "saveToken").enabled, data.save)
            compare(findChild(section, "removeKey").enabled, data.remove)
            compare(findChild(section, "removeToken").enabled, data.remove)
            // The fields, the link and "Open agent" stay usable during a task.
            verify(findChild(section, "keyField").enabled)
            verify(findChild(section, "openAgent").enabled)
            compare(findChild(section, "modelField").enabled, !data.active)
        }

        function test_saveOutcomes_data() {
            return [
                { tag: "key saved", field: "keyField", button: "saveKey", jev: false, stored: "secret",
                  status: "Saved in the system keyring.", error: undefined, emptied: true },
                { tag: "key refused", field: "keyField", button: "saveKey", jev: false, refused: true, stored: "",
                  status: "Could not update the API key in system keyring (2).",
                  error: "Could not update the API key in system keyring (2).", emptied: false },
                { tag: "token saved", field: "tokenField", button: "saveToken", jev: true, stored: "secret",
                  status: "Saved in the system keyring.", error: undefined, emptied: true },
                { tag: "key removed", field: "keyField", button: "removeKey", jev: false, stored: "",
                  status: "Key removed.", error: undefined, emptied: true },
            ]
        }
        function test_saveOutcomes(data) {
            root.requests = []
            const fixture = makeFixture()
            if (data.refused)
                fixture.refuseWrites()
            const section = createTemporaryObject(sectionComponent, root,
                                                  { agent: fixture.feature, drafts: draftsComponent.createObject(root),
                                                    width: 460 })
            section.Window.window.update()
            waitForRendering(section)
            root.requests = []
            const field = findChild(section, data.field)
            field.text = " secret "
            click(section, data.button)
            compare(root.requests, ["saveAgentCredential"])
            const line = findChild(section, data.field === "keyField" ? "keyStatus" : "tokenStatus")
            tryCompare(line, "text", data.status)
            verify(line.visible)
            compare(fixture.state.hasAgentCredentialError, data.error !== undefined)
            compare(fixture.state.agentCredentialError, data.error ?? "")
            compare(fixture.secret(data.jev), data.stored)
            compare(field.text, data.emptied ? "" : " secret ")
        }

        function test_rowsWaitForTasksAndChecks_data() {
            return [
                { tag: "idle", values: {}, rows: true, title: "Check connection" },
                { tag: "checking", values: { agentCheckingSetup: true }, rows: false, title: "Checking…" },
                { tag: "task", values: { agentActive: true }, rows: false, title: "Check connection" },
            ]
        }
        function test_rowsWaitForTasksAndChecks(data) {
            const section = makeSection(data.values)
            compare(findChild(section, "driverRow").enabled, data.rows)
            compare(findChild(section, "actionsRow").enabled, data.rows)
            compare(findChild(section, "checkConnection").text, data.title)
        }

        function test_buttonsCallTheFeature_data() {
            return [
                { tag: "detect", button: "detectDriver", call: "detectAgentDriver" },
                { tag: "hold Tab", button: "enableHoldTab", call: "enableAgentHoldTab" },
                { tag: "permissions", button: "grantPermissions", call: "grantAgentPermissions" },
                { tag: "check", button: "checkConnection", call: "checkAgentSetup" },
                { tag: "open", button: "openAgent", call: "openAgent" },
            ]
        }
        function test_buttonsCallTheFeature(data) {
            const section = makeSection()
            click(section, data.button)
            compare(root.requests[0], data.call)
        }

        function test_typedModelIsStored() {
            const section = makeSection()
            const model = findChild(section, "modelField")
            model.forceActiveFocus()
            model.selectAll()
            keyClick(Qt.Key_X)
            compare(root.requests, ["changeAgentModelID"])
            compare(section.agentState.agentModelID, "x")
        }

        function test_openAgentWaitsForTheModule() {
            const section = makeSection({ agentEnabled: false })
            verify(!findChild(section, "openAgent").enabled)
        }

        function test_picture() {
            const fixture = makeFixture({ agentDriverPath: "/home/user/.local/bin/cua-driver",
                                          agentSetupStatus: "Cua is ready. Add your Gemini API key." })
            const sheet = createTemporaryObject(cellComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            verify(sheet.section !== null)
            fixture.assign("agentKeyStatus", "Saved in the system keyring.")
            sheet.Window.window.update()
            waitForRendering(sheet)
            const image = grabImage(sheet)
            compare(image.width, 500)
            verify(image.height > 400, "the section fills the sheet")
            image.save("/tmp/corvane-editor-computerAgent.png")
            const colours = {}
            for (let y = 0; y < image.height; y += 4) {
                for (let x = 0; x < image.width; x += 4)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(!colours["#000000"], "no black holes in the light sheet")
        }
    }
}
