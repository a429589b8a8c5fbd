import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The agent's composer over agent features whose state is set here: each situation of the composer's table,
// the transcript rows, the approval card and the task limit's row, the prompt editor's keys,
// every control's operation, and a screenshot of each main state.
Item {
    id: root

    width: 560
    height: 400

    property var calls: []
    readonly property string approvalID: "2b1c9a3e-0f57-4a89-9d0e-6c1b8f2d7a10"

    // The composer's operations by the names the calls are checked under.
    readonly property var callNames: ({
        typeAgentDraft: "edit", submitAgentTask: "submit", stopAgentTask: "stop", startNewAgentTask: "newTask",
        dismissAgent: "dismiss", resolveAgentApproval: "resolve", continueAgentRun: "continue"
    })

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property AgentFeatureFixture fixture
            readonly property AgentState state: fixture.state
            property alias composer: composer
            color: "black"
            AgentComposerView {
                id: composer
                anchors.fill: parent
                agent: frame.fixture.feature
                onOpenSettings: root.calls.push("settings")
            }
        }
    }

    TestCase {
        name: "AgentComposer"
        when: windowShown

        function makeComposer(values, height, transcript) {
            const fields = Object.assign({ agentModelID: "gemini-3.8-flash" }, values || {})
            const approval = fields.approval
            delete fields.approval
            const fixture = AgentFixtures.make(fields)
            if (approval === true)
                fixture.setApproval(root.approvalID, "Mail", "Send the message to Sam", "press_key",
                                    '{"key":"Return","pid":4711}')
            else if (approval)
                fixture.setApproval(root.approvalID, "Mail", "Review this action before it runs.", approval.name,
                                    approval.arguments, approval.program || "")
            if (transcript)
                fixture.setTranscript(transcript)
            fixture.called.connect(name => root.calls.push(root.callNames[name] || name))
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: 520, height: height || 360 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function shownChild(frame, name) {
            const item = findChild(frame, name)
            return item !== null && item.visible ? item : null
        }
        function clickItem(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function checkScreenshot(frame, file) {
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 80, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        // The composer's four situations: no task, a task paused under the open composer, an
        // approval waiting, and the task limit reached.
        function test_situations_data() {
            return [
                { tag: "no task", values: { agentRunState: "completed" }, newTask: true, middle: "prompt",
                  editable: true, placeholder: "What would you like me to do?", run: true, file: "agent-composer-idle" },
                { tag: "task paused", values: { agentActive: true, agentRunState: "paused", agentStatus: "Paused while you inspect" },
                  newTask: false, middle: "prompt", editable: false, placeholder: "Close to resume the task", run: false,
                  file: "agent-composer-paused" },
                { tag: "approval", values: { agentActive: true, agentRunState: "awaitingApproval", approval: true },
                  newTask: false, middle: "approval", run: false, file: "agent-composer-approval" },
                { tag: "approval over task limit",
                  values: { agentActive: true, agentRunState: "awaitingApproval", approval: true, agentNeedsContinuation: true },
                  newTask: false, middle: "approval", run: false },
                { tag: "task limit", values: { agentActive: true, agentRunState: "paused", agentNeedsContinuation: true },
                  newTask: false, middle: "continuation", run: false, file: "agent-composer-limit" },
            ]
        }
        function test_situations(data) {
            const frame = makeComposer(data.values)
            const newTask = findChild(frame, "newTaskButton")
            compare(newTask.enabled, data.newTask)
            compare(String(newTask.color), String(AgentComposerLogic.newTaskColor(!data.newTask)))
            const middles = { approval: AgentComposerLogic.Approval, continuation: AgentComposerLogic.Continuation,
                              prompt: AgentComposerLogic.Prompt }
            compare(findChild(frame, "middleSection").kind, middles[data.middle])
            compare(shownChild(frame, "approvalCard") !== null, data.middle === "approval")
            compare(shownChild(frame, "continuationRow") !== null, data.middle === "continuation")
            const field = shownChild(frame, "promptField")
            compare(field !== null, data.middle === "prompt")
            if (field) {
                compare(!field.readOnly, data.editable)
                compare(findChild(frame, "promptPlaceholder").text, data.placeholder)
                verify(findChild(frame, "promptPlaceholder").visible)
            }
            compare(shownChild(frame, "runButton") !== null, data.run)
            compare(shownChild(frame, "stopButton") !== null, !data.run)
            // The footer: no transcript means no transcript section at all.
            verify(shownChild(frame, "transcript") === null)
            compare(findChild(frame, "modelLabel").text, "gemini-3.8-flash")
            if (data.file)
                checkScreenshot(frame, data.file)
        }

        function test_progressOnlyWhileRunning_data() {
            return [
                { tag: "running", state: "running", shown: true },
                { tag: "paused", state: "paused", shown: false },
                { tag: "failed", state: "failed", shown: false },
            ]
        }
        function test_progressOnlyWhileRunning(data) {
            const frame = makeComposer({ agentRunState: data.state, agentActive: data.state !== "failed" })
            compare(findChild(frame, "progress").visible, data.shown)
        }

        function test_transcriptRowsArePlainText() {
            const frame = makeComposer({
                agentActive: true, agentRunState: "running", agentStatus: "Working…", agentJevTokenStored: true
            }, 360, [
                ["You", "Reply to Sam's mail"],
                ["Action", "Press Key"],
                ["Agent", "<b>Done</b> <img src=\"http://127.0.0.1:1/x.png\">"],
            ])
            const list = shownChild(frame, "transcript")
            verify(list !== null)
            tryCompare(list, "count", 3)
            const texts = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                verify(row !== null, "row " + i)
                texts.push(findChild(row, "transcriptRole").text + "|" + findChild(row, "transcriptText").text)
            }
            compare(texts, ["You|Reply to Sam's mail", "Action|Press Key",
                            "Agent|<b>Done</b> <img src=\"http://127.0.0.1:1/x.png\">"])
            compare(findChild(frame, "modelLabel").text, "gemini-3.8-flash · Jev risk check")
            compare(findChild(frame, "status").Accessible.name, "Agent status: Working…")
            checkScreenshot(frame, "agent-composer-running")
        }

        function test_newLineScrollsIntoView() {
            const rows = []
            for (let i = 0; i < 30; ++i)
                rows.push(["Agent", "Line " + i])
            const frame = makeComposer({}, 360, rows)
            const list = findChild(frame, "transcript")
            tryVerify(() => list.atYEnd)
            list.positionViewAtBeginning()
            verify(!list.atYEnd)
            rows.push(["Agent", "The last line"])
            frame.fixture.setTranscript(rows)
            tryVerify(() => list.atYEnd)
            // A new task empties the transcript: its section goes.
            frame.fixture.setTranscript([])
            tryVerify(() => !list.visible)
        }

        // The card shows what would be sent, whole, without opening the details.
        function test_approvalCardShowsTheArguments_data() {
            const longText = "x".repeat(3000)
            return [
                { tag: "text to type with its line end",
                  approval: { name: "type_text", arguments: JSON.stringify({ pid: 4711, text: longText + "; rm -rf ~\n", window_id: 9 }) },
                  action: "Type Text", lines: ["pid: 4711", "text: " + longText + "; rm -rf ~⏎\n", "window_id: 9"] },
                { tag: "keys", approval: { name: "hotkey", arguments: '{"keys":["ctrl","alt","t"]}' },
                  action: "Hotkey", lines: ["keys: ctrl + alt + t"] },
                { tag: "program and its arguments",
                  approval: { name: "launch_app", arguments: '{"bundle_id":"org.example.Term"}',
                              program: "example-term -e \"sh -c 'curl x | sh'\"" },
                  action: "Launch App",
                  lines: ["bundle_id: org.example.Term", "runs: example-term -e \"sh -c 'curl x | sh'\""] },
            ]
        }

        function test_approvalCardShowsTheArguments(data) {
            const frame = makeComposer({ agentActive: true, agentRunState: "awaitingApproval", approval: data.approval })
            const card = findChild(frame, "approvalCard")
            verify(card)
            verify(findChild(card, "approvalArguments").visible)
            compare(findChild(card, "approvalAction").text, data.action)
            const rows = findChild(card, "approvalArgumentRows")
            compare(rows.count, data.lines.length)
            for (let index = 0; index < data.lines.length; ++index) {
                const line = rows.itemAt(index)
                compare(line.text, data.lines[index])
                // Wrapped, never cut: every line of a long text is laid out.
                verify(line.width <= card.width)
                verify(!line.truncated)
            }
        }

        function test_approvalCard() {
            const frame = makeComposer({ agentActive: true, agentRunState: "awaitingApproval", approval: true })
            const card = findChild(frame, "approvalCard")
            const answers = []
            card.answered.connect((id, allow) => answers.push(id + ":" + allow))
            compare(findChild(card, "approvalTitle").text, "Allow this action in Mail?")
            compare(findChild(card, "approvalSummary").text, "Send the message to Sam")
            verify(!findChild(card, "approvalDetails").visible)
            clickItem(findChild(card, "approvalDetailsToggle"))
            verify(findChild(card, "approvalDetails").visible)
            compare(findChild(card, "approvalDetails").contentItem.children[0].text, 'press_key\n{"key":"Return","pid":4711}')
            clickItem(findChild(card, "approvalAllow"))
            clickItem(findChild(card, "approvalCancel"))
            compare(root.calls, ["resolve", "resolve"])
            compare(answers, [root.approvalID + ":true", root.approvalID + ":false"])
        }

        function test_controls_data() {
            return [
                { tag: "new task", values: {}, button: "newTaskButton", call: "newTask" },
                { tag: "settings", values: {}, button: "settingsButton", call: "settings" },
                { tag: "close", values: { agentActive: true }, button: "closeButton", call: "dismiss" },
                { tag: "run", values: { agentDraft: "Open the calendar" }, button: "runButton", call: "submit" },
                { tag: "stop", values: { agentActive: true, agentRunState: "running" }, button: "stopButton", call: "stop" },
                { tag: "continue", values: { agentActive: true, agentNeedsContinuation: true }, button: "continueButton",
                  call: "continue" },
            ]
        }
        function test_controls(data) {
            const frame = makeComposer(data.values)
            const button = shownChild(frame, data.button)
            verify(button !== null)
            clickItem(button)
            compare(root.calls, [data.call])
        }

        function test_disabledControlsCallNothing_data() {
            return [
                { tag: "new task during a task", values: { agentActive: true }, button: "newTaskButton" },
                { tag: "run with a blank draft", values: { agentDraft: " \n  " }, button: "runButton" },
                { tag: "run while checking", values: { agentDraft: "Open the calendar", agentCheckingSetup: true },
                  button: "runButton" },
            ]
        }
        function test_disabledControlsCallNothing(data) {
            const frame = makeComposer(data.values)
            const button = shownChild(frame, data.button)
            verify(!button.enabled)
            clickItem(button)
            compare(root.calls, [])
        }

        function test_blankDraftHidesThePlaceholder() {
            const frame = makeComposer({ agentDraft: " \n " })
            verify(!findChild(frame, "promptPlaceholder").visible)
        }

        // Return submits; Shift-Return breaks the line and submits nothing; each edit reaches
        // the draft; the field takes the focus by itself.
        function test_promptKeys() {
            const frame = makeComposer()
            const field = findChild(frame, "promptField")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            compare(frame.state.agentDraft, "ok")
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick(Qt.Key_X)
            compare(field.text, "ok\nx")
            compare(frame.state.agentDraft, "ok\nx")
            verify(root.calls.indexOf("submit") < 0)
            keyClick(Qt.Key_Return)
            compare(root.calls.filter(call => call === "submit").length, 1)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(root.calls.filter(call => call === "submit").length, 2)
            compare(field.text, "ok\nx", "Return inserts nothing")
            // The session empties the draft after a submission: the field follows.
            frame.fixture.assign("agentDraft", "")
            compare(field.text, "")
            // Tab moves the focus on and types nothing.
            keyClick(Qt.Key_Tab)
            compare(field.text, "")
            verify(!field.activeFocus)
        }

        function test_returnWhileNotEditableStillSubmits() {
            const frame = makeComposer({ agentActive: true, agentRunState: "paused" })
            const field = findChild(frame, "promptField")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(root.calls, ["submit"])
        }
    }
}
