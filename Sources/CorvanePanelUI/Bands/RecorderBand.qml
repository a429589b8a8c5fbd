pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The voice memo band: record or stop, the live meter while recording (else the recorder's
// sentence), and the three newest memos with play or pause, show in the file manager and move
// to the trash. Everything it shows is the voice memo feature's; each control is one of its
// operations.
Item {
    id: band
    objectName: "RecorderBand"

    required property VoiceMemoFeature voiceMemo
    property color accent: PanelViewDefaults.bandAccent("RecorderBand")
    /// The recorder's live meter; the feature's own unless a host hands another.
    property AudioMeterState meter: voiceMemo.meter

    readonly property bool recording: voiceMemo.state.isRecordingAudio
    readonly property list<audioRecording> shown: viewModel.shown
    readonly property voiceMemoRecordChip recordChip: VoiceMemoBandLogic.recordChip(recording)

    VoiceMemoBandModel {
        id: viewModel
        state: band.voiceMemo.state
    }

    implicitWidth: 560
    implicitHeight: 176

    // The list is read again from the folder each time the band shows, once the panel settled.
    SettledAppear {
        onSettled: band.voiceMemo.refreshAudioRecordings()
    }

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.1)
        to: Qt.rgba(1, 1, 1, 0.03)
    }

    Column {
        id: memoColumn
        x: 14
        y: 8
        width: parent.width - 28
        spacing: 7

        ToolBandHeader {
            width: parent.width
            symbol: "mic.fill"
            title: qsTr("VOICE MEMO")
            accent: band.accent

            ChipButton {
                objectName: "memoRecord"
                tint: band.accent
                text: band.recordChip.title
                symbol: band.recordChip.symbol
                accessibleName: band.recordChip.accessibleName
                onClicked: band.voiceMemo.toggleAudioRecording()
            }
            ChipButton {
                objectName: "memoRefresh"
                tint: band.accent
                text: qsTr("Refresh")
                symbol: "arrow.clockwise"
                enabled: !band.recording
                onClicked: band.voiceMemo.refreshAudioRecordings()
            }
        }

        AudioMeterView {
            objectName: "memoMeter"
            visible: band.recording
            width: parent.width
            level: band.meter ? band.meter.level : 0
            elapsed: band.meter ? band.meter.elapsed : 0
            accent: band.accent
        }
        Text {
            objectName: "memoStatus"
            visible: !band.recording
            width: parent.width
            text: band.voiceMemo.state.audioRecorderStatus
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: Qt.rgba(1, 1, 1, 0.55)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        ListView {
            id: list
            objectName: "memoList"
            width: parent.width
            height: contentHeight
            interactive: false
            spacing: 2
            model: band.shown
            delegate: Rectangle {
                id: row
                objectName: "memoRow"
                required property audioRecording modelData
                readonly property bool playing: VoiceMemoBandLogic.isPlaying(viewModel.playingURL, modelData.url)

                width: list.width
                height: 20
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.035)

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12 - trailingButtons.width
                    spacing: 6

                    PressScaleStyle {
                        objectName: "memoPlay"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        pressed: playArea.pressed && playArea.containsMouse
                        Accessible.role: Accessible.Button
                        Accessible.name: VoiceMemoBandLogic.playName(row.playing)
                        Accessible.onPressAction: band.voiceMemo.toggleAudioPlayback(row.modelData)
                        Rectangle {
                            anchors.fill: parent
                            radius: 9
                            color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.16)
                        }
                        Symbol {
                            objectName: "memoPlaySymbol"
                            anchors.centerIn: parent
                            name: row.playing ? "pause.fill" : "play.fill"
                            size: 8
                            color: band.accent
                        }
                        MouseArea {
                            id: playArea
                            anchors.fill: parent
                            onClicked: band.voiceMemo.toggleAudioPlayback(row.modelData)
                        }
                    }
                    Text {
                        objectName: "memoName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 18 - 6 - duration.width - 4 - 6
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: "white"
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Row {
                    id: trailingButtons
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Text {
                        id: duration
                        objectName: "memoDuration"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.durationText
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.family: "monospace"
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                    MemoRowButton {
                        objectName: "memoReveal"
                        symbol: "folder"
                        toolTip: qsTr("Show in file manager")
                        accessibleName: VoiceMemoBandLogic.revealName(row.modelData.name)
                        onClicked: band.voiceMemo.revealAudioRecording(row.modelData)
                    }
                    MemoRowButton {
                        objectName: "memoTrash"
                        symbol: "trash"
                        toolTip: qsTr("Move memo to Trash")
                        accessibleName: VoiceMemoBandLogic.trashName(row.modelData.name)
                        onClicked: band.voiceMemo.deleteAudioRecording(row.modelData)
                    }
                }
            }
            add: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: DeckMotion.state.duration }
            }
            remove: Transition {
                NumberAnimation { property: "opacity"; to: 0; duration: DeckMotion.state.duration }
            }
            displaced: Transition {
                NumberAnimation { property: "y"; duration: Motion.reduce ? 0 : DeckMotion.state.duration; easing.type: Easing.OutCubic }
            }
        }
    }

    component MemoRowButton: PressScaleStyle {
        id: button
        property string symbol
        property string toolTip
        property string accessibleName
        signal clicked()
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        pressed: area.pressed && area.containsMouse
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: clicked()
        ToolTip.visible: area.containsMouse
        ToolTip.text: toolTip
        ToolTip.delay: 600
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }
}
