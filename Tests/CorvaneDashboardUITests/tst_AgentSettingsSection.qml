import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The computer agent's settings offscreen on a state made here: the enabling rules of the
// credential buttons and the rows, a save's outcome emptying its field only when it worked,
// the check button's title, the buttons' operations, and a picture of the page in the sheet.
Rectangle {
    id: root

    width: 700
    height: 1000
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: stateComponent
        AgentSettingsState {
            agentEnabled: true
            agentModelID: "gemini-3.8-flash"
            agentSetupStatus: "Check Gemini and Cua before starting."
            agentShortcutStatus: "Hold Tab for 350 ms · short Tab is delivered on release"
            onSaveAgentCredentialRequested: (text, jev) => root.requests.push((jev ? "token:" : "key:") + text)
            onForgetAgentCredentialStatusRequested: root.requests.push("forget")
            onChangeAgentModelIDRequested: id => root.requests.push("model:" + id)
            onChangeAgentDriverPathRequested: path => root.requests.push("driver:" + path)
            onDetectAgentDriverRequested: root.requests.push("detect")
            onEnableAgentHoldTabRequested: root.requests.push("holdTab")
            onGrantAgentPermissionsRequested: root.requests.push("grant")
            onCheckAgentSetupRequested: prompt => root.requests.push("check:" + prompt)
            onOpenAgentRequested: root.requests.push("open")
        }
    }
    Component {
        id: draftsComponent
        ModuleEditorDrafts { }
    }
    Component {
        id: sectionComponent
        ComputerAgentEditorSection { }
    }
    Component {
        id: featuresComponent
        FeatureStates { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }

    TestCase {
        name: "AgentSettingsSection"
        when: windowShown

        function makeSection(values) {
            root.requests = []
            const state = stateComponent.createObject(root, values || {})
            const section = createTemporaryObject(sectionComponent, root,
                                                  { agentSettings: state, drafts: draftsComponent.createObject(root),
                                                    width: 460 })
            verify(section)
            waitForRendering(section)
            compare(root.requests, ["forget"])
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
                { tag: "key saved", field: "keyField", button: "saveKey", request: "key: secret ",
                  property: "agentKeyStatus", status: "Saved in the system keyring.", error: undefined, emptied: true },
                { tag: "key refused", field: "keyField", button: "saveKey", request: "key: secret ",
                  property: "agentKeyStatus", status: "Could not update the API key in system keyring (2).",
                  error: "Could not update the API key in system keyring (2).", emptied: false },
                { tag: "token saved", field: "tokenField", button: "saveToken", request: "token: secret ",
                  property: "agentJevStatus", status: "Saved in the system keyring.", error: undefined, emptied: true },
                { tag: "key removed", field: "keyField", button: "removeKey", request: "key:",
                  property: "agentKeyStatus", status: "Key removed.", error: undefined, emptied: true },
            ]
        }
        function test_saveOutcomes(data) {
            const section = makeSection()
            const field = findChild(section, data.field)
            field.text = " secret "
            click(section, data.button)
            compare(root.requests, [data.request])
            // The model answers as a save does: the error first, then the outcome line.
            section.agentSettings.agentCredentialError = data.error
            section.agentSettings[data.property] = data.status
            compare(field.text, data.emptied ? "" : " secret ")
            const line = findChild(section, data.field === "keyField" ? "keyStatus" : "tokenStatus")
            verify(line.visible)
            compare(line.text, data.status)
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

        function test_buttonsAskTheModel() {
            const section = makeSection()
            click(section, "detectDriver")
            click(section, "enableHoldTab")
            click(section, "grantPermissions")
            click(section, "checkConnection")
            click(section, "openAgent")
            compare(root.requests, ["detect", "holdTab", "grant", "check:false", "open"])
            root.requests = []
            const model = findChild(section, "modelField")
            model.forceActiveFocus()
            model.selectAll()
            keyClick(Qt.Key_X)
            compare(root.requests, ["model:x"])
        }

        function test_openAgentWaitsForTheModule() {
            const section = makeSection({ agentEnabled: false })
            verify(!findChild(section, "openAgent").enabled)
        }

        function test_picture() {
            const features = featuresComponent.createObject(root)
            const state = features.agentSettings
            state.agentEnabled = true
            state.agentModelID = "gemini-3.8-flash"
            state.agentDriverPath = "/home/user/.local/bin/cua-driver"
            state.agentShortcutStatus = "Hold Tab for 350 ms · short Tab is delivered on release"
            state.agentSetupStatus = "Cua is ready. Add your Gemini API key."
            const sheet = createTemporaryObject(sheetComponent, root, { module: "computerAgent", features: features })
            verify(sheet)
            waitForRendering(sheet)
            verify(sheet.section !== null)
            state.agentKeyStatus = "Saved in the system keyring."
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
