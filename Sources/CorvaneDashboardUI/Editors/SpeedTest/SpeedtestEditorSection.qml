import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The speed test band's section: the last test's figures once it has ended, and a new test.
ColumnLayout {
    id: section

    required property SpeedTestFeature speedTest
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool running: ToolBandEditorTexts.speedTestRunning(speedTest.state.speedTestPhase)
    readonly property bool finished: ToolBandEditorTexts.speedTestFinished(speedTest.state.speedTestPhase)

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Measures download, upload, and ping against M-Lab's open-source NDT7 servers. Traffic is short, low-volume, and public.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "download"
        visible: section.finished
        label: qsTr("Download")
        value: ToolBandEditorTexts.megabits(section.speedTest.state.speedTestDownloadMbps)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "upload"
        visible: section.finished
        label: qsTr("Upload")
        value: ToolBandEditorTexts.megabits(section.speedTest.state.speedTestUploadMbps)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "ping"
        visible: section.finished
        label: qsTr("Ping")
        value: ToolBandEditorTexts.ping(section.speedTest.state.speedTestPingMs)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "runSpeedTest"
        text: section.running ? qsTr("Testing…") : qsTr("Run speed test")
        symbol: "bolt.fill"
        enabled: !section.running
        dark: section.dark
        onClicked: section.speedTest.runSpeedTest()
    }
}
