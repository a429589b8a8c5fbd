import QtQuick
import QtQuick.Controls
import Corvane.PanelUI
import Corvane.Features

// What a football card shows while it has nothing to show: the feature's error with a retry,
// else a loading line naming the league.
Item {
    id: status

    required property FootballFeature football
    property color accent: "green"

    readonly property bool hasError: facts.hasError

    FootballCardModel {
        id: facts
        state: status.football.state
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 5

        Text {
            objectName: "footballError"
            visible: status.hasError
            width: parent.width
            text: facts.errorText
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.55)
            wrapMode: Text.Wrap
        }
        ChipButton {
            objectName: "tryAgain"
            visible: status.hasError
            tint: status.accent
            symbol: "arrow.clockwise"
            text: qsTr("Try again")
            onClicked: status.football.refreshFootball()
        }
        Row {
            objectName: "footballLoading"
            visible: !status.hasError
            spacing: 5
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                padding: 0
                running: parent.visible && status.visible
            }
            Text {
                objectName: "loadingText"
                anchors.verticalCenter: parent.verticalCenter
                text: FootballCardLogic.loadingText(status.football.state.footballLeague)
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }
    }
}
