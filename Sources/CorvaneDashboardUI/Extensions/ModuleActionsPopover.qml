import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// An installed module's actions: a round ellipsis button that opens, beside it on its trailing
// side, editing its settings, moving it up or down and removing it. A row closes the popover
// before it acts; moves at the ends and removing the only module are disabled.
Item {
    id: actions

    required property ModuleCatalogueFeature catalogue
    /// A Module.ID.
    required property int module
    /// "Actions for" the module's title: the button's tooltip and accessible name.
    property string tip
    property bool upDisabled: false
    property bool downDisabled: false
    property bool removeDisabled: false
    property bool dark: Appearance.dashboardDark
    readonly property alias popup: popup
    readonly property alias trigger: trigger

    signal edit()

    implicitWidth: 30
    implicitHeight: 30

    AbstractButton {
        id: trigger

        objectName: "actionsButton"
        anchors.fill: parent
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: actions.tip
        ToolTip.visible: hovered && !popup.visible
        ToolTip.text: actions.tip
        ToolTip.delay: 600
        onClicked: popup.open()

        contentItem: Symbol {
            name: "ellipsis.circle"
            size: 16
            color: DashboardSurfaceStyle.textColor(actions.dark, trigger.hovered ? 0 : 1)
        }
        background: Item { }
    }

    Popup {
        id: popup

        objectName: "actionsPopover"
        x: trigger.width + 6
        y: Math.round((trigger.height - height) / 2)
        width: 176
        padding: 8
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 10
            color: DashboardSurfaceStyle.fillColor(actions.dark)
            border.width: 1
            border.color: DashboardSurfaceStyle.separatorColor(actions.dark)
        }
        contentItem: ColumnLayout {
            spacing: 3

            ModuleActionRow {
                objectName: "editAction"
                text: qsTr("Edit settings")
                symbol: "slider.horizontal.3"
                dark: actions.dark
                Layout.fillWidth: true
                onClicked: {
                    popup.close()
                    actions.edit()
                }
            }
            ModuleActionRow {
                objectName: "moveUpAction"
                text: qsTr("Move up")
                symbol: "chevron.up"
                enabled: !actions.upDisabled
                dark: actions.dark
                Layout.fillWidth: true
                onClicked: {
                    popup.close()
                    actions.catalogue.moveModule(actions.module, -1)
                }
            }
            ModuleActionRow {
                objectName: "moveDownAction"
                text: qsTr("Move down")
                symbol: "chevron.down"
                enabled: !actions.downDisabled
                dark: actions.dark
                Layout.fillWidth: true
                onClicked: {
                    popup.close()
                    actions.catalogue.moveModule(actions.module, 1)
                }
            }
            Rectangle {
                implicitHeight: 1
                color: DashboardSurfaceStyle.separatorColor(actions.dark)
                Layout.fillWidth: true
                Layout.topMargin: 3
                Layout.bottomMargin: 3
            }
            ModuleActionRow {
                objectName: "removeAction"
                text: qsTr("Remove extension")
                symbol: "trash"
                destructive: true
                enabled: !actions.removeDisabled
                dark: actions.dark
                Layout.fillWidth: true
                onClicked: {
                    popup.close()
                    actions.catalogue.uninstallModule(actions.module)
                }
            }
        }
    }
}
