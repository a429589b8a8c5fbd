pragma ComponentBehavior: Bound

import QtQuick
import Corvane.PanelUI

// The surah banner over a surah's opening page: the Arabic title between two ornament rules,
// and under it the name, revelation and length in small capitals.
Column {
    id: banner

    required property mushafTheme theme
    required property string title
    property list<string> subtitle
    /// The subtitle's parts as one line, for the spoken name.
    property string subtitleText
    property real textSize: 20
    property string fontFamily

    spacing: 4
    bottomPadding: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + subtitleText

    Item {
        id: titleRow
        width: banner.width
        height: titleText.implicitHeight

        readonly property real ruleWidth: Math.max(0, Math.min(180, (width - titleText.implicitWidth - 24) / 2))

        MushafOrnamentRule {
            anchors.right: titleText.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: titleRow.ruleWidth
            theme: banner.theme
        }
        Text {
            id: titleText
            objectName: "mushafBannerTitle"
            anchors.centerIn: parent
            text: banner.title
            textFormat: Text.PlainText
            font.family: banner.fontFamily
            font.pixelSize: banner.textSize * 1.2
            color: banner.theme.bannerTitle
            LayoutMirroring.enabled: true
        }
        MushafOrnamentRule {
            anchors.left: titleText.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: titleRow.ruleWidth
            theme: banner.theme
            // Mirrored about its own middle: the diamond next to the title.
            transform: Scale { origin.x: titleRow.ruleWidth / 2; xScale: -1 }
        }
    }
    Row {
        objectName: "mushafBannerSubtitle"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Repeater {
            model: banner.subtitle
            Text {
                required property string modelData
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                font.letterSpacing: 1.6
                color: banner.theme.bannerSubtitle
            }
        }
    }
}
