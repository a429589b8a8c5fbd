import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The reminder card over a state made here and a clock the test moves: the presets while
// nothing is armed, the countdown that falls each second and stops at 0:00, the fire line,
// the red dot, cancel and snooze, and how it looks.
Item {
    id: root

    width: 300
    height: 300

    // 15:00 UTC on Tuesday 3 March 2026.
    readonly property real start: Date.UTC(2026, 2, 3, 15, 0)
    property var calls: []

    CardTime { id: testTime }

    Component {
        id: stateComponent
        ReminderCardState {
            onArmReminderRequested: minutes => root.calls.push("armReminder:" + minutes)
            onCancelReminderRequested: root.calls.push("cancelReminder")
        }
    }
    Component {
        id: cardComponent
        Rectangle {
            property alias card: card
            property alias reminderCard: card.reminderCard
            width: 214
            height: 95
            color: "black"
            ReminderCard {
                id: card
                anchors.fill: parent
                accent: Appearance.systemColor("red", true)
                time: testTime
            }
        }
    }

    TestCase {
        name: "ReminderCard"
        when: windowShown

        function makeCard(values) {
            testTime.current = new Date(root.start)
            const state = stateComponent.createObject(root, values)
            const cell = createTemporaryObject(cardComponent, root, { reminderCard: state })
            root.calls = []
            verify(cell)
            waitForRendering(cell)
            return cell.card
        }

        function test_notArmed_data() {
            return [
                { tag: "no title", title: "", shown: "Alarm" },
                { tag: "a title, dimmed", title: "Tea", shown: "Tea" },
            ]
        }
        function test_notArmed(data) {
            const card = makeCard({ reminderTitle: data.title })
            compare(findChild(card, "reminderTitle").text, data.shown)
            fuzzyCompare(findChild(card, "reminderTitle").color.a, 0.55, 0.01)
            verify(!findChild(card, "reminderDot").visible)
            verify(findChild(card, "reminderHint").visible)
            compare(findChild(card, "reminderHint").text, "Full picker in dashboard")
            verify(!findChild(card, "reminderTick").running)
            for (const label of ["+5m", "+15m", "+30m", "+1h"])
                mouseClick(findChild(card, "reminderPreset" + label))
            compare(root.calls, ["armReminder:5", "armReminder:15", "armReminder:30", "armReminder:60"])
        }

        function test_armedCountsDown() {
            const card = makeCard({ reminderTitle: "Stretch", reminderDate: new Date(root.start + 3600 * 1000) })
            verify(findChild(card, "reminderDot").visible)
            compare(findChild(card, "reminderTitle").text, "Stretch")
            compare(findChild(card, "reminderCountdown").text, "60:00")
            verify(findChild(card, "reminderTick").running)
            testTime.advance(1)
            compare(findChild(card, "reminderCountdown").text, "59:59")
            compare(findChild(card, "reminderFireLine").text.replace("\u202f", " "), "in 59 min. · Today, 4:00 PM")
            // Past the fire date, before the model clears it: 0:00 and the past form.
            testTime.advance(3600)
            compare(findChild(card, "reminderCountdown").text, "0:00")
            verify(findChild(card, "reminderFireLine").text.indexOf("ago") >= 0)

            mouseClick(findChild(card, "reminderSnooze"))
            mouseClick(findChild(card, "reminderCancel"))
            compare(root.calls, ["armReminder:5", "cancelReminder"])
            // The model cancels: the presets are back at once, with the same title.
            card.reminderCard.reminderDate = undefined
            verify(!findChild(card, "reminderDot").visible)
            verify(findChild(card, "reminderPresets").visible)
            verify(!findChild(card, "reminderTick").running)
        }

        function test_screenshots_data() {
            return [
                { tag: "armed", values: { reminderTitle: "Stretch", reminderDate: new Date(Date.UTC(2026, 2, 3, 15, 25)) } },
                { tag: "idle", values: { reminderTitle: "" } },
            ]
        }
        function test_screenshots(data) {
            const card = makeCard(data.values)
            const image = grabImage(card.parent)
            compare(image.width, 214)
            compare(image.height, 95)
            let red = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.8 && c.g < 0.4 && c.b < 0.4)
                        ++red
                }
            }
            verify(red > 20, "accent pixels: " + red)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/reminder-" + data.tag + ".png")
        }
    }
}
