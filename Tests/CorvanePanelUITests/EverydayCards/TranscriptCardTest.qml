import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The live transcript card over transcript features on test services, their state set here: the
// fresh card, recording, stopped with text, failures with their pills, copy feedback, and the
// full view with its clear confirmation.
Item {
    id: root

    width: 500
    height: 500

    property var calls: []

    Component { id: cardComponent; TranscriptCard {} }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property TranscriptFeatureFixture fixture
            color: "black"
            TranscriptCard { anchors.fill: parent; anchors.margins: 9; transcript: frame.fixture.feature; accent: "#ff453a" }
        }
    }

    EverydayCheck {
        name: "TranscriptCard"

        function makeFixture(fields) {
            const fixture = TranscriptFixtures.make()
            fixture.assign("transcript", everyday.transcript(fields ?? {}))
            fixture.called.connect(name => root.calls.push(name))
            return fixture
        }

        function makeCard(fields) {
            const fixture = makeFixture(fields)
            const card = createTemporaryObject(cardComponent, root, { transcript: fixture.feature, width: 220, height: 200 })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            root.calls = []
            return card
        }

        function test_freshCard() {
            const card = makeCard()
            compare(findChild(card, "transcriptPlaceholder").text, "Press Start and speak. Text appears here as you talk.")
            compare(findChild(card, "transcriptMainTitle").text, "Start")
            verify(!findChild(card, "transcriptExpand").visible)
            verify(!findChild(card, "transcriptCopy").visible)
            verify(!findChild(card, "transcriptSave").visible)
            verify(!findChild(card, "transcriptTimer").visible)
            mouseClick(findChild(card, "transcriptMain"))
            compare(root.calls, ["toggleTranscription", "startTranscription"])
        }

        function test_recordingBeforeWords() {
            const card = makeCard({ recording: true, startedAgo: 65 })
            compare(findChild(card, "transcriptPlaceholder").text, "Listening… start speaking.")
            compare(findChild(card, "transcriptMainTitle").text, "Stop")
            verify(findChild(card, "transcriptTimer").visible)
            compare(findChild(card, "transcriptElapsed").text, "1:05")
        }

        function test_stoppedWithText() {
            const card = makeCard({ text: "hello there", partial: "gen" })
            compare(findChild(card, "transcriptText").text, "hello there gen")
            compare(findChild(card, "transcriptMainTitle").text, "Continue")
            verify(findChild(card, "transcriptExpand").visible)
            mouseClick(findChild(card, "transcriptSave"))
            compare(root.calls, ["saveTranscript"])
        }

        function test_copyFeedbackEndsWithTheFirst() {
            const card = makeCard({ text: "hello" })
            const copy = findChild(card, "transcriptCopy")
            compare(copy.label, "Copy transcript")
            mouseClick(copy)
            compare(copy.label, "Copied")
            compare(copy.symbol, "checkmark")
            compare(root.calls, ["copyTranscript"])
            tryCompare(copy, "label", "Copy transcript", 3000)
        }

        function test_errors_data() {
            return [
                { tag: "microphone denied", error: "micDenied", pill: "Open Settings", calls: ["openSpeechPrivacySettings", "privacy Privacy_Microphone"] },
                { tag: "not on this computer", error: "onDeviceUnavailable", pill: "Settings", calls: ["settings liveTranscript"] },
                { tag: "no input device", error: "audio", pill: "", calls: [] },
                // The fixture's one model is US English: the card names it.
                { tag: "no model for the language", error: "unavailable", pill: "Settings", calls: ["settings liveTranscript"],
                  hint: "Choose English (United States) in Settings." },
            ]
        }
        function test_errors(data) {
            const card = makeCard({ text: "kept words", error: data.error })
            verify(findChild(card, "transcriptError").visible)
            verify(!findChild(card, "transcriptScroll").visible)
            // What was recognised before can still be copied and saved.
            verify(findChild(card, "transcriptCopy").visible)
            verify(findChild(card, "transcriptErrorText").text.length > 0)
            const hint = findChild(card, "transcriptErrorHint")
            compare(hint.visible, data.hint !== undefined)
            if (data.hint !== undefined)
                compare(hint.text, data.hint)
            const pill = findChild(card, "transcriptPill")
            compare(pill.visible, data.pill !== "")
            if (data.pill === "")
                return
            compare(pill.title, data.pill)
            mouseClick(pill)
            compare(root.calls, data.calls)
        }

        function test_fullViewClearsAfterConfirming() {
            const card = makeCard({ text: "one two three" })
            mouseClick(findChild(card, "transcriptExpand"))
            const full = findChild(card, "transcriptFull")
            tryCompare(full, "opened", true)
            compare(findChild(full.contentItem, "transcriptWordCount").text, "3 words")
            mouseClick(findChild(full.contentItem, "transcriptFullClear"))
            const dialog = findChild(full, "transcriptClearDialog")
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.contentItem, "transcriptClearCancel"))
            tryCompare(dialog, "opened", false)
            compare(root.calls, [])
            mouseClick(findChild(full.contentItem, "transcriptFullClear"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.contentItem, "transcriptClearConfirm"))
            compare(root.calls, ["clearTranscript", "stopTranscription"])
            // The feature empties the text: the open view shows no words.
            compare(findChild(full.contentItem, "transcriptWordCount").text, "0 words")
            verify(full.opened)
        }

        function test_screenshots_data() {
            return [
                { tag: "fresh", file: "transcript-fresh", fields: {} },
                { tag: "recording", file: "transcript-recording", fields: { recording: true, startedAgo: 42, text: "so the plan for the week is", partial: "to ship the" } },
                { tag: "failed", file: "transcript-failed", fields: { error: "audio" } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root, { fixture: makeFixture(data.fields), width: 238, height: 160 })
            checkScreenshot(frame, data.file)
        }
    }
}
