import QtQuick
import Corvane.SharedUI

// The dimmed page of an account that is not selected, from its summary of the last refresh.
Item {
    id: summary

    objectName: "cachedTeamSummary"

    property string appName
    property string primary
    property string secondary
    // Already formatted; empty for no rating.
    property string rating

    StoreColors {
        id: colors
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 4

        Text {
            objectName: "cachedAppName"
            width: parent.width
            text: summary.appName
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: colors.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            objectName: "cachedPrimary"
            width: parent.width
            visible: summary.primary.length > 0
            text: summary.primary
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: colors.tertiary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(secondaryText.implicitHeight, ratingRow.implicitHeight)

        Text {
            id: secondaryText
            objectName: "cachedSecondary"
            anchors.left: parent.left
            anchors.right: ratingRow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: summary.secondary.length > 0
            text: summary.secondary
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: colors.tertiary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        StarRating {
            id: ratingRow
            objectName: "cachedRating"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            rating: summary.rating
            tint: Qt.alpha(Appearance.systemColor("yellow", true), 0.6)
        }
    }
}
