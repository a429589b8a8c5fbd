pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The motion preview of the appearance sub-page: a small black stage that plays the chosen
// expand animation between a collapsed pill and an expanded card, with the notch's own content
// transitions and resize timing. Under reduced motion or power saving it switches at once and
// says why. It animates only when `isExpanded` changes.
ColumnLayout {
    id: preview

    // The raw NotchAnimationStyle.
    required property string style
    // Owned by the creator, which follows `isExpandedChanged`.
    property bool isExpanded: false
    property bool reduceMotion: Motion.reduce
    property bool lowPower: powerSaver.lowPower
    readonly property bool reduced: StudioFigures.motionReduced(reduceMotion, lowPower)
    readonly property size stageSize: StudioFigures.stageSize(isExpanded)
    property bool dark: Appearance.dashboardDark
    readonly property alias stage: stage

    spacing: 10

    PowerSaverWatch {
        id: powerSaver
    }

    RowLayout {
        spacing: 8
        Layout.topMargin: 4
        Layout.fillWidth: true

        Symbol {
            name: "sparkles.rectangle.stack"
            size: DashboardFonts.subheadline.pixelSize
            color: DashboardSurfaceStyle.textColor(preview.dark, 0)
        }
        Text {
            text: qsTr("Preview")
            textFormat: Text.PlainText
            font.family: DashboardFonts.subheadline.family
            font.pixelSize: DashboardFonts.subheadline.pixelSize
            font.weight: Font.DemiBold
            color: DashboardSurfaceStyle.textColor(preview.dark, 0)
        }
        Item { Layout.fillWidth: true }
        DashboardButton {
            objectName: "expandButton"
            text: preview.isExpanded ? qsTr("Collapse") : qsTr("Expand")
            symbol: preview.isExpanded ? "chevron.up" : "chevron.down"
            dark: preview.dark
            onClicked: preview.isExpanded = !preview.isExpanded
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(96, stage.height)

        Rectangle {
            id: stage

            objectName: "stage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: preview.stageSize.width
            height: preview.stageSize.height
            radius: 14
            color: "black"
            clip: true

            Behavior on width {
                enabled: !preview.reduced
                NumberAnimation { duration: NotchMotion.chassisDuration; easing.type: Easing.OutCubic }
            }
            Behavior on height {
                enabled: !preview.reduced
                NumberAnimation { duration: NotchMotion.chassisDuration; easing.type: Easing.OutCubic }
            }

            // Moving: the notch's transitions; still: the two faces swap at once.
            ContextLoader {
                anchors.fill: parent
                sourceComponent: preview.reduced ? stillFaces : movingFaces
            }
        }
    }

    Text {
        objectName: "caption"
        text: StudioFigures.previewCaption(preview.reduced)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(preview.dark, 1)
        Layout.fillWidth: true
    }

    Component {
        id: movingFaces

        Item {
            NotchContentMotion {
                anchors.fill: parent
                style: preview.style
                expanded: true
                shown: preview.isExpanded
                AnimationPreviewCard {
                    anchors.fill: parent
                    styleTitle: StudioFigures.styleTitle(preview.style)
                }
            }
            NotchContentMotion {
                anchors.fill: parent
                style: preview.style
                expanded: false
                shown: !preview.isExpanded
                AnimationPreviewGlyph { anchors.fill: parent }
            }
        }
    }

    Component {
        id: stillFaces

        Item {
            AnimationPreviewCard {
                anchors.fill: parent
                visible: preview.isExpanded
                styleTitle: StudioFigures.styleTitle(preview.style)
            }
            AnimationPreviewGlyph {
                anchors.fill: parent
                visible: !preview.isExpanded
            }
        }
    }
}
