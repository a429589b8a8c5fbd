pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Everyone with access, by store: a search over names, addresses and readable roles, a filter
// (all, admins, pending) and, with both rosters loaded, a choice of store. Headers stay at the
// top while their section scrolls. Reads the rosters the model holds; loads nothing.
Rectangle {
    id: view
    objectName: "TeamRosterView"

    required property StoresFeature stores
    // "appStore", "googlePlay", or empty for both: the store the roster opens on.
    property string initialStore: ""
    readonly property TeamRosterModel logic: TeamRosterModel {
        state: view.stores.state
        store: view.initialStore
    }
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property bool searchFoundNobody: logic.emptyKind === TeamRosterModel.Search

    width: 340
    height: 400
    implicitWidth: 340
    implicitHeight: 400
    color: "#1c1c1e"
    radius: 10

    Component.onCompleted: search.forceActiveFocus()

    Column {
        id: controls
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        TextField {
            id: search
            objectName: "rosterSearch"
            width: parent.width
            placeholderText: qsTr("Search name, email or role")
            text: view.logic.query
            onTextEdited: view.logic.query = search.text
        }
        Row {
            spacing: 8

            Row {
                objectName: "rosterFilter"
                spacing: 0
                Accessible.name: qsTr("Show")
                Repeater {
                    model: view.logic.filterChoices
                    ChipButton {
                        required property teamRosterFilterChoice modelData
                        objectName: "rosterFilter_" + modelData.key
                        text: modelData.title
                        tint: "white"
                        isProminent: view.logic.filter === modelData.key
                        onClicked: view.logic.filter = modelData.key
                    }
                }
            }
            ComboBox {
                id: storePicker
                objectName: "rosterStorePicker"
                visible: view.logic.showsStorePicker
                height: 24
                Accessible.name: qsTr("Store")
                model: [qsTr("Both stores"), view.logic.storeLabel("appStore"), view.logic.storeLabel("googlePlay")]
                currentIndex: view.logic.storeIndex
                onActivated: index => view.logic.chooseStore(index)
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: controls.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }

    TeamRosterList {
        objectName: "rosterList"
        anchors.top: divider.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 12
        width: parent.width - 24
        visible: view.logic.emptyKind === TeamRosterModel.None
        logic: view.logic
        background: view.color
    }

    Column {
        objectName: "rosterEmpty"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: view.logic.emptyKind !== TeamRosterModel.None
        topPadding: Math.max(0, (height - implicitHeight) / 2)
        spacing: 6

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: view.searchFoundNobody ? "magnifyingglass" : "person.slash"
            size: 28
            color: view.secondary
        }
        Text {
            objectName: "rosterEmptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.searchFoundNobody ? qsTr("No Results for “%1”").arg(view.logic.query) : qsTr("No one here")
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, view.width - 24)
            elide: Text.ElideRight
            font.pixelSize: 13
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "rosterEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.searchFoundNobody ? qsTr("Check the spelling or try a new search.") : qsTr("Nobody matches this filter.")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: view.secondary
        }
    }
}
