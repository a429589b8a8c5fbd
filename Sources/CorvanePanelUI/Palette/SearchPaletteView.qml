pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Corvane.SharedUI
import Corvane.PanelUI

// The module search palette: a search field, the modules that match grouped under their
// headings, and a footer with the count of active modules and the key hints. Shown in place
// of the deck while the search is presented; every showing starts afresh. Switching a module
// goes to the model; the palette keeps no record of its own.
Rectangle {
    id: view

    // The modules switched on, and switching one off or on.
    required property NotchRootState rootState
    signal dismiss()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.3)
    readonly property color divider: Qt.rgba(1, 1, 1, 0.08)
    // For tests and the row views: the palette's state.
    readonly property alias controller: search
    readonly property alias searchField: field

    function toggle(module: int) {
        view.rootState.toggleModuleFromSearch(module)
    }

    color: "black"

    SearchPaletteController {
        id: search

        onToggleRequested: module => view.toggle(module)
        onDismissRequested: view.dismiss()
        onScrollToSelectionRequested: module => list.centre(module)
    }

    Item {
        id: header

        objectName: "searchHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(field.implicitHeight, 18) + 28

        Symbol {
            id: glass

            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 14
            font.weight: Font.Medium
            color: view.secondary
        }

        PaletteSearchField {
            id: field

            objectName: "paletteSearchField"
            anchors.left: glass.right
            anchors.leftMargin: 10
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: clear.visible ? 10 : 16
            anchors.verticalCenter: parent.verticalCenter
            query: search.query
            onQueryEdited: text => search.query = text
            onMoveUp: search.moveSelection(-1)
            onMoveDown: search.moveSelection(1)
            onEnter: search.enter()
            onEscapeRequested: search.goBackOrDismiss()
        }

        MouseArea {
            id: clear

            objectName: "clearSearch"
            visible: search.query !== ""
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear search")
            onClicked: search.query = ""

            PalettePressStyle {
                anchors.centerIn: parent
                pressed: clear.pressed

                Symbol {
                    name: "xmark.circle.fill"
                    size: 13
                    color: view.secondary
                }
            }
        }
    }

    Rectangle {
        id: headerDivider

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: view.divider
    }

    Item {
        id: content

        anchors.top: headerDivider.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right

        Column {
            id: emptyState

            objectName: "emptyState"
            visible: !search.hasResults
            anchors.centerIn: parent
            spacing: 6

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "sparkle.magnifyingglass"
                size: 22
                color: view.tertiary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No extensions found")
                color: view.secondary
                font.pixelSize: 13
            }
        }

        ListView {
            id: list

            objectName: "resultList"
            visible: search.hasResults
            anchors.fill: parent
            clip: true
            topMargin: 8
            bottomMargin: 8
            boundsBehavior: Flickable.StopAtBounds
            model: search.entries
            // Scrolling is the pointer's or the keyboard's; no bars.
            ScrollBar.vertical: null

            delegate: ContextLoader {
                id: entry
                required property searchPaletteEntry modelData
                width: list.width
                sourceComponent: modelData.isHeading ? headingComponent : rowComponent

                Component {
                    id: headingComponent
                    Item {
                        height: (entry.modelData.first ? 0 : 12) + 4 + heading.implicitHeight + 2

                        Text {
                            id: heading
                            anchors.left: parent.left
                            anchors.leftMargin: 20
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2
                            // Fixed English group names, upper-cased as they are.
                            text: entry.modelData.heading
                            textFormat: Text.PlainText
                            color: view.tertiary
                            font.pixelSize: 10
                            font.bold: true
                            font.letterSpacing: 0.6
                        }
                    }
                }
                Component {
                    id: rowComponent
                    ExtensionRow {
                        module: entry.modelData.module
                        isEnabled: search.isSwitchedOn(view.rootState.enabledModules,
                                                       entry.modelData.module.id)
                        isSelected: search.selectedModule === entry.modelData.module.id
                        tileAnimation: search.tileAnimation
                        onSelectRequested: search.select(entry.modelData.module.id)
                        onToggleRequested: view.toggle(entry.modelData.module.id)
                    }
                }
            }

            // Brings a row to the vertical centre: at once under reduce motion, else easing out
            // over 0.15 s.
            function centre(module: int) {
                const index = search.entryIndex(module)
                if (index < 0)
                    return
                scroll.stop()
                const from = contentY
                positionViewAtIndex(index, ListView.Center)
                const to = contentY
                if (Motion.reduce || from === to)
                    return
                contentY = from
                scroll.to = to
                scroll.start()
            }

            NumberAnimation {
                id: scroll
                target: list
                property: "contentY"
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    Item {
        id: footer

        objectName: "paletteFooter"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: footerRow.implicitHeight + 20

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: view.divider
        }

        Row {
            id: activeCount

            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.circle.fill"
                size: 10
                color: view.secondary
            }
            Text {
                objectName: "activeCount"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1 active").arg(view.rootState.enabledModules.length)
                color: view.secondary
                font.pixelSize: 10
                font.weight: Font.DemiBold
            }
        }

        Row {
            id: footerRow

            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            Repeater {
                model: search.hints
                delegate: Row {
                    id: hint
                    required property searchPaletteHint modelData
                    spacing: 4

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: key.implicitWidth + 10
                        height: key.implicitHeight + 4
                        radius: 4
                        color: view.divider

                        Text {
                            id: key
                            anchors.centerIn: parent
                            text: hint.modelData.key
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 9
                            font.bold: true
                            font.family: "monospace"
                        }
                    }
                    Text {
                        objectName: "hint-" + hint.modelData.key
                        anchors.verticalCenter: parent.verticalCenter
                        text: hint.modelData.label
                        textFormat: Text.PlainText
                        color: view.secondary
                        font.pixelSize: 10
                    }
                }
            }
        }
    }
}
