pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// One band row of the deck: the module's band view, as tall as its height rule says and cut
// at its edges. A module without a band view leaves an empty row of no height.
Item {
    id: band

    /// A Module.ID.
    property int module: Module.None
    /// The model's feature states; each band view is handed the one it reads.
    required property FeatureRegistry features
    /// The calendar feature the big calendar band and the empty-state rule read.
    property CalendarFeature calendar: features.calendar
    /// The smart-home feature its band and the empty-state rule read.
    property SmartHomeFeature smartHome: features.smartHome
    /// The PDF quick editor its band and the band's height read.
    property PDFQuickEditFeature pdfQuickEdit: features.pdfQuickEdit
    /// The lyrics feature its band and the band's focus height read.
    property LyricsFeature lyrics: features.lyrics
    /// The voice memos their band and the empty-state rule read.
    property VoiceMemoFeature voiceMemo: features.voiceMemo
    /// The speed test its band runs.
    property SpeedTestFeature speedTest: features.speedTest
    /// The tool features their bands read.
    property DictionaryFeature dictionary: features.dictionary
    property OCRFeature ocr: features.ocr
    property ImageConverterFeature imageConverter: features.imageConverter
    /// The lyrics band's chosen height step, points, while `hasChosenHeight`.
    property bool hasChosenHeight: false
    property real chosenHeight: 0
    signal pdfDocumentOpened()

    readonly property bool lyricsFocus: lyrics ? lyrics.state.showsLyricsFocus : false
    // An open PDF makes the band tall.
    readonly property bool pdfDocumentOpen: pdfQuickEdit.state.pdfDocumentOpen
    readonly property Item view: loader.item as Item
    // A band with nothing set up yet shows its empty state and is as tall as that, by the
    // same rule the panel sizes its window with.
    readonly property bool unconfigured: BandViewLogic.unconfiguredOf(
        module, smartHome.state.tuya, calendar.state.calendar,
        voiceMemo.state.audioRecordings.length > 0, voiceMemo.state.isRecordingAudio)
    readonly property real bandHeight: BandViewLogic.heightOf(module, hasChosenHeight, chosenHeight, lyricsFocus,
                                                              pdfDocumentOpen, unconfigured)

    implicitHeight: bandHeight
    height: bandHeight
    clip: true

    ContextLoader {
        id: loader
        anchors.fill: parent
        sourceComponent: band.viewOf(BandViewLogic.viewNameOf(band.module))
    }

    Component { id: shortcutsBand; ShortcutsBand { linkShortcuts: band.features.linkShortcuts } }
    Component { id: aIBalanceBand; AIBalanceBand { usage: band.features.aiUsage } }
    Component { id: deliveryBand; DeliveryBand { delivery: band.features.delivery } }
    Component { id: clickUpBand; ClickUpBand { clickUpFeature: band.features.clickUp } }
    Component { id: dictionaryBand; DictionaryBand { dictionary: band.dictionary } }
    Component { id: devToolsBand; DevToolsBand { panel: band.features.panelPresentation } }
    Component { id: oCRBand; OCRBand { ocr: band.ocr } }
    Component { id: speedTestBand; SpeedTestBand { speedTest: band.speedTest } }
    Component { id: translateBand; TranslateBand { translate: band.features.translate } }
    Component { id: imageConverterBand; ImageConverterBand { converter: band.imageConverter } }
    Component { id: recorderBand; RecorderBand { voiceMemo: band.voiceMemo } }
    Component { id: airDropBand; AirDropBand { airDrop: band.features.airDrop } }
    Component { id: rSSBand; RSSBand { newsFeed: band.features.newsFeed } }
    Component { id: bigCalendarBand; BigCalendarBand { calendar: band.calendar } }
    Component { id: googleAnalyticsBand; GoogleAnalyticsBand { analyticsFeature: band.features.analytics } }
    Component { id: smartHomeBand; SmartHomeBand { smartHome: band.smartHome } }
    Component {
        id: lyricsBand
        LyricsBand {
            lyrics: band.lyrics
            nowPlaying: band.features.media
            height: band.bandHeight
        }
    }
    Component {
        id: pdfQuickEditBand
        PDFQuickEditBand {
            pdfQuickEdit: band.pdfQuickEdit
            onDocumentOpened: band.pdfDocumentOpened()
        }
    }

    // The view of each band module, by the name the module's rule gives; null for none.
    function viewOf(name: string): Component {
        switch (name) {
        case "ShortcutsBand": return shortcutsBand
        case "AIBalanceBand": return aIBalanceBand
        case "DeliveryBand": return deliveryBand
        case "ClickUpBand": return clickUpBand
        case "DictionaryBand": return dictionaryBand
        case "DevToolsBand": return devToolsBand
        case "OCRBand": return oCRBand
        case "SpeedTestBand": return speedTestBand
        case "TranslateBand": return translateBand
        case "ImageConverterBand": return imageConverterBand
        case "RecorderBand": return recorderBand
        case "AirDropBand": return airDropBand
        case "RSSBand": return rSSBand
        case "BigCalendarBand": return bigCalendarBand
        case "GoogleAnalyticsBand": return googleAnalyticsBand
        case "SmartHomeBand": return smartHomeBand
        case "LyricsBand": return lyricsBand
        case "PDFQuickEditBand": return pdfQuickEditBand
        }
        return null
    }
}
