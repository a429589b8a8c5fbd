import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Core

// The Quran card over a state of its own: the title and ayah line with and without the surah
// list, the progress bar and its tooltip, the error line, the chips' actions, what it asks for
// when it appears, and its picture.
Item {
    id: root
    width: 260
    height: 150

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    readonly property color accent: "#30b0c7"
    property var calls: []

    PrayerShot { id: shot }

    Component {
        id: stateComponent
        QuranViewState {
            onToggleQuranRecitationRequested: {
                root.calls.push("recite")
                quranPlaying = !quranPlaying
            }
            onToggleQuranExpandedRequested: root.calls.push("expand")
            onGoToQuranVerseOfDayRequested: root.calls.push("today")
            onLoadQuranSurahsRequested: root.calls.push("surahs")
            onStartQuranAyahLoadRequested: root.calls.push("ayah")
        }
    }
    Component {
        id: cardComponent
        QuranCard {
            x: 10
            y: 10
            width: 238
            height: 113
            accent: root.accent
        }
    }

    TestCase {
        name: "QuranCard"
        when: windowShown

        function makeCard(values) {
            const quranState = stateComponent.createObject(root, values)
            root.calls = []
            const card = createTemporaryObject(cardComponent, root, { quranView: quranState })
            verify(card)
            waitForRendering(card)
            return card
        }

        function text(card, name) {
            return findChild(card, name).text
        }

        function test_appearingAsksForTheText() {
            makeCard({})
            compare(root.calls, ["surahs", "ayah"])
            makeCard({ quranArabic: "\u0628" })
            compare(root.calls, ["surahs"])
        }

        function test_titles() {
            const card = makeCard({ quranSurahNumber: 36, quranAyahNumber: 5 })
            compare(text(card, "quranTitle"), "Surah 36")
            compare(text(card, "quranAyahLine"), "Ayah 5")
            compare(text(card, "quranArabicName"), "\u0633\u064F\u0648\u0631\u064E\u0629\u064C")
            card.quranView.quranSurahs = prayerFixtures.surahs(36, "Ya-Sin", "\u064A\u0633", 83)
            card.quranView.quranSurahName = "Ya-Sin"
            card.quranView.quranSurahArabicName = "\u064A\u0633"
            compare(text(card, "quranTitle"), "Ya-Sin")
            compare(text(card, "quranAyahLine"), "Ayah 5 of 83")
            compare(text(card, "quranArabicName"), "\u064A\u0633")
            compare(card.Accessible.name, "Quran, Ya-Sin Ayah 5 of 83")
        }

        function test_progress() {
            const card = makeCard({ quranSurahNumber: 1, quranAyahNumber: 1 })
            const bar = findChild(card, "quranProgress")
            verify(!bar.visible)
            // Ayah 780 of 6236 lies 12.5% through the Quran.
            card.quranView.quranPage = prayerFixtures.quranAyahs(7, 3, 7, 1, 780)
            verify(bar.visible)
            compare(bar.tooltip, "13% through the whole Quran")
            fuzzyCompare(findChild(card, "quranProgressFill").width, bar.width * 780 / 6236, 0.01)
        }

        function test_errorLine() {
            const card = makeCard({})
            verify(!findChild(card, "quranError").visible)
            card.quranView.quranError = "The Quran text could not be loaded. Check the connection and try again, "
                    + "or pick another surah; the reader keeps what it has."
            const error = findChild(card, "quranError")
            verify(error.visible)
            compare(error.maximumLineCount, 2)
            verify(error.lineCount <= 2)
        }

        function test_chips() {
            const card = makeCard({ quranArabic: "\u0628" })
            const recite = findChild(card, "quranRecite")
            compare(recite.title, "Recite from here")
            compare(recite.symbol, "play.fill")
            mouseClick(recite)
            compare(recite.title, "Pause recitation")
            compare(recite.symbol, "pause.fill")
            mouseClick(recite)
            compare(recite.title, "Recite from here")
            mouseClick(findChild(card, "quranOpen"))
            mouseClick(findChild(card, "quranToday"))
            compare(root.calls, ["surahs", "recite", "recite", "expand", "today", "expand"])
        }

        function test_picture() {
            const card = makeCard({ quranSurahNumber: 36, quranSurahName: "Ya-Sin", quranAyahNumber: 5,
                                    quranArabic: "\u0628" })
            card.quranView.quranPage = prayerFixtures.quranAyahs(83, 3, 83, 440, 3706)
            waitForRendering(card)
            const image = grabImage(card)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/quran-card.png")
            compare(image.width, 238)
            compare(image.height, 113)
            verify(shot.near(image, root.accent) > 60, "accent pixels")
            verify(shot.brighter(image, 0.6) > 150, "white text")
        }
    }
}
