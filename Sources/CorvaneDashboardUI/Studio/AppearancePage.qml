import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Studio's appearance sub-page: the expand animation with its preview, the ambient light,
// the hover beam with its preview and the compact wave with its preview. Every control reads
// the model's value and writes through its setter, so the panel follows at once; the ambient
// and beam controls dim while their master switch is off and keep their values.
ColumnLayout {
    id: page

    required property StudioAppearanceState appearance
    // The wave preview takes its album colours from the playing track's artwork; none has none.
    property MediaState media: null
    // The motion preview's expanded state, kept by the Studio page across sub-pages.
    property bool previewExpanded: false
    property bool dark: Appearance.dashboardDark
    readonly property bool hasGIF: appearance.customWaveGIFURL !== undefined

    spacing: 18

    DeckSection {
        objectName: "motionSection"
        title: qsTr("Notch motion")
        subtitle: qsTr("Choose how the notch expands and collapses.")
        dark: page.dark
        Layout.fillWidth: true

        StudioChoiceRow {
            objectName: "animationStyleChoice"
            title: qsTr("Expand/collapse animation")
            selection: page.appearance.notchAnimationStyle
            options: StudioFigures.options("animationStyle")
            onPicked: value => page.appearance.notchAnimationStyle = value
        }
        SettingsCaption {
            objectName: "styleDetail"
            text: StudioFigures.styleDetail(page.appearance.notchAnimationStyle)
            dark: page.dark
        }
        SettingsAnimationPreview {
            objectName: "animationPreview"
            style: page.appearance.notchAnimationStyle
            isExpanded: page.previewExpanded
            dark: page.dark
            onIsExpandedChanged: page.previewExpanded = isExpanded
            Layout.fillWidth: true
        }
    }

    DeckSection {
        objectName: "ambientSection"
        title: qsTr("Ambient light")
        subtitle: qsTr("A soft halo behind the notch — independent of the motion style.")
        dark: page.dark
        Layout.fillWidth: true

        SettingsToggleRow {
            objectName: "ambientToggle"
            label: qsTr("Ambient light")
            checked: page.appearance.ambientLightEnabled
            dark: page.dark
            onToggled: on => page.appearance.ambientLightEnabled = on
            Layout.fillWidth: true
        }
        StudioChoiceRow {
            objectName: "paletteChoice"
            enabled: page.appearance.ambientLightEnabled
            title: qsTr("Palette")
            selection: page.appearance.ambientPalette
            options: StudioFigures.options("palette")
            onPicked: value => page.appearance.updateAmbientPalette(value)
        }
        StudioToggleRow {
            objectName: "ambientCompactToggle"
            enabled: page.appearance.ambientLightEnabled
            label: qsTr("Show in compact view")
            checked: page.appearance.ambientInCompactView
            dark: page.dark
            onToggled: on => page.appearance.setAmbientLightInCompact(on)
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "ambientExpandedToggle"
            enabled: page.appearance.ambientLightEnabled
            label: qsTr("Show in expanded view")
            checked: page.appearance.ambientInExpandedView
            dark: page.dark
            onToggled: on => page.appearance.setAmbientLightInExpanded(on)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientSpreadSlider"
            enabled: page.appearance.ambientLightEnabled
            label: qsTr("Spread")
            from: 8; to: 48; stepSize: 1; sliderWidth: 250
            value: page.appearance.ambientSpread
            readout: StudioFigures.points(page.appearance.ambientSpread)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.appearance.updateAmbientSpread(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientBrightnessSlider"
            enabled: page.appearance.ambientLightEnabled
            label: qsTr("Brightness")
            from: 0.1; to: 1.0; stepSize: 0.05; sliderWidth: 250
            value: page.appearance.ambientBrightness
            readout: StudioFigures.wholePercent(page.appearance.ambientBrightness)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.appearance.updateAmbientBrightness(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientPulseSlider"
            enabled: page.appearance.ambientLightEnabled
            label: qsTr("Pulse speed")
            from: 0.4; to: 2.0; stepSize: 0.1; sliderWidth: 250
            value: page.appearance.ambientPulseSpeed
            readout: StudioFigures.oneDecimalTimes(page.appearance.ambientPulseSpeed)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.appearance.updateAmbientPulseSpeed(value)
            Layout.fillWidth: true
        }
    }

    DeckSection {
        objectName: "beamSection"
        title: qsTr("Hover beam")
        subtitle: qsTr("Traveling light on the notch border while hovering.")
        dark: page.dark
        Layout.fillWidth: true

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            SettingsRowLabel {
                text: qsTr("Preview")
                dark: page.dark
                Layout.fillWidth: true
            }
            // Never dimmed: it keeps showing the chosen look while the beam is off.
            HoverBeamPreview {
                objectName: "beamPreview"
                gradient: page.appearance.hoverBeamGradient
                animation: page.appearance.hoverBeamAnimation
                speed: page.appearance.hoverBeamSpeed
                spread: page.appearance.hoverBeamSpread
                brightness: page.appearance.hoverBeamBrightness
                lineWidth: page.appearance.hoverBeamWidth
                Layout.preferredWidth: 160
                Layout.preferredHeight: 30
            }
        }
        SettingsToggleRow {
            objectName: "beamToggle"
            label: qsTr("Beam enabled")
            checked: page.appearance.hoverBeamEnabled
            dark: page.dark
            onToggled: on => page.appearance.hoverBeamEnabled = on
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "beamCompactToggle"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Show in compact view")
            checked: page.appearance.hoverBeamInCompact
            dark: page.dark
            onToggled: on => page.appearance.hoverBeamInCompact = on
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "beamExpandedToggle"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Show in expanded view")
            checked: page.appearance.hoverBeamInExpanded
            dark: page.dark
            onToggled: on => page.appearance.hoverBeamInExpanded = on
            Layout.fillWidth: true
        }
        StudioChoiceRow {
            objectName: "gradientChoice"
            enabled: page.appearance.hoverBeamEnabled
            title: qsTr("Gradient")
            selection: page.appearance.hoverBeamGradient
            options: StudioFigures.options("gradient")
            onPicked: value => page.appearance.hoverBeamGradient = value
        }
        StudioChoiceRow {
            objectName: "beamAnimationChoice"
            enabled: page.appearance.hoverBeamEnabled
            title: qsTr("Animation")
            selection: page.appearance.hoverBeamAnimation
            options: StudioFigures.options("beamAnimation")
            onPicked: value => page.appearance.hoverBeamAnimation = value
        }
        StudioSliderRow {
            objectName: "beamSpeedSlider"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Travel speed")
            from: 0.4; to: 2.0; stepSize: 0.1
            value: page.appearance.hoverBeamSpeed
            readout: StudioFigures.oneDecimalTimes(page.appearance.hoverBeamSpeed)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateHoverBeamSpeed(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamSpreadSlider"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Spread")
            from: 0; to: 24; stepSize: 1
            value: page.appearance.hoverBeamSpread
            readout: StudioFigures.wholeNumber(page.appearance.hoverBeamSpread)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateHoverBeamSpread(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamBrightnessSlider"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Brightness")
            from: 0.1; to: 1.5; stepSize: 0.05
            value: page.appearance.hoverBeamBrightness
            readout: StudioFigures.localePercent(page.appearance.hoverBeamBrightness)
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateHoverBeamBrightness(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamWidthSlider"
            enabled: page.appearance.hoverBeamEnabled
            label: qsTr("Width")
            from: 1; to: 5; stepSize: 0.5
            value: page.appearance.hoverBeamWidth
            readout: StudioFigures.oneDecimal(page.appearance.hoverBeamWidth)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateHoverBeamWidth(value)
            Layout.fillWidth: true
        }
    }

    DeckSection {
        objectName: "waveSection"
        title: qsTr("Compact wave")
        subtitle: qsTr("Tune the live activity shown in the collapsed notch.")
        dark: page.dark
        Layout.fillWidth: true

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            SettingsRowLabel {
                text: qsTr("Preview")
                dark: page.dark
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "wavePreview"
                implicitWidth: 66 + 24
                implicitHeight: 34 + 14
                radius: height / 2
                color: "black"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)

                // Always playing, on its own motion: the preview starts no audio capture.
                CompactWaveView {
                    x: 12
                    y: 7
                    width: 66
                    height: 34
                    style: page.appearance.compactWaveStyle
                    tint: page.appearance.compactWaveTint
                    albumColors: page.media ? page.media.artworkWaveColors : []
                    albumAverage: page.media ? page.media.artworkWaveAverage : undefined
                    speed: page.appearance.compactWaveSpeed
                    intensity: page.appearance.compactWaveIntensity
                    spectrum: []
                    isPlaying: true
                    gifURL: page.appearance.customWaveGIFURL ?? ""
                }
            }
        }
        StudioChoiceRow {
            objectName: "waveStyleChoice"
            title: qsTr("Preset")
            selection: page.appearance.compactWaveStyle
            options: StudioFigures.waveStyleOptions(page.hasGIF)
            onPicked: value => page.appearance.compactWaveStyle = value
        }
        StudioChoiceRow {
            objectName: "tintChoice"
            visible: StudioFigures.tintShown(page.appearance.compactWaveStyle)
            title: qsTr("Tint")
            selection: page.appearance.compactWaveTint
            options: StudioFigures.options("tint")
            onPicked: value => page.appearance.compactWaveTint = value
        }
        SettingsToggleRow {
            objectName: "pcmToggle"
            label: qsTr("Beat-reactive equalizer")
            checked: page.appearance.pcmReactiveEnabled
            dark: page.dark
            onToggled: on => page.appearance.setPCMReactiveEnabled(on)
            Layout.fillWidth: true
        }
        SettingsCaption {
            text: qsTr("Dances to playback without recording your screen or sound. Pauses with the music.")
            dark: page.dark
        }
        StudioSliderRow {
            objectName: "waveSpeedSlider"
            label: qsTr("Movement speed")
            from: 0.4; to: 2.0; stepSize: 0.1
            value: page.appearance.compactWaveSpeed
            readout: StudioFigures.oneDecimal(page.appearance.compactWaveSpeed)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateCompactWaveSpeed(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "waveEnergySlider"
            label: qsTr("Energy")
            from: 0.3; to: 1.0; stepSize: 0.05
            value: page.appearance.compactWaveIntensity
            readout: StudioFigures.localePercent(page.appearance.compactWaveIntensity)
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.appearance.updateCompactWaveIntensity(value)
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "gifRow"
            spacing: 8
            Layout.fillWidth: true

            DashboardButton {
                objectName: "chooseGIFButton"
                text: qsTr("Choose GIF…")
                symbol: "photo.badge.plus"
                dark: page.dark
                onClicked: page.appearance.chooseCompactWaveGIF()
            }
            Text {
                objectName: "gifName"
                visible: page.hasGIF
                text: page.hasGIF ? StudioFigures.gifFileName(page.appearance.customWaveGIFURL) : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(page.dark, 1)
                Layout.maximumWidth: 220
            }
            DashboardButton {
                objectName: "removeGIFButton"
                visible: page.hasGIF
                text: qsTr("Remove GIF")
                symbol: "trash"
                dark: page.dark
                onClicked: page.appearance.removeCompactWaveGIF()
            }
        }
        RowLayout {
            objectName: "waveWarning"
            visible: page.appearance.waveSettingsMessage !== undefined
            spacing: 6
            Layout.fillWidth: true

            Symbol {
                name: "exclamationmark.triangle"
                size: DashboardFonts.callout.pixelSize
                color: "#FF9F0A"
                Layout.alignment: Qt.AlignTop
            }
            Text {
                objectName: "waveWarningText"
                text: page.appearance.waveSettingsMessage ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.callout
                color: "#FF9F0A"
                Layout.fillWidth: true
            }
        }
    }
}
