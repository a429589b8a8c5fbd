import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Studio's appearance sub-page: the expand animation with its preview, the ambient light,
// the hover beam with its preview and the compact wave with its preview. Every control reads
// the model's value and writes through its setter, so the panel follows at once; the ambient
// and beam controls dim while their master switch is off and keep their values.
ColumnLayout {
    id: page

    // The compact wave.
    required property CompactWaveFeature compactWave
    readonly property CompactWaveState wave: compactWave.state
    // The expand animation, the ambient light and the hover beam.
    required property NotchAppearanceFeature notchAppearance
    // The wave preview takes its album colours from the playing track's artwork; none has none.
    property MediaState media: null
    // The motion preview's expanded state, kept by the Studio page across sub-pages.
    property bool previewExpanded: false
    property bool dark: Appearance.dashboardDark
    readonly property bool hasGIF: wave.hasCustomWaveGIFURL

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
            selection: page.notchAppearance.state.notchAnimationStyle
            options: StudioFigures.animationStyleOptions
            onPicked: value => page.notchAppearance.setNotchAnimationStyle(value)
        }
        SettingsCaption {
            objectName: "styleDetail"
            text: StudioFigures.styleDetail(page.notchAppearance.state.notchAnimationStyle)
            dark: page.dark
        }
        SettingsAnimationPreview {
            objectName: "animationPreview"
            style: page.notchAppearance.state.notchAnimationStyle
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
            checked: page.notchAppearance.state.ambientLightEnabled
            dark: page.dark
            onToggled: on => page.notchAppearance.setAmbientLightEnabled(on)
            Layout.fillWidth: true
        }
        StudioChoiceRow {
            objectName: "paletteChoice"
            enabled: page.notchAppearance.state.ambientLightEnabled
            title: qsTr("Palette")
            selection: page.notchAppearance.state.ambientPalette
            options: StudioFigures.paletteOptions
            onPicked: value => page.notchAppearance.updateAmbientPalette(value)
        }
        StudioToggleRow {
            objectName: "ambientCompactToggle"
            enabled: page.notchAppearance.state.ambientLightEnabled
            label: qsTr("Show in compact view")
            checked: page.notchAppearance.state.ambientInCompactView
            dark: page.dark
            onToggled: on => page.notchAppearance.setAmbientLightInCompact(on)
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "ambientExpandedToggle"
            enabled: page.notchAppearance.state.ambientLightEnabled
            label: qsTr("Show in expanded view")
            checked: page.notchAppearance.state.ambientInExpandedView
            dark: page.dark
            onToggled: on => page.notchAppearance.setAmbientLightInExpanded(on)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientSpreadSlider"
            enabled: page.notchAppearance.state.ambientLightEnabled
            label: qsTr("Spread")
            from: 8; to: 48; stepSize: 1; sliderWidth: 250
            value: page.notchAppearance.state.ambientSpread
            readout: StudioFigures.points(page.notchAppearance.state.ambientSpread)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.notchAppearance.updateAmbientSpread(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientBrightnessSlider"
            enabled: page.notchAppearance.state.ambientLightEnabled
            label: qsTr("Brightness")
            from: 0.1; to: 1.0; stepSize: 0.05; sliderWidth: 250
            value: page.notchAppearance.state.ambientBrightness
            readout: StudioFigures.wholePercent(page.notchAppearance.state.ambientBrightness)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.notchAppearance.updateAmbientBrightness(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "ambientPulseSlider"
            enabled: page.notchAppearance.state.ambientLightEnabled
            label: qsTr("Pulse speed")
            from: 0.4; to: 2.0; stepSize: 0.1; sliderWidth: 250
            value: page.notchAppearance.state.ambientPulseSpeed
            readout: StudioFigures.oneDecimalTimes(page.notchAppearance.state.ambientPulseSpeed)
            readoutWidth: 54; readoutAlignment: Text.AlignRight
            dark: page.dark
            onMoved: value => page.notchAppearance.updateAmbientPulseSpeed(value)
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
                gradient: page.notchAppearance.state.hoverBeamGradient
                animation: page.notchAppearance.state.hoverBeamAnimation
                speed: page.notchAppearance.state.hoverBeamSpeed
                spread: page.notchAppearance.state.hoverBeamSpread
                brightness: page.notchAppearance.state.hoverBeamBrightness
                lineWidth: page.notchAppearance.state.hoverBeamWidth
                Layout.preferredWidth: 160
                Layout.preferredHeight: 30
            }
        }
        SettingsToggleRow {
            objectName: "beamToggle"
            label: qsTr("Beam enabled")
            checked: page.notchAppearance.state.hoverBeamEnabled
            dark: page.dark
            onToggled: on => page.notchAppearance.setHoverBeamEnabled(on)
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "beamCompactToggle"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Show in compact view")
            checked: page.notchAppearance.state.hoverBeamInCompact
            dark: page.dark
            onToggled: on => page.notchAppearance.setHoverBeamInCompact(on)
            Layout.fillWidth: true
        }
        StudioToggleRow {
            objectName: "beamExpandedToggle"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Show in expanded view")
            checked: page.notchAppearance.state.hoverBeamInExpanded
            dark: page.dark
            onToggled: on => page.notchAppearance.setHoverBeamInExpanded(on)
            Layout.fillWidth: true
        }
        StudioChoiceRow {
            objectName: "gradientChoice"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            title: qsTr("Gradient")
            selection: page.notchAppearance.state.hoverBeamGradient
            options: StudioFigures.gradientOptions
            onPicked: value => page.notchAppearance.setHoverBeamGradient(value)
        }
        StudioChoiceRow {
            objectName: "beamAnimationChoice"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            title: qsTr("Animation")
            selection: page.notchAppearance.state.hoverBeamAnimation
            options: StudioFigures.beamAnimationOptions
            onPicked: value => page.notchAppearance.setHoverBeamAnimation(value)
        }
        StudioSliderRow {
            objectName: "beamSpeedSlider"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Travel speed")
            from: 0.4; to: 2.0; stepSize: 0.1
            value: page.notchAppearance.state.hoverBeamSpeed
            readout: StudioFigures.oneDecimalTimes(page.notchAppearance.state.hoverBeamSpeed)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.notchAppearance.updateHoverBeamSpeed(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamSpreadSlider"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Spread")
            from: 0; to: 24; stepSize: 1
            value: page.notchAppearance.state.hoverBeamSpread
            readout: StudioFigures.wholeNumber(page.notchAppearance.state.hoverBeamSpread)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.notchAppearance.updateHoverBeamSpread(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamBrightnessSlider"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Brightness")
            from: 0.1; to: 1.5; stepSize: 0.05
            value: page.notchAppearance.state.hoverBeamBrightness
            readout: StudioFigures.localePercent(page.notchAppearance.state.hoverBeamBrightness)
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.notchAppearance.updateHoverBeamBrightness(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "beamWidthSlider"
            enabled: page.notchAppearance.state.hoverBeamEnabled
            label: qsTr("Width")
            from: 1; to: 5; stepSize: 0.5
            value: page.notchAppearance.state.hoverBeamWidth
            readout: StudioFigures.oneDecimal(page.notchAppearance.state.hoverBeamWidth)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.notchAppearance.updateHoverBeamWidth(value)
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
                    style: page.wave.compactWaveStyle
                    tint: page.wave.compactWaveTint
                    albumColors: page.media ? page.media.artworkWaveColors : []
                    albumAverage: page.media && page.media.hasArtworkWaveAverage ? page.media.artworkWaveAverage : "transparent"
                    speed: page.wave.compactWaveSpeed
                    intensity: page.wave.compactWaveIntensity
                    spectrum: []
                    isPlaying: true
                    gifURL: page.wave.customWaveGIFURL
                }
            }
        }
        StudioChoiceRow {
            objectName: "waveStyleChoice"
            title: qsTr("Preset")
            selection: page.wave.compactWaveStyle
            options: page.hasGIF ? StudioFigures.waveStyleOptions : StudioFigures.waveStyleOptionsWithoutGIF
            onPicked: value => page.compactWave.setCompactWaveStyle(value)
        }
        StudioChoiceRow {
            objectName: "tintChoice"
            visible: StudioFigures.tintShown(page.wave.compactWaveStyle)
            title: qsTr("Tint")
            selection: page.wave.compactWaveTint
            options: StudioFigures.tintOptions
            onPicked: value => page.compactWave.setCompactWaveTint(value)
        }
        SettingsToggleRow {
            objectName: "pcmToggle"
            label: qsTr("Beat-reactive equalizer")
            checked: page.wave.pcmReactiveEnabled
            dark: page.dark
            onToggled: on => page.compactWave.setPCMReactiveEnabled(on)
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
            value: page.wave.compactWaveSpeed
            readout: StudioFigures.oneDecimal(page.wave.compactWaveSpeed)
            // One read-out column for the section, so its sliders line up.
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.compactWave.updateCompactWaveSpeed(value)
            Layout.fillWidth: true
        }
        StudioSliderRow {
            objectName: "waveEnergySlider"
            label: qsTr("Energy")
            from: 0.3; to: 1.0; stepSize: 0.05
            value: page.wave.compactWaveIntensity
            readout: StudioFigures.localePercent(page.wave.compactWaveIntensity)
            readoutWidth: 44
            dark: page.dark
            onMoved: value => page.compactWave.updateCompactWaveIntensity(value)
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
                onClicked: page.compactWave.chooseCompactWaveGIF()
            }
            Text {
                objectName: "gifName"
                visible: page.hasGIF
                text: page.hasGIF ? StudioFigures.gifFileName(page.wave.customWaveGIFURL) : ""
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
                onClicked: page.compactWave.removeCompactWaveGIF()
            }
        }
        RowLayout {
            objectName: "waveWarning"
            visible: page.wave.hasWaveSettingsMessage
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
                text: page.wave.waveSettingsMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.callout
                color: "#FF9F0A"
                Layout.fillWidth: true
            }
        }
    }
}
