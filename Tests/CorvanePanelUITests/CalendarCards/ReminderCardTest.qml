import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The reminder card over a reminder feature on test parts and a clock the test moves: the
// presets while nothing is armed, the countdown that falls each second and stops at 0:00, the
// fire line, the red dot, cancel and snooze, and how it looks.
Item {
    id: root

    width: 300
    height: 300

    // 15:00 UTC on Tuesday 3 March 2026.
    readonly property real start: Date.UTC(2026, 2, 3, 15, 0)
    property var calls: []
    property ReminderFeatureFixture fixture: null

    CardTime { id: testTime }

    Component {
        id: cardComponent
        Rectangle {
            property alias card: card
            property alias reminder: card.reminder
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

        // The card on a fresh feature whose state holds `values`.
        function makeCard(values) {
            testTime.current = new Date(root.start)
            root.fixture = ReminderFixtures.make()
            for (const key in values)
                root.fixture.assign(key, values[key])
            root.fixture.called.connect(text => root.calls.push(text))
            const cell = createTemporaryObject(cardComponent, root, { reminder: root.fixture.feature })
            root.calls = []
            verify(cell)
            cell.Window.window.update()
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
        }

        // Each preset arms the feature that many minutes from the feature's now.
        function test_presetArms_data() {
            return [
                { tag: "+5m", minutes: 5 },
                { tag: "+15m", minutes: 15 },
                { tag: "+30m", minutes: 30 },
                { tag: "+1h", minutes: 60 },
            ]
        }
        function test_presetArms(data) {
            const card = makeCard({ reminderTitle: "Tea" })
            const now = root.fixture.feature.now().getTime()
            mouseClick(findChild(card, "reminderPreset" + data.tag))
            compare(root.calls, ["armReminder", "scheduleReminderNotification", "scheduleReminderTask"])
            compare(root.fixture.state.reminderDate.getTime(), now + data.minutes * 60000)
            verify(findChild(card, "reminderDot").visible)
            verify(!findChild(card, "reminderPresets").visible)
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

            // Snooze arms five minutes from the feature's now; cancel disarms.
            const now = root.fixture.feature.now().getTime()
            mouseClick(findChild(card, "reminderSnooze"))
            compare(root.fixture.state.reminderDate.getTime(), now + 5 * 60000)
            mouseClick(findChild(card, "reminderCancel"))
            compare(root.calls, ["armReminder", "scheduleReminderNotification", "scheduleReminderTask", "cancelReminder"])
            // Cancelled: the presets are back at once, with the same title.
            compare(root.fixture.state.hasReminderDate, false)
            compare(findChild(card, "reminderTitle").text, "Stretch")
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
            let dot = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.8 && c.g < 0.4 && c.b < 0.4) {
                        ++red
                        // The header's red dot, at its trailing end.
                        if (x > image.width - 10 && y < 10)
                            ++dot
                    }
                }
            }
            verify(red > 20, "accent pixels: " + red)
            compare(dot > 0, data.tag === "armed", "dot pixels: " + dot)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/reminder-" + data.tag + ".png")
        }
    }
}
