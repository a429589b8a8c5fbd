import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The expanded panel: the top bar beside a camera housing, the media header or the track
// details, and the deck, in one vertical scroll view; the Quran reader lies over it when open.
Item {
    id: view

    // The model's feature states: the media views', the top bar's and the deck's.
    required property FeatureRegistry features
    // The model as the deck's editor sees it; none leaves the deck empty.
    required property DeckLayoutTarget deckTarget
    // The header's wave and the artwork's badge.
    required property CompactWaveState wave
    property real notchWidth: 0
    property real notchHeight: 0
    signal openDashboard()
    signal pdfDocumentOpened()

    // The Quran reader's feature: the model's; free-standing states have none.
    property QuranFeature quran: features.quran
    // The deck's layout, edit mode and camera preview: the model's, or a test's own.
    property DeckLayoutFeature deckLayout: features.deckLayout
    readonly property bool quranOpen: quran !== null && quran.state.quranExpanded
    /// The playing track the header and the track details show and command.
    property MediaFeature media: features.media
    readonly property bool trackDetails: media !== null && media.state.showsTrackDetails
    // Chassis motion, or a short ease-out when the desktop asks for less.
    readonly property int motionDuration: Motion.reduce ? 200 : 380
    readonly property int motionEasing: Motion.reduce ? Easing.OutQuad : Easing.OutCubic
    /// The panel's gestures, handed the deck's frames so that no swipe starts where the deck
    /// takes horizontal drags for itself (its carousels and grips); none tells nobody. Once the
    /// deck is gone, its frames are too.
    property NotchRootGestures gestures: null
    onGesturesChanged: if (gestures) gestures.deckFrames = deck.registry
    Component.onCompleted: if (gestures) gestures.deckFrames = deck.registry

    // The reader grows from the Quran card's place in the deck and shrinks back into it, on the
    // card's spring; under reduce motion card and reader cross-fade in place. Nothing moves
    // while the panel is hidden.
    DeckFollower {
        id: quranMorph
        objectName: "quranMorph"
        target: view.quranOpen ? 1 : 0
        animation: Motion.reduce ? QuranCardLogic.openAnimationReduced : QuranCardLogic.openAnimation
        active: view.visible
    }
    // The card's frame in this view when the reader last opened or closed; the whole view when
    // the deck shows no Quran card.
    property rect quranCardFrame: Qt.rect(0, 0, width, height)
    onQuranOpenChanged: {
        if (deck.quranCell) {
            var origin = deck.quranCell.mapToItem(view, Qt.point(0, 0))
            quranCardFrame = Qt.rect(origin.x, origin.y, deck.quranCell.width, deck.quranCell.height)
        } else {
            quranCardFrame = Qt.rect(0, 0, width, height)
        }
    }

    Flickable {
        id: scroller
        objectName: "expandedScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: stack.height
        flickableDirection: Flickable.VerticalFlick
        // Bounces only when there is something to scroll; draws beyond its edges.
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        interactive: contentHeight > height && !view.quranOpen
        clip: false
        // Under the reader the deck keeps its place, unseen and out of reach.
        opacity: 1 - Math.max(0, Math.min(1, quranMorph.value))
        enabled: !view.quranOpen
        Accessible.ignored: view.quranOpen

        Column {
            id: stack
            objectName: "expandedStack"
            width: scroller.width
            spacing: 0

            NotchTopBar {
                objectName: "topBar"
                visible: view.notchHeight > 1
                width: parent.width
                height: visible ? NotchViewLogic.expandedTopInset(view.notchHeight) : 0
                deckLayout: view.deckLayout
                notchWidth: view.notchWidth
                onOpenDashboard: view.openDashboard()
            }

            // The header and the band share one slot: the band slides in from the top and
            // leaves 12 points upwards while fading.
            Item {
                id: headerSlot
                width: parent.width
                height: view.trackDetails ? NotchViewLogic.trackDetailsBandHeight : NotchViewLogic.mediaHeaderHeight
                clip: true
                Behavior on height { NumberAnimation { duration: view.motionDuration; easing.type: view.motionEasing } }

                MediaHeader {
                    id: header
                    width: parent.width
                    height: NotchViewLogic.mediaHeaderHeight
                    visible: opacity > 0
                    opacity: view.trackDetails ? 0 : 1
                    nowPlaying: view.media
                    look: view.wave
                    showsDashboardButton: view.notchHeight <= 1
                    onOpenDashboard: view.openDashboard()
                    Behavior on opacity { NumberAnimation { duration: view.motionDuration; easing.type: view.motionEasing } }
                }
                TrackDetailsBand {
                    id: band
                    width: parent.width
                    height: NotchViewLogic.trackDetailsBandHeight
                    visible: opacity > 0
                    opacity: view.trackDetails ? 1 : 0
                    nowPlaying: view.media
                    look: view.wave

                    ParallelAnimation {
                        id: bandIn
                        NumberAnimation { target: band; property: "y"; from: -band.height; to: 0; duration: view.motionDuration; easing.type: view.motionEasing }
                        NumberAnimation { target: band; property: "opacity"; from: 0; to: 1; duration: view.motionDuration; easing.type: view.motionEasing }
                    }
                    ParallelAnimation {
                        id: bandOut
                        NumberAnimation { target: band; property: "y"; to: -12; duration: view.motionDuration; easing.type: view.motionEasing }
                        NumberAnimation { target: band; property: "opacity"; to: 0; duration: view.motionDuration; easing.type: view.motionEasing }
                    }
                    Connections {
                        target: view
                        function onTrackDetailsChanged() {
                            // The artwork flies between the header's place and the band's
                            // resting place (the band at the top of the slot).
                            const inHeader = header.artwork.mapToItem(header, 0, 0, header.artwork.width, header.artwork.height)
                            const inBand = band.artwork.mapToItem(band, 0, 0, band.artwork.width, band.artwork.height)
                            if (view.trackDetails) {
                                bandOut.stop(); bandIn.restart()
                                band.artwork.flyFrom(inHeader, inBand)
                            } else {
                                bandIn.stop(); bandOut.restart()
                                header.artwork.flyFrom(inBand, inHeader)
                            }
                        }
                    }
                }
            }

            // The deck reads the feature states and the layout the application hands over.
            NotchLayoutView {
                id: deck
                width: parent.width
                // A column skips an item of no height: an empty deck still keeps its place.
                height: Math.max(implicitHeight, 0.01)
                features: view.features
                quran: view.quran
                deckLayout: view.deckLayout
                target: view.deckTarget
                quranReaderShown: quranMorph.value
                // What the scroller shows, and a row's height beyond each edge so a card is
                // drawn before it scrolls in.
                shownFrom: scroller.contentY - y - unit
                shownTo: scroller.contentY - y + scroller.height + unit
                onOpenDashboard: view.openDashboard()
                onPdfDocumentOpened: view.pdfDocumentOpened()
            }
        }
    }

    // Laid out at its size on every frame of the motion, never drawn scaled: the page's lines
    // break at the width the reader has at that moment.
    QuranReader {
        id: reader
        objectName: "quranCard"
        readonly property rect from: view.quranCardFrame
        readonly property real grown: Motion.reduce ? 1 : quranMorph.value
        x: from.x * (1 - grown)
        y: from.y * (1 - grown)
        width: from.width + (view.width - from.width) * grown
        height: from.height + (view.height - from.height) * grown
        growing: quranMorph.running && !Motion.reduce
        quran: view.quran
        visible: view.quranOpen || quranMorph.running
        opacity: Math.max(0, Math.min(1, quranMorph.value))
        topInset: view.notchHeight
    }
}
