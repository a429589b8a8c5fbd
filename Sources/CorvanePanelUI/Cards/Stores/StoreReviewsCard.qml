pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The customer reviews of every store, newest first, one at a time: a filter (all, needing a
// reply, one or two stars), a pager that wraps, and a reply composer below the card. Drafts
// stay per review while the card lives; after a reply the card moves to the next review that
// still needs one.
Item {
    id: card
    objectName: "StoreReviewsCard"

    required property StoresFeature stores
    property color accent: "yellow"
    readonly property StoreReviewsCardModel logic: StoreReviewsCardModel { stores: card.stores }
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property storeReviewShown review: logic.current
    readonly property alias replyPopover: composer
    readonly property alias filterMenu: filterMenu

    implicitWidth: 200
    implicitHeight: 150

    Column {
        id: stack
        anchors.fill: parent
        spacing: 4

        DeckCardHeader {
            id: header
            objectName: "reviewsHeader"
            width: parent.width
            symbol: "text.bubble.fill"
            title: qsTr("REVIEWS")
            tint: card.accent

            Row {
                spacing: 4
                visible: card.logic.connected

                AbstractButton {
                    id: filterButton
                    objectName: "reviewsFilter"
                    visible: card.logic.hasReviews
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 5
                    rightPadding: 5
                    implicitWidth: filterButton.contentItem.implicitWidth + 10
                    implicitHeight: Math.max(18, filterButton.contentItem.implicitHeight)
                    hoverEnabled: true
                    ToolTip.visible: hovered && !filterMenu.visible
                    ToolTip.text: qsTr("Filter reviews")
                    ToolTip.delay: 600
                    Accessible.name: card.logic.filterAccessibleName
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.alpha(card.accent, 0.12)
                    }
                    contentItem: Row {
                        spacing: 3
                        Text {
                            objectName: "reviewsFilterCount"
                            visible: card.logic.needsReplyCount >= 1
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.logic.needsReplyCount
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.bold: true
                            font.family: "monospace"
                            color: card.accent
                        }
                        Symbol {
                            objectName: "reviewsFilterSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            name: card.logic.filterSymbol
                            size: 9
                            color: card.accent
                        }
                    }
                    onClicked: filterMenu.popup(filterButton, 0, filterButton.height)

                    Menu {
                        id: filterMenu
                        objectName: "reviewsFilterMenu"
                        Repeater {
                            model: card.logic.filterOptions
                            MenuItem {
                                required property storeReviewFilterOption modelData
                                objectName: "filterOption_" + modelData.key
                                text: modelData.title
                                checkable: true
                                checked: card.logic.filter === modelData.key
                                onTriggered: card.logic.filter = modelData.key
                            }
                        }
                    }
                }
                DeckRefreshButton {
                    objectName: "reviewsRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: card.logic.refreshHelp
                    symbol: card.logic.stale ? "clock.badge.exclamationmark" : "arrow.clockwise"
                    size: 20
                    color: card.logic.stale ? Appearance.systemColor("orange", true) : card.accent
                    isBusy: card.logic.busy
                    action: () => card.logic.refresh()
                }
            }
        }

        Item {
            id: body
            objectName: "reviewsBody"
            width: parent.width
            height: parent.height - header.height - stack.spacing

            CardSetupPrompt {
                objectName: "reviewsSetup"
                anchors.fill: parent
                visible: card.logic.content === StoreReviewsCardModel.Setup
                message: qsTr("Connect App Store, Google Play or AppGallery to see reviews.")
                button: qsTr("Set up")
                tint: card.accent
                onAction: card.logic.setUp()
            }
            CardLoadingRows {
                objectName: "reviewsLoading"
                anchors.fill: parent
                visible: card.logic.content === StoreReviewsCardModel.Loading
                rows: 3
                label: qsTr("Loading reviews…")
            }
            CardSetupPrompt {
                objectName: "reviewsFiltered"
                anchors.fill: parent
                visible: card.logic.content === StoreReviewsCardModel.Empty && card.logic.emptyKind === StoreReviewsCardModel.Filtered
                message: qsTr("Nothing here with this filter.")
                button: qsTr("Show all")
                tint: card.accent
                onAction: card.logic.filter = "all"
            }
            Column {
                objectName: "reviewsStatus"
                anchors.centerIn: parent
                width: parent.width
                visible: card.logic.content === StoreReviewsCardModel.Empty && card.logic.emptyKind === StoreReviewsCardModel.Status
                spacing: 3
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "text.bubble"
                    size: 14
                    color: card.secondary
                }
                Text {
                    objectName: "reviewsStatusText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.logic.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 9
                    color: card.secondary
                }
            }

            Item {
                id: reviewContent
                objectName: "reviewContent"
                anchors.fill: parent
                visible: card.logic.content === StoreReviewsCardModel.Review

                CardPressStyle {
                    id: reviewButton
                    objectName: "reviewButton"
                    width: parent.width
                    height: parent.height - footer.height - 2
                    pressed: reviewArea.pressed && reviewArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: card.review.storeLabel + ", " + (card.review.title || card.review.body)
                    Accessible.description: card.review.hint
                    Accessible.onPressAction: card.openComposer()

                    Column {
                        width: parent.width
                        spacing: 3

                        Row {
                            width: parent.width
                            spacing: 5
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: card.review.storeSymbol
                                size: 8
                                color: "white"
                                Accessible.ignored: false
                                Accessible.name: card.review.storeLabel
                            }
                            ReviewStarRow {
                                objectName: "reviewStars"
                                anchors.verticalCenter: parent.verticalCenter
                                rating: card.review.rating
                            }
                            Item {
                                width: Math.max(0, parent.width - x - reviewDate.implicitWidth)
                                height: 1
                            }
                            Text {
                                id: reviewDate
                                objectName: "reviewDate"
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.review.date
                                textFormat: Text.PlainText
                                font.pixelSize: 8
                                font.weight: Font.DemiBold
                                color: card.secondary
                            }
                        }
                        Text {
                            objectName: "reviewTitle"
                            visible: text.length > 0
                            width: parent.width
                            text: card.review.title
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: "white"
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            objectName: "reviewBody"
                            width: parent.width
                            text: card.review.body
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            color: Qt.rgba(1, 1, 1, card.review.hasBody ? 0.75 : 0.45)
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: card.review.title.length > 0 ? 1 : 2
                        }
                    }
                    MouseArea {
                        id: reviewArea
                        anchors.fill: parent
                        onClicked: card.openComposer()
                    }
                }

                Item {
                    id: footer
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Math.max(20, pager.implicitHeight)

                    Row {
                        id: pager
                        objectName: "reviewsPager"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.logic.visibleCount > 1
                        spacing: 2
                        ReviewPageButton {
                            objectName: "previousReview"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "chevron.left"
                            label: qsTr("Previous review")
                            onClicked: card.logic.previous()
                        }
                        Text {
                            objectName: "reviewsPosition"
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.logic.positionText
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.Medium
                            font.family: "monospace"
                            color: card.secondary
                        }
                        ReviewPageButton {
                            objectName: "nextReview"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "chevron.right"
                            label: qsTr("Next review")
                            onClicked: card.logic.next()
                        }
                    }
                    Text {
                        objectName: "reviewsAppName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - replyPart.width - 8
                        visible: card.logic.visibleCount === 1
                        text: card.review.appName
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: card.secondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item {
                        id: replyPart
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.review.hasReply ? replied.implicitWidth : replyPill.implicitWidth
                        height: Math.max(replied.implicitHeight, replyPill.implicitHeight)

                        Row {
                            id: replied
                            objectName: "reviewReplied"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: card.review.hasReply
                            spacing: 3
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "checkmark.bubble.fill"
                                size: 8
                                color: card.secondary
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Replied")
                                textFormat: Text.PlainText
                                font.pixelSize: 8
                                font.weight: Font.DemiBold
                                color: card.secondary
                            }
                        }
                        CardPill {
                            id: replyPill
                            objectName: "replyPill"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !card.review.hasReply
                            title: card.logic.pillTitle
                            symbol: "arrowshape.turn.up.left.fill"
                            tint: card.accent
                            onClicked: card.openComposer()
                        }
                    }
                }
            }
        }
    }

    function openComposer() {
        logic.openCurrent()
    }

    Popup {
        id: composer
        objectName: "replyPopover"
        x: (card.width - width) / 2
        y: card.height + 4
        padding: 0
        visible: card.logic.composerOpen
        closePolicy: Popup.CloseOnPressOutside
        background: null
        onClosed: {
            (composer.contentItem as Loader).source = ""
            card.logic.closeComposer()
        }
        // A new composer each time it opens; the draft stays with the card.
        contentItem: Loader {}
        onAboutToShow: (composer.contentItem as Loader).setSource(Qt.resolvedUrl("StoreReviews/ReviewReplyView.qml"),
                                                                  { logic: card.logic })
    }
}
