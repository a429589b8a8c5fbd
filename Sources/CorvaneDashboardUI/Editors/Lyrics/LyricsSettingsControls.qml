import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The lyrics settings: whether the floating window and the top-bar lyric show, what the window
// holds, and how it looks and is timed. Every control shows the lyrics feature's state and
// writes through the feature; the floating window follows while the user edits.
ColumnLayout {
    id: controls

    required property LyricsFeature lyrics
    property bool dark: Appearance.dashboardDark

    spacing: 18

    DeckSection {
        objectName: "windowSection"
        title: qsTr("Window")
        dark: controls.dark
        Layout.fillWidth: true

        SettingsToggleRow {
            objectName: "floatingLyricsRow"
            label: qsTr("Show floating lyrics")
            checked: controls.lyrics.state.floatingLyricsEnabled
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsEnabled(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Show current lyric in the menu bar")
            checked: controls.lyrics.state.menuBarLyricsEnabled
            dark: controls.dark
            onToggled: on => controls.lyrics.setMenuBarLyricsEnabled(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Click through and lock position")
            checked: controls.lyrics.state.floatingLyricsLocked
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsLocked(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Hide while playback is paused")
            checked: controls.lyrics.state.hideFloatingLyricsWhenPaused
            dark: controls.dark
            onToggled: on => controls.lyrics.setHideFloatingLyricsWhenPaused(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            objectName: "hideUntilHoverRow"
            label: qsTr("Reveal only on pointer hover")
            checked: controls.lyrics.state.floatingLyricsHideUntilHover
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsHideUntilHover(on)
            Layout.fillWidth: true
        }
    }

    DeckSection {
        objectName: "contentSection"
        title: qsTr("Content")
        dark: controls.dark
        Layout.fillWidth: true

        SettingsToggleRow {
            label: qsTr("Album cover")
            checked: controls.lyrics.state.floatingLyricsShowsArtwork
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsShowsArtwork(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Track title")
            checked: controls.lyrics.state.floatingLyricsShowsTitle
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsShowsTitle(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Artist")
            checked: controls.lyrics.state.floatingLyricsShowsArtist
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsShowsArtist(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Timing offset badge")
            checked: controls.lyrics.state.floatingLyricsShowsOffset
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsShowsOffset(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Highlight current lyric")
            checked: controls.lyrics.state.floatingLyricsHighlightsCurrentLine
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsHighlightsCurrentLine(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            label: qsTr("Upcoming lyric hint")
            checked: controls.lyrics.state.floatingLyricsShowsUpcomingLine
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsShowsUpcomingLine(on)
            Layout.fillWidth: true
        }
    }

    DeckSection {
        objectName: "appearanceSection"
        title: qsTr("Appearance and timing")
        dark: controls.dark
        Layout.fillWidth: true

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            SettingsRowLabel { text: qsTr("Timing offset"); dark: controls.dark }
            DashboardButton {
                objectName: "laterButton"
                text: qsTr("Later")
                dark: controls.dark
                onClicked: controls.lyrics.nudgeLyricsOffset(-0.5)
            }
            Text {
                objectName: "offsetText"
                text: GeneralSettingsTexts.lyricsOffsetText(controls.lyrics.state.lyricsOffset)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.family: "monospace"
                font.pixelSize: DashboardFonts.body.pixelSize
                color: DashboardSurfaceStyle.textColor(controls.dark, 0)
                Layout.preferredWidth: 54
            }
            DashboardButton {
                objectName: "earlierButton"
                text: qsTr("Earlier")
                dark: controls.dark
                onClicked: controls.lyrics.nudgeLyricsOffset(0.5)
            }
            DashboardButton {
                objectName: "resetOffsetButton"
                text: qsTr("Reset")
                enabled: controls.lyrics.state.lyricsOffset !== 0
                dark: controls.dark
                onClicked: controls.lyrics.updateLyricsOffset(0)
            }
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            SettingsRowLabel { text: qsTr("Text size"); dark: controls.dark }
            Slider {
                objectName: "fontSizeSlider"
                from: 18
                to: 52
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: controls.lyrics.state.floatingLyricsFontSize
                onMoved: controls.lyrics.updateFloatingLyricsFontSize(value)
                Layout.fillWidth: true
            }
            Text {
                objectName: "fontSizeText"
                text: GeneralSettingsTexts.fontSizeText(controls.lyrics.state.floatingLyricsFontSize)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.family: "monospace"
                font.pixelSize: DashboardFonts.body.pixelSize
                color: DashboardSurfaceStyle.textColor(controls.dark, 0)
                Layout.preferredWidth: 28
            }
        }
        SettingsChoiceButtons {
            objectName: "fontChoice"
            title: qsTr("Lyric font")
            selection: controls.lyrics.state.floatingLyricsFontDesign
            options: GeneralSettingsTexts.lyricFontChoices
            onPicked: value => controls.lyrics.setFloatingLyricsFontDesign(value)
            Layout.fillWidth: true
        }
        SettingsChoiceButtons {
            objectName: "colorChoice"
            title: qsTr("Highlight color")
            selection: controls.lyrics.state.floatingLyricsColorChoice
            options: GeneralSettingsTexts.lyricColorChoices
            onPicked: value => controls.lyrics.setFloatingLyricsColorChoice(value)
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "customColorRow"
            visible: GeneralSettingsTexts.usesCustomColor(controls.lyrics.state.floatingLyricsColorChoice)
            spacing: 8
            Layout.fillWidth: true

            SettingsRowLabel { text: qsTr("Custom color"); dark: controls.dark }
            Rectangle {
                objectName: "customColorSwatch"
                implicitWidth: 28
                implicitHeight: 20
                radius: 5
                color: GeneralSettingsTexts.customColor(controls.lyrics.state.floatingLyricsCustomColorHex,
                                                        Appearance.deckAccent(controls.dark))
                border.width: 1
                border.color: DashboardSurfaceStyle.separatorColor(controls.dark)
            }
            TextField {
                objectName: "customColorField"
                text: controls.lyrics.state.floatingLyricsCustomColorHex
                placeholderText: "#D6FF61"
                selectByMouse: true
                Layout.preferredWidth: 96
                onEditingFinished: controls.lyrics.setFloatingLyricsCustomColorHex(
                    GeneralSettingsTexts.customColorHex(GeneralSettingsTexts.customColor(text, "transparent")))
            }
        }
        SettingsToggleRow {
            label: qsTr("Karaoke sweep")
            checked: controls.lyrics.state.floatingLyricsKaraoke
            dark: controls.dark
            onToggled: on => controls.lyrics.setFloatingLyricsKaraoke(on)
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            SettingsRowLabel { text: qsTr("Background opacity"); dark: controls.dark }
            Slider {
                objectName: "opacitySlider"
                from: 0
                to: 1
                stepSize: 0.05
                snapMode: Slider.SnapAlways
                value: controls.lyrics.state.floatingLyricsOpacity
                onMoved: controls.lyrics.updateFloatingLyricsOpacity(value)
                Layout.fillWidth: true
            }
            Text {
                objectName: "opacityText"
                text: GeneralSettingsTexts.opacityText(controls.lyrics.state.floatingLyricsOpacity)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.family: "monospace"
                font.pixelSize: DashboardFonts.body.pixelSize
                color: DashboardSurfaceStyle.textColor(controls.dark, 0)
                Layout.preferredWidth: 44
            }
        }
    }
}
