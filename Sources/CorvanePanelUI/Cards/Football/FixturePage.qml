pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// One match on the fixtures card: both sides with crest, name and tag, the score or "VS" in
// between, and the state line with the live minute, "FT" or the kick-off, and the venue. When
// the shown match's score changes, each side's goals count to the new number on the state
// spring; another match, reduce motion or a hidden page take the new numbers at once.
Item {
    id: page

    required property fixture match
    property color accent: "orange"
    property bool use24Hour: false

    readonly property bool live: FixturesLogic.isLive(match)
    // The match the goals count for, and true while a new one's goals are set without motion.
    property string countedID: ""
    property bool placing: false

    function followScore(): void {
        const id = FixturesLogic.id(page.match)
        page.placing = id !== page.countedID
        page.countedID = id
        homeGoals.target = FixturesLogic.homeGoals(page.match)
        awayGoals.target = FixturesLogic.awayGoals(page.match)
        page.placing = false
    }
    onMatchChanged: followScore()
    Component.onCompleted: followScore()

    DeckFollower {
        id: homeGoals
        objectName: "homeGoalsMotion"
        animation: DeckMotion.state
        instant: Motion.reduce || page.placing
        active: page.visible
    }
    DeckFollower {
        id: awayGoals
        objectName: "awayGoalsMotion"
        animation: DeckMotion.state
        instant: Motion.reduce || page.placing
        active: page.visible
    }

    component Side: Column {
        id: side
        property url logo
        property string name
        property string fallback
        property string tag
        property bool leading: true
        spacing: 1

        Item {
            anchors.left: side.leading ? parent.left : undefined
            anchors.right: side.leading ? undefined : parent.right
            width: 36
            height: 36
            Rectangle {
                objectName: "abbrTile"
                anchors.fill: parent
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.08)
                visible: crest.status !== Image.Ready
                Text {
                    objectName: "abbrText"
                    anchors.centerIn: parent
                    text: side.fallback
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    color: "white"
                }
            }
            Image {
                id: crest
                anchors.fill: parent
                source: FootballCardLogic.imageSource(side.logo)
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 72
                sourceSize.height: 72
                visible: status === Image.Ready
            }
        }
        Text {
            objectName: "sideName"
            width: parent.width
            horizontalAlignment: side.leading ? Text.AlignLeft : Text.AlignRight
            text: side.name
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            color: "white"
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            width: parent.width
            horizontalAlignment: side.leading ? Text.AlignLeft : Text.AlignRight
            text: side.tag
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 7
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }

    Column {
        width: parent.width
        spacing: 2

        Row {
            id: sides
            width: parent.width
            spacing: 2

            Side {
                objectName: "homeSide"
                width: (parent.width - centre.width - 2 * sides.spacing) / 2
                logo: page.match.homeLogo
                name: page.match.homeName
                fallback: page.match.home
                tag: qsTr("HOME")
                leading: true
            }
            Item {
                id: centre
                width: Math.max(30, centreText.implicitWidth)
                height: centreText.implicitHeight + 6
                Text {
                    id: centreText
                    objectName: "centreText"
                    y: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: FixturesLogic.showsScore(page.match)
                          ? FixturesLogic.scoreText(Math.round(homeGoals.value), Math.round(awayGoals.value))
                          : FixturesLogic.centreText(page.match)
                    textFormat: Text.PlainText
                    font.pixelSize: FixturesLogic.showsScore(page.match) ? 15 : 13
                    font.weight: Font.Black
                    color: page.live ? page.accent : "white"
                }
            }
            Side {
                objectName: "awaySide"
                width: (parent.width - centre.width - 2 * sides.spacing) / 2
                logo: page.match.awayLogo
                name: page.match.awayName
                fallback: page.match.away
                tag: qsTr("AWAY")
                leading: false
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Text {
                objectName: "stateText"
                text: FixturesLogic.stateText(page.match, page.use24Hour)
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 8
                font.weight: page.live || page.match.finished ? Font.Bold : Font.Medium
                color: page.live ? "#ff453a" : Qt.rgba(1, 1, 1, 0.55)
                maximumLineCount: 1
            }
            Text {
                objectName: "venueText"
                visible: text.length > 0
                width: Math.min(implicitWidth, page.width * 0.6)
                text: FixturesLogic.venueText(page.match)
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 8
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.35)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: match.homeName + " " + FixturesLogic.centreText(match) + " " + match.awayName + " "
                     + FixturesLogic.stateText(match, use24Hour) + " " + FixturesLogic.venueText(match)
}
