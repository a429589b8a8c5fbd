pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// One page of the printed Mushaf as a framed card: the open surah's ayahs on the selected
// ayah's page, word by word in right-to-left lines, each closed by its number; over a surah's
// opening page its banner and (but in surahs 1 and 9) the basmala. A tap on a word or number
// selects its ayah; the page keeps the selected ayah in the middle of the view, moving there
// on a spring (at once when the desktop asks for less motion, or on a new page).
Item {
    id: page

    required property QuranFeature quran
    readonly property QuranState quranState: quran.state

    readonly property real textSize: MushafPageLogic.textSize(quranState.quranFontSize)
    readonly property mushafTheme theme: MushafPageLogic.theme(quranState.quranDarkPage)
    // The selected ayah's printed page; the words are made again only when it changes.
    // The logic reads the state itself; each binding names what it follows.
    readonly property int pageNumber: {
        quranState.quranPage
        quranState.quranAyahNumber
        return MushafPageLogic.pageOf(quranState)
    }
    readonly property var items: { // mushafItem values: Qt 6.4's compiler empties a typed list of a value type
        quranState.quranPage
        quranState.quranSurahNumber
        return MushafPageLogic.itemsOnPage(quranState, pageNumber)
    }
    readonly property bool startsSurah: {
        quranState.quranPage
        quranState.quranAyahNumber
        return MushafPageLogic.startsSurah(quranState)
    }
    readonly property string scrollIdentity: viewModel.scrollIdentity

    QuranReaderModel {
        id: viewModel
        state: page.quranState
    }
    readonly property alias scroller: scroller

    // The item the page scrolls to: the selected ayah's first word.
    function anchorItem(): Item {
        const name = "ayah-" + quranState.quranAyahNumber
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].objectName === name)
                return flow.children[i]
        }
        return null
    }

    function scrollToSelected(animated: bool) {
        // The words and the column are placed before the next frame; read them placed now.
        flow.forceLayout()
        stack.forceLayout()
        // var: Qt 6.4's compiler cannot check a block-scoped name that an inner block reads.
        var target = anchorItem()
        if (!target)
            return
        var y = target.mapToItem(scroller.contentItem, 0, 0).y
        var offset = MushafPageLogic.centredOffset(y, target.height, scroller.height, scroller.contentHeight)
        scrollAnimation.stop()
        if (animated && !Motion.reduce) {
            scrollFrom = scroller.contentY
            scrollTo = offset
            scrollProgress = 0
            scrollAnimation.start()
        } else {
            scroller.contentY = offset
        }
    }

    // The spring's run: a linear progress the curve is read at.
    property real scrollFrom: 0
    property real scrollTo: 0
    property real scrollProgress: 1
    onScrollProgressChanged: scroller.contentY = scrollFrom + (scrollTo - scrollFrom) * MushafPageLogic.scroll.valueAt(scrollProgress)

    // Scrolls once the change that asked for it has settled (the words placed); a request
    // without animation wins over one with it.
    function requestScroll(animated: bool): void {
        scrollTimer.animated = scrollTimer.running ? scrollTimer.animated && animated : animated
        scrollTimer.restart()
    }
    Timer {
        id: scrollTimer
        property bool animated: false
        interval: 0
        onTriggered: page.scrollToSelected(animated)
    }

    // A new surah or page starts at its top and goes straight to the selected ayah.
    onScrollIdentityChanged: {
        scrollAnimation.stop()
        scroller.contentY = 0
        requestScroll(false)
    }
    Connections {
        target: page.quranState
        function onQuranAyahNumberChanged() { page.requestScroll(true) }
    }
    Component.onCompleted: requestScroll(false)
    // A page that changes size (the reader growing, the translation below it changing) breaks
    // its lines anew; the selected ayah stays in the middle.
    onWidthChanged: if (!scrollAnimation.running) requestScroll(false)
    onHeightChanged: if (!scrollAnimation.running) requestScroll(false)

    // The card's shadow: black at 0.45, blurred by 18 and dropped by 8. Blurred once and
    // stretched to the card's size, so it follows the page on every frame while the reader
    // grows.
    MushafShadow {
        id: shadow
        objectName: "mushafShadow"
        readonly property real drop: 8
        y: drop
        width: page.width
        height: page.height
        radius: 18
        blur: 18
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    Rectangle {
        id: card
        objectName: "mushafCard"
        anchors.fill: parent
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0; color: page.theme.pageTop }
            GradientStop { position: 1; color: page.theme.pageBottom }
        }
        border.width: 1.5
        border.color: page.theme.frame
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: 12
        color: "transparent"
        border.width: 0.75
        border.color: page.theme.innerRule
    }

    Flickable {
        id: scroller
        objectName: "mushafScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: stack.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation {
            id: scrollAnimation
            target: page
            property: "scrollProgress"
            from: 0
            to: 1
            duration: MushafPageLogic.scroll.duration
        }

        Column {
            id: stack
            x: 26
            width: scroller.width - 52
            topPadding: 22
            bottomPadding: 22
            spacing: 12

            MushafBanner {
                objectName: "mushafBanner"
                width: parent.width
                visible: page.startsSurah
                theme: page.theme
                textSize: page.textSize
                fontFamily: MushafPageLogic.fontFamily
                title: MushafPageLogic.bannerTitle(page.quranState.quranSurahArabicName)
                subtitle: viewModel.subtitle
                subtitleText: viewModel.subtitleText
            }
            Text {
                objectName: "mushafBasmala"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: {
                    page.quranState.quranPage
                    page.quranState.quranAyahNumber
                    page.quranState.quranSurahNumber
                    return MushafPageLogic.showsBasmala(page.quranState)
                }
                text: MushafPageLogic.basmala
                textFormat: Text.PlainText
                font.family: MushafPageLogic.fontFamily
                font.pixelSize: page.textSize
                color: page.theme.ink
                LayoutMirroring.enabled: true
            }
            MushafFlow {
                id: flow
                objectName: "mushafFlow"
                width: parent.width
                height: implicitHeight
                spacing: page.textSize * 0.24
                lineSpacing: page.textSize * 0.22
                layoutDirection: Qt.RightToLeft

                Repeater {
                    model: page.items
                    MushafWord {
                        required property mushafItem modelData
                        item: modelData
                        theme: page.theme
                        selected: modelData.ayah === page.quranState.quranAyahNumber
                        textSize: page.textSize
                        fontFamily: MushafPageLogic.fontFamily
                        onTapped: ayah => page.quran.selectQuranAyah(ayah)
                    }
                }
            }
        }
    }
}
