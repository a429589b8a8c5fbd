pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The tracked app's Google Play crash and ANR rates against Google Play's limits, and the
// testers' feedback of the last seven days from TestFlight and Firebase, in one of four layouts
// chosen by the room the deck gives. The rates open the Play Console, a feedback row its console.
Item {
    id: card
    objectName: "StoreVitalsCard"

    required property StoresFeature stores
    property color accent: "white"

    readonly property storeVitalsContent content: vitals.card
    readonly property alias layout: vitals.layout
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    function openPlay() { card.stores.openWebPage(vitals.playConsoleURL) }
    function openTestFlight() { card.stores.openWebPage(vitals.testFlightURL) }
    function openFirebase() { card.stores.openWebPage(vitals.firebaseURL) }

    StoreVitalsCardModel {
        id: vitals
        state: card.stores.state
        width: body.width
        height: body.height
        now: clock.now
    }

    CardClock {
        id: clock
        period: 30
        running: card.visible && vitals.layout === StoreVitalsCardModel.Large
                 && vitals.content === StoreVitalsCardModel.Data
    }

    implicitWidth: 200
    implicitHeight: 150

    // The rates as one button that opens the Play Console.
    component PlayButton: CardPressStyle {
        id: playButton
        // The rates the button holds, made at the button's width.
        property Component rates
        signal activated()
        pressed: playArea.pressed && playArea.containsMouse
        readonly property Item ratesItem: ratesLoader.item
        height: ratesItem ? ratesItem.implicitHeight : 0
        Accessible.role: Accessible.Button
        Accessible.description: qsTr("Opens Play Console")
        Accessible.onPressAction: playButton.activated()
        ContextLoader {
            id: ratesLoader
            width: parent.width
            sourceComponent: playButton.rates
        }
        MouseArea {
            id: playArea
            objectName: "playButton"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: playButton.activated()
        }
        ToolTip.visible: playArea.containsMouse
        ToolTip.text: qsTr("28-day user-weighted rates. Opens Play Console.")
        ToolTip.delay: 600
    }

    component FeedbackRows: Column {
        id: rows
        property storeVitalsFeedback testFlight
        property storeVitalsFeedback firebase
        property int commentLines: 0
        signal openTestFlight()
        signal openFirebase()
        spacing: commentLines > 0 ? 6 : 3
        VitalsFeedbackRow {
            objectName: "testFlightRow"
            width: rows.width
            visible: rows.testFlight.present
            feedback: rows.testFlight
            commentLines: rows.commentLines
            onOpen: rows.openTestFlight()
        }
        VitalsFeedbackRow {
            objectName: "firebaseRow"
            width: rows.width
            visible: rows.firebase.present
            feedback: rows.firebase
            commentLines: rows.commentLines
            onOpen: rows.openFirebase()
        }
    }

    Column {
        id: cardColumn
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            objectName: "vitalsHeader"
            width: parent.width
            symbol: "waveform.path.ecg"
            title: qsTr("APP VITALS")
            tint: card.accent

            Row {
                spacing: 3
                visible: card.content.connected
                Symbol {
                    objectName: "vitalsStaleMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.content.stale
                    name: "exclamationmark.triangle.fill"
                    size: 8
                    color: Appearance.systemColor("orange", true)
                }
                DeckRefreshButton {
                    objectName: "vitalsRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Refresh vitals")
                    size: 18
                    color: card.accent
                    isBusy: card.content.busy
                    action: () => card.stores.operations.refreshVitalsNow()
                }
            }
        }

        Item {
            id: body
            width: parent.width
            height: parent.height - header.height - cardColumn.spacing
            clip: true

            CardSetupPrompt {
                objectName: "vitalsSetup"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Setup
                message: qsTr("Connect Google Play, App Store or Firebase to see vitals.")
                button: qsTr("Set up")
                tint: card.accent
                onAction: card.stores.openDashboardPage("Integrations")
            }
            CardLoadingRows {
                objectName: "vitalsLoading"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Loading
                rows: 2
                label: qsTr("Loading vitals…")
            }
            CardSetupPrompt {
                objectName: "vitalsEmpty"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Empty
                message: card.content.emptyText
                button: qsTr("Settings")
                tint: card.accent
                onAction: card.stores.openModuleSettings("storeVitals")
            }

            // Small: two rate lines and the feedback totals.
            Column {
                id: smallColumn
                objectName: "vitalsSmall"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Data && vitals.layout === StoreVitalsCardModel.Small
                spacing: 4
                PlayButton {
                    id: smallPlay
                    width: parent.width
                    visible: card.content.hasPlay
                    onActivated: card.openPlay()
                    rates: Component { Column {
                        width: parent.width
                        spacing: 3
                        RateLine { width: parent.width; label: qsTr("Crashes"); metric: card.content.crash }
                        RateLine { width: parent.width; label: qsTr("ANRs"); metric: card.content.anr }
                    } }
                }
                Item {
                    width: 1
                    height: Math.max(0, smallColumn.height - smallPlay.height * (card.content.hasPlay ? 1 : 0)
                                     - summary.height - 2 * smallColumn.spacing)
                }
                VitalsFeedbackSummary {
                    id: summary
                    feedback: card.content.feedback
                }
            }

            // Wide: the metric tiles beside the feedback rows.
            Row {
                id: wide
                objectName: "vitalsWide"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Data
                         && (vitals.layout === StoreVitalsCardModel.Wide || vitals.layout === StoreVitalsCardModel.Roomy)
                spacing: 10
                readonly property bool roomy: vitals.layout === StoreVitalsCardModel.Roomy
                PlayButton {
                    id: widePlay
                    visible: card.content.hasPlay
                    onActivated: card.openPlay()
                    readonly property real natural: ratesItem ? ratesItem.implicitWidth : 0
                    readonly property real half: (wide.width - 1 - 2 * wide.spacing) / 2
                    // Beside the rows, tiles and rows share the width: with room both stretch,
                    // taking half each, the tiles centred in theirs; without, the tiles take up to
                    // half and the rows the rest. Each tile and each row cuts its texts to fit.
                    width: !card.content.hasFeedback ? wide.width : wide.roomy ? half : Math.min(natural, half)
                    rates: Component { Item {
                        id: tilesBox
                        implicitWidth: crashTile.naturalWidth + anrTile.naturalWidth + wideTiles.spacing
                        implicitHeight: wideTiles.implicitHeight
                        readonly property real tileWidth: (width - wideTiles.spacing) / 2
                        Row {
                            id: wideTiles
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            VitalMetric {
                                id: crashTile
                                width: Math.min(naturalWidth, tilesBox.tileWidth)
                                metric: card.content.crash
                                showsGauge: wide.roomy
                            }
                            VitalMetric {
                                id: anrTile
                                width: Math.min(naturalWidth, tilesBox.tileWidth)
                                metric: card.content.anr
                                showsGauge: wide.roomy
                            }
                        }
                    } }
                }
                Rectangle {
                    objectName: "wideDivider"
                    visible: card.content.hasFeedback
                    width: 1
                    height: parent.height
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                FeedbackRows {
                    id: feedbackColumn
                    visible: card.content.hasFeedback
                    width: Math.max(0, wide.width - (widePlay.visible ? widePlay.width + wide.spacing : 0) - 1 - wide.spacing)
                    commentLines: wide.roomy ? 1 : 0
                    testFlight: card.content.testFlight
                    firebase: card.content.firebase
                    onOpenTestFlight: card.openTestFlight()
                    onOpenFirebase: card.openFirebase()
                }
            }

            // Tall: the tiles over the feedback rows.
            Column {
                id: tall
                objectName: "vitalsTall"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Data && vitals.layout === StoreVitalsCardModel.Tall
                spacing: 8
                PlayButton {
                    id: tallPlay
                    width: parent.width
                    visible: card.content.hasPlay
                    onActivated: card.openPlay()
                    rates: Component { Column {
                        width: parent.width
                        spacing: 8
                        VitalMetric { width: parent.width; metric: card.content.crash; showsGauge: true }
                        VitalMetric { width: parent.width; metric: card.content.anr; showsGauge: true }
                    } }
                }
                // The rows sit at the bottom.
                Item {
                    width: 1
                    height: Math.max(0, parent.height - (tallPlay.visible ? tallPlay.height + tall.spacing : 0)
                                     - tallRows.height - tall.spacing)
                }
                FeedbackRows {
                    id: tallRows
                    width: parent.width
                    commentLines: 1
                    testFlight: card.content.testFlight
                    firebase: card.content.firebase
                    onOpenTestFlight: card.openTestFlight()
                    onOpenFirebase: card.openFirebase()
                }
            }

            // Large: prominent tiles with their footnote, a divider, the rows and the time.
            Item {
                objectName: "vitalsLarge"
                anchors.fill: parent
                visible: vitals.content === StoreVitalsCardModel.Data && vitals.layout === StoreVitalsCardModel.Large
                Column {
                    width: parent.width
                    spacing: 8
                    PlayButton {
                        width: parent.width
                        visible: card.content.hasPlay
                        onActivated: card.openPlay()
                        rates: Component { Column {
                            width: parent.width
                            spacing: 4
                            Row {
                                spacing: 14
                                VitalMetric { metric: card.content.crash; showsGauge: true; prominent: true }
                                VitalMetric { metric: card.content.anr; showsGauge: true; prominent: true }
                            }
                            Text {
                                text: qsTr("28-day user-weighted rates, Google Play")
                                textFormat: Text.PlainText
                                font.pixelSize: 7
                                color: Qt.rgba(1, 1, 1, 0.35)
                            }
                        } }
                    }
                    Rectangle {
                        objectName: "largeDivider"
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    FeedbackRows {
                        width: parent.width
                        commentLines: 2
                        testFlight: card.content.testFlight
                        firebase: card.content.firebase
                        onOpenTestFlight: card.openTestFlight()
                        onOpenFirebase: card.openFirebase()
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    spacing: 3
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.content.stale
                        name: "exclamationmark.triangle.fill"
                        size: 8
                        color: Appearance.systemColor("orange", true)
                    }
                    Text {
                        objectName: "vitalsUpdated"
                        text: vitals.updatedText
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: card.secondary
                    }
                }
            }
        }
    }
}
