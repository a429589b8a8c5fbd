import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The Quran reader and its Mushaf page over a Quran feature on test services: the flow's worked example,
// the juz badge, the banner and basmala, tapping a word or number selects its ayah, the
// selected ayah scrolls to the middle, the page colours, the toolbar's actions, and pictures of
// both page themes.
Item {
    id: root
    width: 640
    height: 480

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    property var calls: []

    PrayerShot { id: shot }

    Component {
        id: readerComponent
        QuranReader {
            property QuranFeatureFixture fixture: null
            width: root.width
            height: root.height
        }
    }
    Component {
        id: flowComponent
        MushafFlow {
            width: 100
            spacing: 4
            lineSpacing: 3
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: [[30, 20], [30, 20], [30, 20], [50, 24]]
                Item {
                    required property var modelData
                    implicitWidth: modelData[0]
                    implicitHeight: modelData[1]
                }
            }
        }
    }

    TestCase {
        name: "QuranReader"
        when: windowShown

        // Surah 2 with 40 ayahs of 12 words on one printed page, ayah 1 selected, the reader
        // open; the feature's operations are collected in root.calls by name.
        function makeReader(values) {
            const base = { quranSurahNumber: 2, quranAyahNumber: 1, quranMushafPage: 2, quranFontSize: 30,
                           quranSurahName: "Al-Baqara", quranRevelation: "Medinan", quranExpanded: true,
                           quranPage: prayerFixtures.quranAyahs(40, 12, 40, 2, 8) }
            for (const key in values)
                base[key] = values[key]
            const fixture = QuranFixtures.make(base)
            root.calls = []
            fixture.called.connect(name => root.calls.push(name))
            const reader = createTemporaryObject(readerComponent, root, { quran: fixture.feature })
            verify(reader)
            reader.fixture = fixture
            reader.Window.window.update()
            waitForRendering(reader)
            return reader
        }

        // The operations called that are among `names`, in order.
        function callsAmong(names) {
            return root.calls.filter(name => names.includes(name))
        }

        function flowOf(reader) {
            return findChild(reader, "mushafFlow")
        }

        function word(reader, ayah) {
            return findChild(flowOf(reader), "ayah-" + ayah)
        }

        // How far the item's middle lies from the middle of the page's visible area.
        function offCentre(reader, item) {
            const scroller = findChild(reader, "mushafScroller")
            const middle = item.mapToItem(scroller, 0, item.height / 2).y
            return Math.abs(middle - scroller.height / 2)
        }

        function test_flowWorkedExample() {
            const flow = createTemporaryObject(flowComponent, root)
            flow.forceLayout()
            compare(flow.implicitHeight, 47)
            const expected = [[70, 0], [35, 0], [0, 0], [25, 23]]
            let placed = 0
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.implicitWidth === 0)
                    continue
                compare([child.x, child.y], expected[placed])
                compare([child.width, child.height], [child.implicitWidth, child.implicitHeight])
                ++placed
            }
            compare(placed, 4)
        }

        function test_juzBadge_data() {
            return [
                { tag: "page 1", page: 1, juz: "JUZ 1" },
                { tag: "page 21", page: 21, juz: "JUZ 1" },
                { tag: "page 22", page: 22, juz: "JUZ 2" },
                { tag: "page 42", page: 42, juz: "JUZ 3" },
                { tag: "page 581", page: 581, juz: "JUZ 29" },
                { tag: "page 604", page: 604, juz: "JUZ 30" },
            ]
        }

        function test_juzBadge(data) {
            const reader = makeReader({ quranMushafPage: data.page })
            verify(findChild(reader, "quranPageBadge").visible)
            compare(findChild(reader, "quranPageText").text, "PAGE " + data.page)
            compare(findChild(reader, "quranJuzText").text, data.juz)
            reader.fixture.assign("quranMushafPage", undefined)
            verify(!findChild(reader, "quranPageBadge").visible)
        }

        function test_bannerAndBasmala_data() {
            return [
                { tag: "surah 2 opening page", surah: 2, ayah: 1, banner: true, basmala: true },
                { tag: "surah 1", surah: 1, ayah: 1, banner: true, basmala: false },
                { tag: "surah 9", surah: 9, ayah: 1, banner: true, basmala: false },
                { tag: "a later page", surah: 2, ayah: 12, perPage: 10, banner: false, basmala: false },
            ]
        }

        function test_bannerAndBasmala(data) {
            const reader = makeReader({ quranSurahNumber: data.surah, quranAyahNumber: data.ayah,
                                        quranPage: prayerFixtures.quranAyahs(40, 12, data.perPage ?? 40, 2, 8) })
            compare(findChild(reader, "mushafBanner").visible, data.banner)
            compare(findChild(reader, "mushafBasmala").visible, data.basmala)
            compare(findChild(reader, "mushafBannerTitle").text, "\u0633\u064F\u0648\u0631\u064E\u0629\u064F")
        }

        function test_emptyPageWhileLoading() {
            const reader = makeReader({ quranAyahNumber: 41 })
            verify(!findChild(reader, "mushafBanner").visible)
            verify(!findChild(reader, "mushafBasmala").visible)
            compare(flowOf(reader).implicitHeight, 0)
        }

        function test_tappingAWordSelectsItsAyah() {
            const reader = makeReader({})
            const first = word(reader, 3)
            verify(first)
            const theme = MushafPageLogic.theme(reader.fixture.state.quranDarkPage)
            mouseClick(first)
            compare(callsAmong(["selectQuranAyah"]), ["selectQuranAyah"])
            compare(reader.fixture.state.quranAyahNumber, 3)
            tryVerify(() => String(first.children[0].color) === String(theme.selectedInk))
            // The words stay the same items; the marker of the ayah turns at once.
            compare(word(reader, 3), first)
            // Its closing number: the item after its last word.
            const flow = flowOf(reader)
            let marker = null
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.item !== undefined && child.item.marker && child.item.ayah === 4)
                    marker = child
            }
            verify(marker)
            mouseClick(marker)
            compare(callsAmong(["selectQuranAyah"]), ["selectQuranAyah", "selectQuranAyah"])
            compare(reader.fixture.state.quranAyahNumber, 4)
            compare(String(marker.children[0].color), String(theme.markerSelected))
        }

        function test_selectedAyahScrollsToTheMiddle() {
            const reader = makeReader({})
            const scroller = findChild(reader, "mushafScroller")
            verify(scroller.contentHeight > scroller.height * 3)
            // Ayah 1 under the banner and basmala is already in the middle.
            tryVerify(() => offCentre(reader, word(reader, 1)) < 1.5)
            // Selected elsewhere (the recitation moving on): the page follows.
            reader.fixture.assign("quranAyahNumber", 20)
            tryVerify(() => offCentre(reader, word(reader, 20)) < 1.5, 3000)
            // A tap on a word in view selects its ayah and brings it to the middle.
            const next = word(reader, 22)
            verify(next.mapToItem(scroller, 0, 0).y > 0 && next.mapToItem(scroller, 0, 0).y < scroller.height)
            mouseClick(next)
            compare(reader.fixture.state.quranAyahNumber, 22)
            tryVerify(() => offCentre(reader, word(reader, 22)) < 1.5, 3000)
            // The last ayah cannot reach the middle: the page stops at its end.
            reader.fixture.assign("quranAyahNumber", 40)
            tryCompare(scroller, "contentY", scroller.contentHeight - scroller.height, 3000)
        }

        function test_anotherPageStartsAtTheSelectedAyah() {
            const reader = makeReader({ quranAyahNumber: 1, quranPage: prayerFixtures.quranAyahs(40, 12, 20, 2, 8) })
            // Ayah 35 is on the next printed page: a new page, put straight at the ayah.
            reader.fixture.assign("quranAyahNumber", 35)
            reader.fixture.assign("quranMushafPage", 3)
            tryVerify(() => word(reader, 35) !== null && offCentre(reader, word(reader, 35)) < 1.5, 3000)
            verify(word(reader, 1) === null)
        }

        function test_pageColours() {
            const reader = makeReader({ quranDarkPage: false })
            const card = findChild(reader, "mushafCard")
            const same = (a, b) => String(a) === String(b)
            verify(same(card.gradient.stops[0].color, MushafPalette.cream))
            verify(same(card.gradient.stops[1].color, MushafPalette.creamShade))
            const other = word(reader, 2)
            verify(same(other.children[0].color, MushafPageLogic.theme(false).ink))
            verify(same(word(reader, 1).children[0].color, MushafPalette.green))
            reader.fixture.assign("quranDarkPage", true)
            verify(same(card.gradient.stops[0].color, Qt.rgba(0.06, 0.06, 0.06, 1)))
            tryVerify(() => same(other.children[0].color, MushafPageLogic.theme(true).ink))
            tryVerify(() => same(word(reader, 1).children[0].color, MushafPalette.gold))
        }

        function test_toolbarActions_data() {
            return [
                { tag: "close", name: "quranClose", call: "toggleQuranExpanded", field: "quranExpanded", value: false },
                { tag: "larger", name: "quranLarger", call: "setQuranFontSize", field: "quranFontSize", value: 32 },
                { tag: "smaller", name: "quranSmaller", call: "setQuranFontSize", field: "quranFontSize", value: 28 },
                { tag: "bookmark", name: "quranBookmark", call: "toggleQuranBookmark", field: "quranBookmarks", value: ["2:1"] },
                { tag: "copy", name: "quranCopy", call: "copyQuranAyah" },
                { tag: "next page behind the left chevron", name: "quranNextPage", call: "stepQuranPage",
                  field: "quranSurahNumber", value: 3 },
                { tag: "previous page behind the right chevron", name: "quranPreviousPage", call: "stepQuranPage",
                  field: "quranSurahNumber", value: 1 },
                { tag: "recite", name: "quranReaderRecite", call: "toggleQuranRecitation", field: "quranPlaying", value: true },
            ]
        }

        function test_toolbarActions(data) {
            const reader = makeReader({})
            mouseClick(findChild(reader, data.name))
            compare(root.calls[0], data.call)
            if (data.field !== undefined)
                compare(reader.fixture.state[data.field], data.value)
        }

        function test_bookmarkAndTranslation() {
            const reader = makeReader({ quranBookmarks: ["2:1"], quranTranslation: "In the name of God." })
            const bookmark = findChild(reader, "quranBookmark")
            compare(bookmark.title, "Remove bookmark")
            compare(bookmark.symbol, "bookmark.fill")
            reader.fixture.assign("quranBookmarks", [])
            compare(bookmark.title, "Bookmark ayah")
            verify(findChild(reader, "quranTranslationPanel").visible)
            compare(findChild(reader, "quranReference").text, "2:1")
            compare(findChild(reader, "quranTranslationScroller").height, 18)
            reader.fixture.assign("quranTranslation", "")
            verify(!findChild(reader, "quranTranslationPanel").visible)
            compare(findChild(reader, "quranPositionLine").text, "0.1% through the Quran")
            compare(findChild(reader, "quranReciterName").text, "Mishary Alafasy")
        }

        function test_bookmarksMenuFollowsTheBookmarks() {
            const reader = makeReader({ quranBookmarks: [] })
            const menu = findChild(reader, "quranBookmarksMenu")
            compare(menu.count, 1)
            compare(menu.itemAt(0).text, "No bookmarks yet")
            verify(!menu.itemAt(0).enabled)
            reader.fixture.assign("quranBookmarks", ["2:1", "3:4"])
            compare(menu.count, 2)
            compare(menu.itemAt(1).text, reader.quran.quranBookmarkTitle("3:4"))
            verify(menu.itemAt(0).enabled)
            verify(menu.itemAt(1).enabled)
        }

        function test_anotherAyahsTranslationCrossFades() {
            const reader = makeReader({ quranTranslation: "The first ayah." })
            const fade = findChild(reader, "quranAyahFade")
            const leaving = findChild(reader, "quranLeavingTranslation")
            verify(!leaving.visible)
            // As the feature does: the ayah moves on, then its translation arrives.
            reader.fixture.assign("quranAyahNumber", 2)
            reader.fixture.assign("quranTranslation", "The second ayah.")
            compare(findChild(reader, "quranReference").text, "2:2")
            compare(findChild(reader, "quranTranslationText").text, "The second ayah.")
            if (Motion.reduce) {
                verify(!fade.running)
                verify(!leaving.visible)
            } else {
                // The last ayah's panel fades out over the new one, easing out over 0.2 s.
                compare(fade.animation.duration, 200)
                verify(fade.running)
                verify(leaving.visible)
                compare(findChild(leaving, "quranLeavingText").text, "The first ayah.")
                compare(leaving.opacity, 1)
                compare(findChild(reader, "quranTranslationRow").opacity, 0)
                tryVerify(() => !fade.running)
                compare(findChild(reader, "quranTranslationRow").opacity, 1)
            }
            verify(!leaving.visible)
            // Hidden, another ayah's panel is there at once.
            reader.visible = false
            reader.fixture.assign("quranAyahNumber", 3)
            verify(!fade.running)
        }

        function test_pageCastsABlurredShadow() {
            const reader = makeReader({})
            const page = findChild(reader, "mushafPage")
            const shadow = findChild(reader, "mushafShadow")
            compare(shadow.blur, 18)
            compare(shadow.drop, 8)
            reader.Window.window.update()
            waitForRendering(reader)
            const image = grabImage(reader)
            const bottom = page.mapToItem(reader, page.width / 2, page.height)
            const left = page.mapToItem(reader, 0, page.height / 2)
            const brightness = (x, y) => { const c = image.pixel(x, y); return c.r + c.g + c.b }
            const ambient = MushafPalette.ambient.r + MushafPalette.ambient.g + MushafPalette.ambient.b
            // Darker than the reader's background just under the page, where the drop puts it,
            // and fading out beside it, where only the blur reaches.
            verify(brightness(bottom.x, bottom.y + 4) < ambient - 0.02, String(brightness(bottom.x, bottom.y + 4)))
            verify(brightness(left.x - 3, left.y) < ambient - 0.005, String(brightness(left.x - 3, left.y)))
            verify(brightness(left.x - 3, left.y) > brightness(bottom.x, bottom.y + 4))
        }

        function test_pictures_data() {
            return [
                { tag: "parchment", dark: false, file: "quran-reader-parchment.png", ink: MushafPalette.ink },
                { tag: "dark", dark: true, file: "quran-reader-dark.png", ink: Qt.rgba(0.94, 0.94, 0.94, 1) },
            ]
        }

        function test_pictures(data) {
            const reader = makeReader({ quranDarkPage: data.dark, quranSurahArabicName: "\u0633\u064F\u0648\u0631\u064E\u0629\u064F \u0671\u0644\u0652\u0628\u064E\u0642\u064E\u0631\u064E\u0629\u0650",
                                        quranTranslation: "This is the Book about which there is no doubt.",
                                        quranAyahNumber: 2 })
            tryVerify(() => offCentre(reader, word(reader, 2)) < 1.5 || findChild(reader, "mushafScroller").contentY === 0)
            reader.Window.window.update()
            waitForRendering(reader)
            const image = grabImage(reader)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file)
            compare(image.width, 640)
            compare(image.height, 480)
            // The page's own colour fills much of the picture, and the gold chrome shows.
            const page = data.dark ? Qt.rgba(0.04, 0.04, 0.04, 1) : MushafPalette.cream
            verify(shot.near(image, page) > 40000, "page pixels")
            verify(shot.near(image, MushafPalette.gold) > 80, "gold pixels")
        }
    }
}
