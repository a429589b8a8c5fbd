import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The two pills of the collapsed notch over agent and assistant-monitor features set here: the agent's symbols, colours and
// actions by run state, the coding assistant's by session state, the controls kept either side
// of the hardware notch, and a screenshot of each. Runs also under reduced motion, where the
// agent's symbol still pulses during a run and the assistant's does not.
Item {
    id: root

    width: 420
    height: 60

    property var calls: []

    // The pill's operations by the names the calls are checked under.
    readonly property var callNames: ({ openAgent: "open", stopAgentTask: "stop" })

    Component {
        id: agentFrame
        Rectangle {
            id: frame
            required property AgentFeatureFixture fixture
            color: "black"
            AgentCompactStatus { anchors.fill: parent; agent: frame.fixture.feature; notchWidth: 180 }
        }
    }
    Component {
        id: hookFrame
        Rectangle {
            id: frame
            required property AIUsageFeatureFixture fixture
            color: "black"
            AgentHookCompactStatus {
                anchors.fill: parent
                aiUsage: frame.fixture.feature
                notchWidth: 180
                onDismiss: root.calls.push("dismiss")
            }
        }
    }

    TestCase {
        name: "AgentPills"
        when: windowShown

        function makePill(component, values) {
            const fixture = AIUsageFixtures.make(values)
            const frame = createTemporaryObject(component, root, { fixture: fixture, width: 400, height: 32 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function makeAgentPill(values) {
            const fixture = AgentFixtures.make(values)
            fixture.called.connect(name => root.calls.push(root.callNames[name] || name))
            const frame = createTemporaryObject(agentFrame, root, { fixture: fixture, width: 400, height: 32 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function checkScreenshot(frame, file) {
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 15, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + (Motion.reduce ? "-reduced" : "") + ".png")
        }
        // Both controls sit outside the notch's 180 points in the middle of the 400-point pill.
        function checkAroundNotch(frame, leading, trailing) {
            const left = leading.mapToItem(frame, leading.width, 0).x
            const right = trailing.mapToItem(frame, 0, 0).x
            verify(left <= 110, "leading ends at " + left)
            verify(right >= 290, "trailing starts at " + right)
        }

        function test_agentPill_data() {
            return [
                { tag: "running", state: "running", active: true, leading: "sparkles", trailing: "stop.fill",
                  colour: "running", call: "stop", file: "agent-pill-running" },
                { tag: "completed", state: "completed", active: false, leading: "bubble.left.fill", trailing: "checkmark",
                  colour: "completed", call: "open", file: "agent-pill-completed" },
                { tag: "cancelled", state: "cancelled", active: false, leading: "bubble.left.fill",
                  trailing: "exclamationmark", colour: "cancelled", call: "open" },
                { tag: "failed", state: "failed", active: false, leading: "bubble.left.fill", trailing: "exclamationmark",
                  colour: "failed", call: "open", file: "agent-pill-failed" },
            ]
        }
        function test_agentPill(data) {
            const frame = makeAgentPill({ agentRunState: data.state, agentActive: data.active,
                                          agentStatus: "Status <b>here</b>" })
            const leading = findChild(frame, "agentLeading")
            const trailing = findChild(frame, "agentTrailing")
            compare(leading.symbol, data.leading)
            compare(trailing.symbol, data.trailing)
            tryCompare(findChild(leading, "glyph"), "color", AgentPillLogic.agentColor(data.colour))
            compare(leading.pulsing, data.active, "the agent's symbol pulses during a run, reduced motion or not")
            compare(leading.Accessible.name, "Open agent: Status <b>here</b>")
            compare(trailing.Accessible.name, data.active ? "Stop computer agent" : "Status <b>here</b>")
            checkAroundNotch(frame, leading, trailing)
            mouseClick(trailing)
            mouseClick(leading)
            compare(root.calls, [data.call, "open"])
            if (data.file)
                checkScreenshot(frame, data.file)
        }

        // The outcome's mark explains itself: with the pointer on the pill its status is written
        // between the two controls, as plain text, and goes when the pointer leaves.
        function test_hoverTellsTheStatus() {
            const status = "Add a Gemini API key in Extensions → Computer Agent."
            const frame = makeAgentPill({ agentRunState: "failed", agentActive: false, agentStatus: status })
            const text = findChild(frame, "agentStatusText")
            verify(!text.visible)
            mouseMove(findChild(frame, "agentTrailing"), 4, 4)
            tryVerify(() => text.visible, 5000, "the status shows on hover")
            compare(text.text, status)
            compare(text.textFormat, Text.PlainText)
            const leading = findChild(frame, "agentLeading")
            const trailing = findChild(frame, "agentTrailing")
            const left = text.mapToItem(frame, 0, 0).x
            verify(left >= leading.mapToItem(frame, leading.width, 0).x, "right of the agent")
            verify(left + text.width <= trailing.mapToItem(frame, 0, 0).x, "left of the mark")
            if (screenshotDirectory !== "")
                grabImage(frame).save(screenshotDirectory + "/agent-pill-failed-hovered.png")
            mouseMove(root, root.width - 2, root.height - 2)
            tryVerify(() => !text.visible, 5000, "and goes when the pointer leaves")
        }

        function test_hookPill_data() {
            return [
                { tag: "running", state: "running", symbol: "ellipsis", file: "hook-pill-running" },
                { tag: "waiting", state: "waiting", symbol: "hand.raised.fill", file: "hook-pill-waiting" },
                { tag: "done", state: "done", symbol: "checkmark" },
            ]
        }
        function test_hookPill(data) {
            const frame = makePill(hookFrame, {
                agentHookCurrent: agentFixtures.hookSession("claude", data.state, "corvane", "<i>Bash</i>")
            })
            const trailing = findChild(frame, "hookTrailing")
            compare(trailing.symbol, data.symbol)
            compare(findChild(frame, "hookTitle").text, "Claude")
            const colours = { running: Qt.rgba(1, 1, 1, 1), waiting: Appearance.systemColor("orange", true),
                              done: Appearance.systemColor("green", true) }
            compare(findChild(frame, "hookTitle").color, colours[data.state])
            compare(trailing.Accessible.name, "Dismiss Claude · corvane · <i>Bash</i>")
            checkAroundNotch(frame, findChild(frame, "hookLeading"), trailing)
            // Motion reduced, nothing pulses: the symbol rests at full strength.
            const terminal = findChild(frame, "hookTerminal")
            if (Motion.reduce || data.state !== "running")
                compare(terminal.opacity, 1)
            else
                tryVerify(() => terminal.opacity < 1)
            mouseClick(trailing)
            compare(root.calls, ["dismiss"])
            if (data.file)
                checkScreenshot(frame, data.file)
        }
    }
}
