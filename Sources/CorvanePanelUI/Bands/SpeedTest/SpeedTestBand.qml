pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The internet speed test: Run or Stop, the gauge following the download and then the upload,
// three read-out rows and the run's sentence. The speed-test feature runs the test.
Item {
    id: band
    objectName: "SpeedTestBand"

    required property SpeedTestFeature speedTest
    property color accent: PanelViewDefaults.bandAccent("SpeedTestBand")
    readonly property bool running: viewModel.running
    readonly property bool uploading: viewModel.uploading

    implicitWidth: 560
    implicitHeight: 150

    SpeedTestBandModel {
        id: viewModel
        state: band.speedTest.state
    }

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.1)
        to: Qt.rgba(1, 1, 1, 0.03)
    }

    Column {
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 7

        ToolBandHeader {
            width: parent.width
            symbol: "speedometer"
            title: qsTr("SPEED TEST")
            accent: band.accent

            Text {
                objectName: "speedServer"
                anchors.verticalCenter: parent.verticalCenter
                visible: band.speedTest.state.speedTestServer.length > 0
                text: band.speedTest.state.speedTestServer
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.Medium
                font.family: "monospace"
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            ChipButton {
                objectName: "speedRun"
                tint: band.accent
                text: band.running ? qsTr("Stop") : qsTr("Run")
                symbol: band.running ? "stop.fill" : "bolt.fill"
                toolTip: band.running ? qsTr("Stop the speed test") : qsTr("Run a speed test")
                onClicked: band.running ? band.speedTest.stopSpeedTest() : band.speedTest.runSpeedTest()
            }
        }

        Row {
            width: parent.width
            spacing: 14

            SpeedTestMeter {
                objectName: "speedMeter"
                width: 70
                height: 70
                value: band.uploading ? band.speedTest.state.speedTestUploadMbps : band.speedTest.state.speedTestDownloadMbps
                label: band.uploading ? "UP" : "DOWN"
                active: band.running
                accent: band.accent
                pulse: band.running
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 84
                spacing: 6

                SpeedTestMetric {
                    objectName: "speedDownload"
                    width: parent.width
                    label: "DOWNLOAD"
                    symbol: "arrow.down"
                    value: band.speedTest.state.speedTestDownloadMbps
                    active: viewModel.downloading
                    accent: band.accent
                }
                SpeedTestMetric {
                    objectName: "speedUpload"
                    width: parent.width
                    label: "UPLOAD"
                    symbol: "arrow.up"
                    value: band.speedTest.state.speedTestUploadMbps
                    active: band.uploading
                    accent: band.accent
                }
                Item {
                    width: parent.width
                    height: 14
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "dot.radiowaves.left.and.right"
                            size: 7.5
                            color: pingText.color
                        }
                        Text {
                            id: pingText
                            objectName: "speedPing"
                            text: ToolBandsLogic.pingText(band.speedTest.state.speedTestPingMs)
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.DemiBold
                            font.family: "monospace"
                            color: band.running ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.9)
                                                : Qt.rgba(1, 1, 1, 0.6)
                        }
                    }
                    Text {
                        objectName: "speedPhase"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: viewModel.phaseLabel
                        textFormat: Text.PlainText
                        font: pingText.font
                        color: pingText.color
                    }
                }
            }
        }

        Text {
            objectName: "speedStatus"
            width: parent.width
            text: band.speedTest.state.speedTestStatus
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.6)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
