pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The greeting the panel shows right after launch: the salutation when prayer times are on,
// the greeting of the hour, and a glance at the next prayer and the next event. The rows rise
// into place one after another when the view appears; calm or reduced motion shows them at once.
Item {
    id: view

    // The prayer module is switched on: the salutation greets and the glance shows the prayer.
    required property bool prayerShown
    // The glance's next prayer and next event; unknown ones show nothing.
    required property welcomePrayerGlance nextPrayer
    required property welcomeEventGlance calendarEvent
    property bool calm: false
    property bool appeared: false

    readonly property bool still: calm || Motion.reduce
    readonly property color accent: Appearance.deckAccent(true)
    readonly property bool showsPrayer: prayerShown && nextPrayer.isKnown
    readonly property bool showsEvent: calendarEvent.isKnown
    // Read at each evaluation: the greeting follows the hour of the moment.
    readonly property string greeting: WelcomeTexts.greetingAt(prayerShown, new Date())

    Component.onCompleted: appeared = true

    // One row's entrance: transparent, 8 points low and blurred until shown, then rising along
    // the chassis curve for 0.5 s, 0.09 s after the row before it.
    component Beat: Item {
        id: beat

        property int index: 0
        readonly property bool shown: view.appeared || view.still
        property real progress: shown ? 1 : 0
        readonly property real eased: NotchMotion.chassis(progress)
        default property alias content: holder.data

        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height
        opacity: eased
        layer.enabled: eased < 0.999 && GraphicsInfo.api !== GraphicsInfo.Software
        // The blur comes from its own file, made from it by URL, so the effects' module loads only
        // where the layer is drawn, not before the first frame of a window drawn in software.
        // The layer hands its texture to `source`.
        layer.effect: Item {
            id: blurEffect

            property Item source

            Loader {
                anchors.fill: parent
                Component.onCompleted: setSource("WelcomeBeatBlur.qml", {
                    source: Qt.binding(() => blurEffect.source),
                    radius: Qt.binding(() => 6 * (1 - beat.eased))
                })
            }
        }

        Behavior on progress {
            enabled: !view.still
            SequentialAnimation {
                PauseAnimation { duration: beat.index * 90 + NotchMotion.chassisDuration }
                NumberAnimation { duration: 500 }
            }
        }

        Item {
            id: holder
            width: beat.width
            height: beat.height
            y: 8 * (1 - beat.eased)
        }
    }

    Item {
        id: padded
        anchors.fill: parent
        anchors.topMargin: 22
        anchors.bottomMargin: 12
        anchors.leftMargin: 20
        anchors.rightMargin: 20
    }

    Column {
        objectName: "welcomeStack"
        anchors.centerIn: padded
        width: padded.width
        spacing: 6

        Beat {
            index: 0
            visible: view.prayerShown
            anchors.horizontalCenter: parent.horizontalCenter

            Text {
                objectName: "salutation"
                text: WelcomeTexts.salutation
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                // The Quran typeface when it is there; the system font otherwise.
                Component.onCompleted: {
                    if (WelcomeTexts.hasSalutationFamily)
                        font.family = WelcomeTexts.salutationFamily
                }
                font.pixelSize: 22
                color: view.accent
                Accessible.ignored: true
            }
        }

        Beat {
            index: 1
            anchors.horizontalCenter: parent.horizontalCenter

            Text {
                objectName: "greeting"
                text: view.greeting
                color: "white"
                font.pixelSize: 30
                font.bold: true
                font.letterSpacing: -0.6
                elide: Text.ElideRight
            }
        }

        Beat {
            index: 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)

            Text {
                objectName: "readyText"
                visible: !view.showsPrayer && !view.showsEvent
                text: qsTr("Your notch is ready.")
                color: Qt.rgba(1, 1, 1, 0.62)
                font.pixelSize: 11
                font.weight: Font.Medium
            }

            Row {
                objectName: "glance"
                visible: view.showsPrayer || view.showsEvent
                spacing: 14

                Row {
                    visible: view.showsPrayer
                    spacing: 4
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: view.nextPrayer.symbol
                        size: 11
                        color: view.accent
                    }
                    Text {
                        objectName: "prayerLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.showsPrayer ? WelcomeTexts.prayerLabel(view.nextPrayer.name, view.nextPrayer.time) : ""
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.75)
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }

                Row {
                    visible: view.showsEvent
                    spacing: 4
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "calendar"
                        size: 11
                        color: view.accent
                    }
                    Text {
                        objectName: "eventLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, view.width - 40 - 30)
                        text: view.showsEvent
                              ? WelcomeTexts.eventLabel(view.calendarEvent.title, view.calendarEvent.isAllDay,
                                                        view.calendarEvent.startDate)
                              : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: Qt.rgba(1, 1, 1, 0.75)
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
