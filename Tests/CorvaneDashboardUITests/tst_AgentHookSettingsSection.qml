import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.SharedUI
import Corvane.DashboardUI

// The hook settings section offscreen on assistant-monitor features made here (their hook
// centre listening nowhere): the status line follows the server error alone, the token shows
// only when revealed and reaches the clipboard only when Copy is pressed, the snippets stand as
// given and never wrap, the buttons call the feature, and a picture of the section as the sheet
// shows it.
Rectangle {
    id: root

    width: 700
    height: 1000
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    // The fixture of the section made last.
    property AIUsageFeatureFixture fixture: null
    readonly property string token: "00112233445566778899aabbccddeeff0011223344556677"
    readonly property string endpoint: "http://localhost/hook"
    readonly property string socket: "/home/me/.config/com.corvane.native/agent-hooks/hooks.socket"

    // The section's operations by the names the requests are checked under.
    readonly property var requestNames: ({
        regenerateAgentHookToken: "regenerate", sendAgentHookTestEvent: "send", forgetAgentHookTestStatus: "forget",
        dismissAgentHookRetiredSnippetNotice: "dismiss notice"
    })

    Component {
        id: draftsComponent
        ModuleEditorDrafts { }
    }
    Component {
        id: sectionComponent
        AgentStatusEditorSection { }
    }
    // The section as the sheet lays it out, on the light sheet's surface: a free-standing
    // FeatureRegistry has no feature controllers for the sheet to hand on.
    Component {
        id: cellComponent
        Rectangle {
            id: cell
            required property AIUsageFeatureFixture fixture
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
                contentItem: AgentStatusEditorSection {
                    id: cellSection
                    aiUsage: cell.fixture.feature
                    drafts: cellDrafts
                }
            }
        }
    }
    // Reads and writes the clipboard as a user's paste and copy would.
    TextEdit {
        id: clipboard
        visible: false

        function read() {
            text = ""
            paste()
            return text
        }
        function write(value) {
            text = value
            selectAll()
            copy()
        }
    }

    TestCase {
        name: "AgentHookSettingsSection"
        when: windowShown

        function makeSection(values) {
            root.requests = []
            root.fixture = AIUsageFixtures.make(Object.assign({
                agentHookToken: root.token,
                agentHookEndpoint: root.endpoint,
                agentHookSocket: root.socket,
                agentHookClaudeSnippet: "{\n  \"hooks\": {\n  }\n}",
                agentHookCodexSnippet: "notify = [\"sh\"]"
            }, values))
            root.fixture.called.connect(name => root.requests.push(root.requestNames[name] || name))
            const section = createTemporaryObject(sectionComponent, root,
                                                  { aiUsage: root.fixture.feature, drafts: draftsComponent.createObject(root),
                                                    width: 460 })
            verify(section)
            section.Window.window.update()
            waitForRendering(section)
            return section
        }

        function test_shownAnewWithoutOutcome() {
            makeSection({})
            compare(root.requests, ["forget"])
        }

        function test_statusLine_data() {
            return [
                { tag: "listening", error: undefined, text: "Listening on " + root.socket,
                  symbol: "dot.radiowaves.left.and.right", tone: "green" },
                { tag: "folder refused", error: "Socket /x/hooks.socket unavailable: its folder belongs to another user.",
                  text: "Socket /x/hooks.socket unavailable: its folder belongs to another user.",
                  symbol: "exclamationmark.triangle.fill", tone: "orange" },
            ]
        }
        function test_statusLine(data) {
            const section = makeSection({ agentHookServerError: data.error })
            compare(findChild(section, "hookStatusText").text, data.text)
            compare(findChild(section, "hookStatusSymbol").name, data.symbol)
            compare(findChild(section, "hookStatusText").color, Appearance.systemColor(data.tone, false))
            compare(findChild(section, "genericHint").text,
                    "Any other tool: POST {\"session\":\"id\",\"state\":\"running|waiting|done|end\",\"detail\":\"…\"} "
                    + "to http://localhost/hook/<name> through the Unix socket " + root.socket
                    + " with the same Bearer token.")
        }

        function test_retiredSnippetNotice() {
            const section = makeSection({})
            const notice = findChild(section, "retiredSnippetNotice")
            verify(!notice.visible)
            const told = "Your coding assistants' hook settings still post to the old address 127.0.0.1:47821."
            root.fixture.assign("agentHookRetiredSnippetNotice", told)
            verify(notice.visible)
            compare(findChild(section, "retiredSnippetNoticeText").text, told)
            mouseClick(findChild(section, "retiredSnippetNoticeDismiss"))
            compare(root.requests, ["forget", "dismiss notice"])
        }

        function test_tokenShownOnlyWhenRevealed() {
            const section = makeSection({})
            const field = findChild(section, "tokenField")
            const entry = findChild(field, "secretEntry")
            compare(entry.echoMode, TextInput.Password)
            verify(entry.displayText !== root.token)
            // Typing into the field changes nothing.
            entry.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(entry.text, root.token)
            mouseClick(findChild(field, "revealButton"))
            compare(entry.echoMode, TextInput.Normal)
            compare(entry.displayText, root.token)
            // A regenerated token shows at once.
            root.fixture.assign("agentHookToken", "ffeeddccbbaa99887766554433221100ffeeddccbbaa9988")
            compare(entry.displayText, "ffeeddccbbaa99887766554433221100ffeeddccbbaa9988")
        }

        function test_tokenCopiedOnlyOnPress() {
            clipboard.write("before")
            const section = makeSection({})
            const copy = findChild(findChild(section, "tokenField"), "copyButton")
            mouseClick(findChild(findChild(section, "tokenField"), "revealButton"))
            compare(clipboard.read(), "before")
            verify(copy.enabled)
            mouseClick(copy)
            compare(clipboard.read(), root.token)

            // Before the server's first start there is no token: nothing to copy.
            const empty = makeSection({ agentHookToken: "" })
            verify(!findChild(findChild(empty, "tokenField"), "copyButton").enabled)
        }

        function test_snippets() {
            const longLine = "curl " + "-H 'x' ".repeat(80) + "|| true"
            const section = makeSection({ agentHookCodexSnippet: longLine })
            const claude = findChild(section, "claudeSnippet")
            const codex = findChild(section, "codexSnippet")
            compare(findChild(claude, "snippetTitle").text, "Claude Code — merge into ~/.claude/settings.json")
            compare(findChild(codex, "snippetTitle").text, "Codex — add to ~/.codex/config.toml")
            compare(claude.textArea.text, "{\n  \"hooks\": {\n  }\n}")
            compare(claude.textArea.lineCount, 4)
            // Never wrapped: the long line stays one line, wider than its box, and scrolls.
            compare(codex.textArea.lineCount, 1)
            verify(codex.textArea.width > findChild(codex, "snippetBox").width)
            clipboard.write("before")
            mouseClick(findChild(codex, "copySnippetButton"))
            compare(clipboard.read(), longLine)
            mouseClick(findChild(claude, "copySnippetButton"))
            compare(clipboard.read(), "{\n  \"hooks\": {\n  }\n}")
        }

        function test_whatTheTokenProtects() {
            const section = makeSection({})
            const note = findChild(section, "tokenNote")
            verify(note.visible)
            verify(note.text.indexOf("a file only you can read") >= 0, note.text)
            verify(note.text.indexOf("no other user on this computer can receive") >= 0, note.text)
            const failure = findChild(section, "headerFileError")
            verify(!failure.visible)
            root.fixture.assign("agentHookHeaderFileError", "The hook token could not be written to /x: Permission denied")
            verify(failure.visible)
            compare(failure.text, "The hook token could not be written to /x: Permission denied")
            compare(failure.color, Appearance.systemColor("orange", false))
        }

        function test_actions() {
            // A port nothing listens on: the test event fails for want of an answer.
            const section = makeSection({ agentHookEndpoint: "http://127.0.0.1:1/hook" })
            const regenerate = findChild(section, "regenerateButton")
            compare(regenerate.tip, "Old hook commands stop working until you paste the new snippets")
            const status = findChild(section, "testStatus")
            verify(!status.visible)
            mouseClick(regenerate)
            // Never disabled: every press sends.
            mouseClick(findChild(section, "sendTestButton"))
            mouseClick(findChild(section, "sendTestButton"))
            compare(root.requests, ["forget", "regenerate", "send", "send"])
            verify(status.visible)
            tryCompare(status, "text", "Failed (no response)")
            // The page shown anew forgets the outcome.
            root.fixture.feature.forgetAgentHookTestStatus()
            verify(!status.visible)
        }

        function test_picture() {
            const fixture = AIUsageFixtures.make({
                agentHookToken: root.token,
                agentHookEndpoint: root.endpoint,
                agentHookSocket: root.socket,
                agentHookClaudeSnippet: "{\n  \"hooks\": {\n    \"Stop\": [{ \"hooks\": [{ \"type\": \"command\", \"command\": \"curl -s -m 2 -X POST\" }] }]\n  }\n}",
                agentHookCodexSnippet: "notify = [\"sh\", \"-c\", \"curl -s -m 2 -X POST -H @'/home/me/.config/com.corvane.native/agent-hooks/authorization'\", \"corvane\"]"
            })
            const sheet = createTemporaryObject(cellComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            verify(sheet.section !== null)
            fixture.assign("agentHookTestStatus", "Sent — check the notch")
            sheet.Window.window.update()
            waitForRendering(sheet)
            const image = grabImage(sheet)
            compare(image.width, 500)
            verify(image.height > 400, "the section fills the sheet")
            image.save("/tmp/corvane-editor-agentStatus.png")
            const colours = {}
            for (let y = 0; y < image.height; y += 4) {
                for (let x = 0; x < image.width; x += 4)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(!colours["#000000"], "no black holes in the light sheet")

            fixture.assign("agentHookServerError", "Port 47821 unavailable: The bound address is already in use")
            sheet.Window.window.update()
            waitForRendering(sheet)
            grabImage(sheet).save("/tmp/corvane-editor-agentStatus-error.png")
        }
    }
}
