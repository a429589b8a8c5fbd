import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.Features
import Corvane.PanelUI

// The details button of the delivery band and cards: it opens the GitLab details, or the GitHub
// or Jira activity, in a popover under it; a click outside closes it.
PressScaleStyle {
    id: button
    objectName: "deliveryDetails"

    required property DeliveryFeature delivery
    /// "gitlab" opens the GitLab details; "github", or any other text as Jira, the activity.
    property string provider: "gitlab"
    property string symbol: "flowchart"
    property string help
    property string accessibleName: help

    pressed: area.pressed && area.containsMouse

    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: 11
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: popover.open()
    }
    ToolTip.visible: area.containsMouse && !popover.visible
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: popover.open()

    Popup {
        id: popover
        objectName: "deliveryDetailsPopover"
        x: (button.width - width) / 2
        y: button.height + 4
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: null

        // Made while open only, so a closed popover holds no view (and ends its load).
        contentItem: Loader {}
        onAboutToShow: {
            const loader = popover.contentItem as Loader
            if (DeliveryBandLogic.hasGitLabDetails(button.provider))
                loader.setSource(Qt.resolvedUrl("GitLabDetailsView.qml"), { delivery: button.delivery })
            else
                loader.setSource(Qt.resolvedUrl("DeliveryDetailsView.qml"),
                                 { delivery: button.delivery, provider: button.provider })
        }
        onClosed: (popover.contentItem as Loader).source = ""
    }
}
