import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.DashboardUI

// The Studio page: the switch between its layout, appearance and behaviour sub-pages, which
// the Dashboard remembers across page changes.
DashboardPage {
    id: studio

    required property DashboardNavigation navigation

    eyebrow: "STUDIO"
    title: qsTr("Shape your notch.")
    subtitle: navigation.studioSubtitle(navigation.studioSection)

    RowLayout {
        objectName: "subPageSwitch"
        spacing: 6

        Repeater {
            model: ["layout", "appearance", "behavior"]

            Button {
                required property string modelData

                objectName: "subPage_" + modelData
                text: studio.navigation.studioTitle(modelData)
                checkable: true
                checked: studio.navigation.studioSection === modelData
                onClicked: studio.navigation.studioSection = modelData
            }
        }
    }

    DeckSection {
        objectName: "subPageSection"
        title: studio.navigation.studioTitle(studio.navigation.studioSection)
        Layout.fillWidth: true

        StatusMessage {
            message: qsTr("The notch's settings for this sub-page show here.")
            symbol: studio.navigation.studioSymbol(studio.navigation.studioSection)
            Layout.fillWidth: true
        }
    }
}
