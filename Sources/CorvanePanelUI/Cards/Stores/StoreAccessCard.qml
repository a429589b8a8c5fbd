pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Who has access to the App Store Connect team and the Google Play developer account: people,
// admins and invitations per store. A line opens the store's roster below the card, or the
// module's settings when the roster did not load; the header invites a TestFlight tester once
// beta groups are known. The data comes from the model's store loop and the refresh button.
Item {
    id: card
    objectName: "StoreAccessCard"

    required property StoresFeature stores
    property color accent: "purple"
    readonly property StoreAccessCardModel logic: StoreAccessCardModel { stores: card.stores }
    // The store the roster opens on; kept after the roster closes.
    property string peopleStore: ""
    readonly property alias rosterPopover: rosterPopover
    readonly property alias addTesterPopover: addTesterPopover
    readonly property color orange: Appearance.systemColor("orange", true)

    function openRoster(store: string) {
        peopleStore = store
        rosterPopover.open()
    }

    implicitWidth: 200
    implicitHeight: 150

    Column {
        id: column
        anchors.fill: parent
        spacing: 8

        DeckCardHeader {
            id: header
            objectName: "accessHeader"
            width: parent.width
            symbol: "person.badge.key.fill"
            title: qsTr("ACCESS")
            tint: card.accent

            Row {
                spacing: 2

                AbstractButton {
                    id: addTesterButton
                    objectName: "addTesterButton"
                    visible: card.logic.showsAddTester
                    width: 20
                    height: 20
                    hoverEnabled: true
                    background: null
                    contentItem: Symbol {
                        name: "person.badge.plus"
                        size: 11
                        color: header.tint
                    }
                    ToolTip.visible: hovered && !addTesterPopover.visible
                    ToolTip.text: qsTr("Add a TestFlight tester")
                    ToolTip.delay: 600
                    Accessible.name: qsTr("Add tester")
                    onClicked: addTesterPopover.open()

                    Popup {
                        id: addTesterPopover
                        objectName: "addTesterPopover"
                        x: (addTesterButton.width - width) / 2
                        y: addTesterButton.height + 4
                        padding: 0
                        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                        background: null
                        // A new form each time it opens.
                        contentItem: Loader {}
                        onAboutToShow: (addTesterPopover.contentItem as Loader).setSource(
                                           Qt.resolvedUrl("StoreAccess/AddTesterView.qml"),
                                           { stores: card.stores })
                        onClosed: (addTesterPopover.contentItem as Loader).source = ""
                    }
                }
                DeckRefreshButton {
                    objectName: "accessRefresh"
                    visible: card.logic.connected
                    label: card.logic.refreshHelp
                    symbol: card.logic.stale ? "clock.badge.exclamationmark" : "arrow.clockwise"
                    size: 20
                    color: card.logic.stale ? card.orange : card.accent
                    isBusy: card.logic.busy
                    action: () => card.logic.refresh()
                }
            }
        }

        Item {
            id: body
            objectName: "accessBody"
            width: parent.width
            height: parent.height - header.height - column.spacing

            CardSetupPrompt {
                objectName: "accessSetup"
                anchors.fill: parent
                visible: card.logic.content === StoreAccessCardModel.Setup
                message: qsTr("Connect App Store or Google Play first.")
                button: qsTr("Set up")
                tint: card.accent
                onAction: card.logic.setUp()
            }
            CardLoadingRows {
                objectName: "accessLoading"
                anchors.fill: parent
                visible: card.logic.content === StoreAccessCardModel.Loading
                rows: 2
                label: qsTr("Loading team…")
            }
            Column {
                id: lines
                objectName: "accessLines"
                width: parent.width
                visible: card.logic.content === StoreAccessCardModel.Lines
                spacing: 2

                Repeater {
                    model: card.logic.lines
                    StoreAccessLine {
                        id: accessLine
                        required property storeAccessLineContent modelData
                        required property int index
                        objectName: "accessLine" + index
                        width: lines.width
                        line: modelData
                        orange: card.orange
                        onActivated: {
                            if (card.logic.activate(accessLine.modelData.store))
                                card.openRoster(accessLine.modelData.store)
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: rosterPopover
        objectName: "rosterPopover"
        x: (card.width - width) / 2
        y: card.height + 4
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: null
        // A new roster each time it opens.
        contentItem: Loader {}
        onAboutToShow: (rosterPopover.contentItem as Loader).setSource(
                           Qt.resolvedUrl("StoreAccess/TeamRosterView.qml"),
                           { stores: card.stores, initialStore: card.peopleStore })
        onClosed: (rosterPopover.contentItem as Loader).source = ""
    }
}
