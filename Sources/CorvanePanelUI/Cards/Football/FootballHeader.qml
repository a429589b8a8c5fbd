pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The top row of a football card: the league's logo (the card's symbol until one loads) and
// the league's short name with the card's word, which opens the league picker. Choosing a
// league switches both football cards.
Item {
    id: header

    required property FootballFeature football
    property color accent: "green"
    property string symbol
    property string suffix

    readonly property string league: football.state.footballLeague
    readonly property font rowFont: Qt.font({ family: "monospace", pixelSize: 7, weight: Font.Medium, letterSpacing: 0.8 })

    FootballCardModel {
        id: facts
        state: header.football.state
    }

    implicitHeight: 12
    height: implicitHeight

    Item {
        id: logo
        objectName: "leagueLogo"
        width: 12
        height: 12
        anchors.verticalCenter: parent.verticalCenter

        Symbol {
            objectName: "logoFallback"
            anchors.centerIn: parent
            visible: logoImage.status !== Image.Ready
            name: header.symbol
            size: 7
            color: header.accent
        }
        Image {
            id: logoImage
            anchors.fill: parent
            source: facts.logoSource
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 24
            sourceSize.height: 24
            visible: status === Image.Ready
        }
    }

    Item {
        id: menuLabel
        objectName: "leagueMenuButton"
        anchors.left: logo.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: labelRow.implicitWidth
        height: Math.max(12, labelRow.implicitHeight)

        Row {
            id: labelRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                objectName: "leagueLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: FootballCardLogic.headerText(header.league, header.suffix)
                textFormat: Text.PlainText
                font: header.rowFont
                color: header.accent
                maximumLineCount: 1
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                size: 7
                color: header.accent
            }
        }
        MouseArea {
            id: menuArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: leagueMenu.popup(menuLabel, 0, menuLabel.height)
        }
        ToolTip.visible: menuArea.containsMouse
        ToolTip.text: qsTr("Switch league")
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: FootballCardLogic.headerAccessibleName(header.league)
        Accessible.onPressAction: leagueMenu.popup(menuLabel, 0, menuLabel.height)
    }

    // The picker: every league by name, the current one checked.
    ChoiceMenu {
        id: leagueMenu
        objectName: "leagueMenu"
        title: qsTr("League")
        titles: FootballCardLogic.leagueNames
        checkable: true
        checkedIndex: FootballCardLogic.leagueIndex(header.league)
        onChosen: index => {
            const league = FootballCardLogic.leagues()[index]
            if (league !== header.league)
                header.football.chooseFootballLeague(league)
        }
    }
}
