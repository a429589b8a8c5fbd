import QtQuick
import QtTest
import Corvane.Models
import Corvane.DashboardUI
import Corvane.ShortcutsTesting

// The recorder offscreen: what each key press does while recording, focus and clicks, and
// its picture idle and recording.
Rectangle {
    id: root

    width: 320
    height: 120
    color: "#1c1c1e"

    Component {
        id: recorderComponent
        ShortcutRecorder {
            x: 20
            y: 20
            width: 150
            height: 26
            dark: true
            combo: ShortcutsFixtures.combo(49, 0x300)
        }
    }
    Component {
        id: elsewhereComponent
        Rectangle {
            x: 200
            y: 20
            width: 60
            height: 26
            activeFocusOnTab: true
        }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        name: "ShortcutRecorder"
        when: windowShown

        function makeRecorder() {
            const recorder = createTemporaryObject(recorderComponent, root)
            const captured = createTemporaryObject(spyComponent, root, {target: recorder, signalName: "captured"})
            const refused = createTemporaryObject(spyComponent, root, {target: recorder, signalName: "refused"})
            const cancelled = createTemporaryObject(spyComponent, root, {target: recorder, signalName: "cancelled"})
            return {recorder, captured, refused, cancelled}
        }

        function text(recorder) {
            return findChild(recorder, "recorderText").text
        }

        function test_presses_data() {
            return [
                {tag: "Esc alone cancels", key: Qt.Key_Escape, modifiers: Qt.NoModifier, outcome: "cancel"},
                {tag: "Ctrl+Esc is captured", key: Qt.Key_Escape, modifiers: Qt.ControlModifier, outcome: "capture",
                 code: 53, bits: 0x100, shown: "Ctrl+Esc"},
                {tag: "keypad Esc does not cancel", key: Qt.Key_Escape, modifiers: Qt.KeypadModifier, outcome: "beep"},
                {tag: "a letter alone beeps", key: Qt.Key_A, modifiers: Qt.NoModifier, outcome: "beep"},
                {tag: "Shift+letter beeps with a hint", key: Qt.Key_A, modifiers: Qt.ShiftModifier, outcome: "hint"},
                {tag: "F5 alone beeps", key: Qt.Key_F5, modifiers: Qt.NoModifier, outcome: "beep"},
                {tag: "Ctrl+F5 is captured", key: Qt.Key_F5, modifiers: Qt.ControlModifier, outcome: "capture",
                 code: 96, bits: 0x100, shown: "Ctrl+F5"},
                {tag: "Shift+F5 is captured", key: Qt.Key_F5, modifiers: Qt.ShiftModifier, outcome: "capture",
                 code: 96, bits: 0x200, shown: "Shift+F5"},
                {tag: "Ctrl+Shift+Space", key: Qt.Key_Space, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
                 outcome: "capture", code: 49, bits: 0x300, shown: "Ctrl+Shift+Space"},
                {tag: "Alt+Tab stays in the field", key: Qt.Key_Tab, modifiers: Qt.AltModifier, outcome: "capture",
                 code: 48, bits: 0x800, shown: "Alt+Tab"},
                {tag: "Ctrl alone is nothing yet", key: Qt.Key_Control, modifiers: Qt.ControlModifier, outcome: "none"},
            ]
        }

        function test_presses(data) {
            const made = makeRecorder()
            const recorder = made.recorder
            compare(text(recorder), "Ctrl+Shift+Space")
            mouseClick(recorder)
            verify(recorder.recording)
            compare(text(recorder), "Press keys\u2026")
            keyClick(data.key, data.modifiers)
            switch (data.outcome) {
            case "cancel":
                verify(!recorder.recording)
                compare(made.cancelled.count, 1)
                compare(made.captured.count, 0)
                break
            case "beep":
            case "hint":
                verify(recorder.recording)
                compare(made.refused.count, 1)
                compare(made.refused.signalArguments[0][0] !== "", data.outcome === "hint")
                compare(made.captured.count, 0)
                break
            case "none":
                verify(recorder.recording)
                compare(made.refused.count, 0)
                compare(made.captured.count, 0)
                break
            case "capture": {
                verify(!recorder.recording)
                compare(made.captured.count, 1)
                const combo = made.captured.signalArguments[0][0]
                verify(ShortcutsFixtures.same(combo, ShortcutsFixtures.combo(data.code, data.bits)))
                compare(combo.displayString, data.shown)
                // The field shows the owner's combination again, not the captured one.
                compare(text(recorder), "Ctrl+Shift+Space")
                break
            }
            }
        }

        function test_keysWithoutAClickDoNothing() {
            const made = makeRecorder()
            made.recorder.forceActiveFocus()
            keyClick(Qt.Key_K, Qt.ControlModifier)
            verify(!made.recorder.recording)
            compare(made.captured.count + made.refused.count, 0)
        }

        function test_movingTheFocusEndsRecording() {
            const made = makeRecorder()
            const elsewhere = createTemporaryObject(elsewhereComponent, root)
            mouseClick(made.recorder)
            verify(made.recorder.recording)
            elsewhere.forceActiveFocus()
            verify(!made.recorder.recording)
            keyClick(Qt.Key_K, Qt.ControlModifier)
            compare(made.captured.count, 0)
            // A click while recording keeps recording.
            mouseClick(made.recorder)
            mouseClick(made.recorder)
            verify(made.recorder.recording)
        }

        function near(colour, wanted) {
            return Math.abs(colour.r - wanted.r) < 0.1 && Math.abs(colour.g - wanted.g) < 0.1
                    && Math.abs(colour.b - wanted.b) < 0.1
        }

        // The window's picture, read inside the recorder's place on it.
        function test_pictures() {
            const made = makeRecorder()
            const recorder = made.recorder
            compare(recorder.width, 150)
            compare(recorder.height, 26)
            const idle = grabImage(root)
            compare(idle.width, root.width)
            idle.save("/tmp/corvane-shortcut-recorder-idle.png")
            // The text and the symbol draw light pixels on the dark field.
            let light = 0
            for (let x = 25; x < 165; x += 2)
                if (idle.pixel(x, 33).r > 0.5)
                    ++light
            verify(light > 3, "nothing drawn: " + light)
            verify(!Qt.colorEqual(idle.pixel(95, 20), root.color), "the border shows")
            mouseClick(recorder)
            verify(recorder.recording)
            compare(recorder.border.width, 2)
            // The accent border and tint while recording, once their change has played.
            tryVerify(() => near(grabImage(root).pixel(95, 21), recorder.accent))
            const recording = grabImage(root)
            recording.save("/tmp/corvane-shortcut-recorder-recording.png")
            verify(!Qt.colorEqual(recording.pixel(30, 26), idle.pixel(30, 26)))
        }
    }
}
