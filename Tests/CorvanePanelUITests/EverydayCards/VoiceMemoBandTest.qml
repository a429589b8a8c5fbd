import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The voice memo band over voice memo features made here, whose recorder lists and records
// nothing: idle and recording chips, the status line or the meter, the three newest memos, the
// playing mark, and each row's actions.
Item {
    id: root

    width: 600
    height: 240

    property var calls: []
    /// The fixture of the band made last.
    property VoiceMemoFeatureFixture fixture: null

    Component { id: bandComponent; RecorderBand {} }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property VoiceMemoFeatureFixture fixture
            color: "black"
            RecorderBand { anchors.fill: parent; voiceMemo: frame.fixture.feature }
        }
    }

    EverydayCheck {
        name: "VoiceMemoBand"

        function makeBand(fields) {
            const fixture = VoiceMemoFixtures.make(fields || {})
            fixture.called.connect(text => root.calls.push(text))
            const band = createTemporaryObject(bandComponent, root, { voiceMemo: fixture.feature, width: 560, height: 176 })
            verify(band)
            root.fixture = fixture
            band.Window.window.update()
            waitForRendering(band)
            return band
        }
        function rows(band) { return findChildren(band, "memoRow").filter(row => row.visible) }

        function test_refreshOnceShown() {
            root.calls = []
            makeBand()
            tryCompare(root, "calls", ["refreshAudioRecordings"])
        }

        function test_idleWithoutMemos() {
            const band = makeBand({ audioRecorderStatus: "No memos yet — hit record." })
            root.calls = []
            compare(findChild(band, "memoStatus").text, "No memos yet — hit record.")
            verify(findChild(band, "memoStatus").visible)
            verify(!findChild(band, "memoMeter").visible)
            compare(findChild(band, "memoRecord").text, "Record")
            compare(findChild(band, "memoRecord").Accessible.name, "Start recording")
            verify(findChild(band, "memoRefresh").enabled)
            compare(rows(band).length, 0)
            mouseClick(findChild(band, "memoRecord"))
            mouseClick(findChild(band, "memoRefresh"))
            compare(root.calls, ["toggleAudioRecording", "refreshAudioRecordings"])
            // Without a microphone the start fails, and the band says so.
            tryCompare(findChild(band, "memoStatus"), "text", "Couldn't start recording.")
        }

        function test_recordingShowsTheMeter() {
            const band = makeBand({ isRecordingAudio: true, audioRecordings: everyday.recordings([["Memo a", 5]]) })
            root.calls = []
            verify(findChild(band, "memoMeter").visible)
            verify(!findChild(band, "memoStatus").visible)
            compare(findChild(band, "memoRecord").text, "Stop")
            compare(findChild(band, "memoRecord").Accessible.name, "Stop recording")
            verify(!findChild(band, "memoRefresh").enabled)
            // The existing rows stay under the meter.
            compare(rows(band).length, 1)
        }

        function test_threeNewestAndTheirRows() {
            const band = makeBand({ audioRecordings: everyday.recordings([["d", 75.4], ["c", 0.3], ["b", 3600], ["a", 1]]) })
            const list = rows(band)
            compare(list.length, 3)
            compare(list.map(row => findChild(row, "memoName").text), ["d", "c", "b"])
            compare(list.map(row => findChild(row, "memoDuration").text), ["1:15", "0:00", "60:00"])
            // Deleting one brings the fourth in.
            root.fixture.assign("audioRecordings", everyday.recordings([["c", 0.3], ["b", 3600], ["a", 1]]))
            compare(rows(band).map(row => findChild(row, "memoName").text), ["c", "b", "a"])
        }

        function test_playingMarkAndRowActions() {
            const memos = everyday.recordings([["b", 2], ["a", 1]])
            const band = makeBand({ audioRecordings: memos })
            root.calls = []
            let list = rows(band)
            compare(findChild(list[0], "memoPlaySymbol").name, "play.fill")
            root.fixture.assign("playingAudioURL", Qt.url("file:///memos/a.m4a"))
            compare(findChild(list[0], "memoPlaySymbol").name, "play.fill")
            compare(findChild(list[1], "memoPlaySymbol").name, "pause.fill")
            compare(findChild(list[1], "memoPlay").Accessible.name, "Pause memo")
            root.fixture.assign("playingAudioURL", undefined)
            compare(findChild(list[1], "memoPlaySymbol").name, "play.fill")
            compare(findChild(list[0], "memoTrash").Accessible.name, "Move b to Trash")
            mouseClick(findChild(list[0], "memoPlay"))
            mouseClick(findChild(list[0], "memoReveal"))
            // The memo's file is not there, so it cannot play.
            compare(findChild(band, "memoStatus").text, "Couldn't play that memo.")
            mouseClick(findChild(list[0], "memoTrash"))
            compare(root.calls, ["toggleAudioPlayback", "revealAudioRecording", "reveal /memos/b.m4a",
                                 "deleteAudioRecording"])
            // The row's own memo leaves the list.
            compare(rows(band).map(row => findChild(row, "memoName").text), ["a"])
        }

        function test_screenshots_data() {
            return [
                { tag: "idle", file: "memo-idle", fields: { audioRecorderStatus: "Record a voice memo — files stay on your computer." } },
                { tag: "memos", file: "memo-list", fields: { audioRecorderStatus: "Saved to Corvane Recordings.", memos: [["Memo 2026-12-15 10-04-12", 75], ["Memo 2026-12-14 18-30-00", 12], ["Interview", 3600]] } },
                { tag: "recording", file: "memo-recording", fields: { isRecordingAudio: true, memos: [["Memo 2026-12-15 10-04-12", 75]] } },
            ]
        }
        function test_screenshots(data) {
            const fields = { isRecordingAudio: !!data.fields.isRecordingAudio }
            if (data.fields.memos)
                fields.audioRecordings = everyday.recordings(data.fields.memos)
            if (data.fields.audioRecorderStatus)
                fields.audioRecorderStatus = data.fields.audioRecorderStatus
            const frame = createTemporaryObject(frameComponent, root,
                                                { fixture: VoiceMemoFixtures.make(fields), width: 560, height: 176 })
            checkScreenshot(frame, data.file)
        }
    }
}
