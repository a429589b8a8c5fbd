pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The league table: the shared football header, then one compact row per team with the
// columns the width allows, tinted by the team's table zone and split by lines between zones,
// and a footer naming the source and the data's age. Without a table, the shared status.
Item {
    id: card

    required property FootballFeature football
    property color accent: "green"

    readonly property list<leagueRow> rows: football.state.leagueTable
    readonly property bool showsGoalDifference: LeagueTableLogic.showsGoalDifference(width)
    readonly property bool showsRecord: LeagueTableLogic.showsRecord(width)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.35)
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property font cellFont: Qt.font({ family: "monospace", pixelSize: 8, weight: Font.DemiBold })

    FootballCardModel {
        id: facts
        state: card.football.state
    }

    FootballHeader {
        id: header
        anchors.top: parent.top
        width: parent.width
        football: card.football
        accent: card.accent
        symbol: "list.number"
        suffix: "TABLE"
    }

    FootballStatus {
        objectName: "tableStatus"
        visible: card.rows.length === 0
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        football: card.football
        accent: card.accent
    }

    // The column titles, for the columns the width allows.
    Row {
        id: columnHeader
        objectName: "columnHeader"
        visible: card.rows.length > 0
        anchors.top: header.bottom
        anchors.topMargin: 4
        x: 3
        width: parent.width - 6
        height: implicitHeight + 1
        spacing: 5
        Accessible.ignored: true

        TableColumnTitle { width: 13; text: "#" }
        Item {
            width: Math.max(0, parent.width - 13 - 2 * columnHeader.spacing - trailingTitles.width)
            height: 1
        }
        Row {
            id: trailingTitles
            spacing: 5
            TableColumnTitle { objectName: "recordTitle"; visible: card.showsRecord; width: 40; text: "W-D-L" }
            TableColumnTitle { text: "P" }
            TableColumnTitle { objectName: "gdTitle"; visible: card.showsGoalDifference; width: 26; text: "GD" }
            TableColumnTitle { width: 18; text: "PTS" }
        }
    }

    ListView {
        id: table
        objectName: "leagueTable"
        visible: card.rows.length > 0
        anchors.top: columnHeader.bottom
        anchors.bottom: footer.top
        anchors.bottomMargin: 4
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: card.rows

        delegate: Column {
            id: entry
            required property leagueRow modelData
            required property int index
            readonly property color zone: LeagueTableLogic.zoneColor(modelData)
            readonly property bool zoned: zone.valid
            width: table.width

            Item {
                objectName: "zoneSeparator"
                visible: entry.index > 0 && LeagueTableLogic.separatorBetween(card.rows[entry.index - 1], entry.modelData)
                width: parent.width
                height: 5
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.14)
                }
            }
            Rectangle {
                objectName: "tableRow"
                width: parent.width
                height: cells.implicitHeight + 3
                radius: 5
                color: entry.zoned ? Qt.rgba(entry.zone.r, entry.zone.g, entry.zone.b, 0.12) : "transparent"

                Row {
                    id: cells
                    x: 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 6
                    spacing: 5

                    Text {
                        objectName: "position"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        horizontalAlignment: Text.AlignRight
                        text: String(entry.modelData.position)
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 8
                        font.weight: entry.zoned ? Font.Bold : Font.Normal
                        color: entry.zoned ? entry.zone : card.secondary
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.modelData.hasLogo
                        width: 14
                        height: 14
                        source: FootballCardLogic.imageSource(entry.modelData.logo)
                        asynchronous: true
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 28
                        sourceSize.height: 28
                    }
                    Text {
                        id: abbr
                        objectName: "abbr"
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.abbr
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.bold: true
                        color: "white"
                        maximumLineCount: 1
                    }
                    Item {
                        width: Math.max(0, cells.width - abbr.x - abbr.width - cells.spacing - trailingCells.width - cells.spacing)
                        height: 1
                    }
                    Row {
                        id: trailingCells
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Text {
                            objectName: "record"
                            visible: card.showsRecord
                            width: 40
                            horizontalAlignment: Text.AlignRight
                            text: LeagueTableLogic.recordText(entry.modelData)
                            textFormat: Text.PlainText
                            font: card.cellFont
                            color: card.secondary
                        }
                        Text {
                            objectName: "played"
                            text: String(entry.modelData.played)
                            textFormat: Text.PlainText
                            font: card.cellFont
                            color: card.secondary
                        }
                        Text {
                            objectName: "goalDifference"
                            visible: card.showsGoalDifference
                            width: 26
                            horizontalAlignment: Text.AlignRight
                            text: LeagueTableLogic.goalDifferenceText(entry.modelData.goalDifference)
                            textFormat: Text.PlainText
                            font: card.cellFont
                            color: card.secondary
                        }
                        Text {
                            objectName: "points"
                            width: 18
                            horizontalAlignment: Text.AlignRight
                            text: String(entry.modelData.points)
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            font.pixelSize: 8
                            font.weight: Font.Black
                            color: "white"
                        }
                    }
                }
                HoverHandler { id: rowHover }
                ToolTip.visible: rowHover.hovered
                ToolTip.text: LeagueTableLogic.toolTip(entry.modelData)
                ToolTip.delay: 600
                Accessible.role: Accessible.StaticText
                Accessible.name: LeagueTableLogic.accessibleLabel(entry.modelData)
            }
        }
    }

    Text {
        id: footer
        objectName: "tableFooter"
        visible: card.rows.length > 0
        anchors.bottom: parent.bottom
        width: parent.width
        text: visible ? LeagueTableLogic.footerText(facts.updatedAt) : ""
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 7
        color: card.tertiary
        elide: Text.ElideRight
    }
}
