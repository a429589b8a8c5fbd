// The texts, choices and geometry of the link band, the file shelf, the voice memo band and the
// transcript card, as tables.
#include "CorvanePanelUI/Bands/LinkShortcuts/LinkBandLogic.h"
#include "CorvanePanelUI/Bands/VoiceMemo/VoiceMemoBandModel.h"
#include "CorvanePanelUI/Bands/VoiceMemo/VoiceMemoBandLogic.h"
#include "CorvanePanelUI/Cards/FileShelf/ShelfCardLogic.h"
#include "CorvanePanelUI/Cards/FileShelf/ShelfCardViewState.h"
#include "CorvanePanelUI/Cards/Transcript/TranscriptCardLogic.h"
#include "FeatureTestContext.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace EverydayCardsLogicTest {

namespace {

using Urls = QList<QUrl>;

// Keeps the order of the texts, because the list comparisons in the tests are sensitive to order.
Urls everydayUrls(const QStringList &texts)
{
    Urls urls;
    for (const QString &text : texts)
        urls.append(QUrl(text));
    return urls;
}

// The id is left as ShortcutGroup makes it, so a test that needs it reads it back from the group.
ShortcutGroup everydayGroup(const QString &name, const QStringList &members)
{
    ShortcutGroup group;
    group.name = name;
    group.urls = members;
    return group;
}

// Memos made here differ only in name and address: the date is null and the length is one second
// for each. Their place in a list is therefore the only thing that can mark one as newer.
AudioRecording everydayMemo(const QString &name)
{
    return {QUrl::fromLocalFile(u"/memos/"_s + name + u".m4a"_s), name, QDateTime(), 1};
}

/// A transcript whose last failure is the raw `error`; none for an empty text.
TranscriptState transcriptFailing(const QString &error)
{
    TranscriptState state;
    state.error = fromRaw<TranscriberError>(error);
    return state;
}

} // namespace

// The tests call the free functions of the logic namespaces with plain values, mostly as tables
// whose `_data` slot supplies the rows. Two slots go further: shelfViewStateKeepsTheCardsLists
// drives a real shelf feature through the view state, and memoPlayingMark binds a band model to a
// state. Those two also cover what a pure function cannot show, such as which signals are sent and
// what is remembered between calls.
class tst_EverydayCardsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addedLink_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("added");

        const QString a = u"https://a.example/"_s, b = u"https://b.example/"_s, c = u"https://c.example/"_s;
        // The rows fit one rule: the first link afterwards is reported when it differs from the
        // first link before. Three links dropped together therefore report only c, which ended up
        // in front.
        QTest::newRow("first link") << QStringList{} << QStringList{a} << a;
        QTest::newRow("three dropped: the last one first") << QStringList{} << QStringList{c, b, a} << c;
        QTest::newRow("saved link moved to the front") << QStringList{a, b, c} << QStringList{c, a, b} << c;
        QTest::newRow("the first link again: nothing") << QStringList{a, b} << QStringList{a, b} << QString();
        // Here b is reported although it was saved all along, since only the front of the list is
        // compared. The file shelf differs: its highlight stays off after a removal, as
        // shelfHighlight_data shows.
        QTest::newRow("first removed: the next is noticed") << QStringList{a, b, c} << QStringList{b, c} << b;
        QTest::newRow("last removed: nothing") << QStringList{a, b, c} << QStringList{a, b} << QString();
        QTest::newRow("all removed: nothing") << QStringList{a} << QStringList{} << QString();
    }
    void addedLink()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, added);
        QCOMPARE(LinkBandLogic::addedLink(everydayUrls(before), everydayUrls(after)), QUrl(added));
    }

    void droppedLinksKeepThoseWithAHost()
    {
        // The file address and the mail address have no host and are left out. The two web links
        // stay, in the order they were dropped.
        const Urls dropped = everydayUrls({u"https://a.example/x"_s, u"file:///tmp/notes.txt"_s,
                                           u"mailto:someone@example.org"_s, u"http://b.example"_s});
        QCOMPARE(LinkBandLogic::droppedLinks(dropped), everydayUrls({u"https://a.example/x"_s, u"http://b.example"_s}));
        // A drop without one usable link gives an empty list.
        QCOMPARE(LinkBandLogic::droppedLinks(everydayUrls({u"file:///tmp/a"_s})), Urls{});
    }

    void groupsNarrowTheStrip()
    {
        const QString a = u"https://a.example/"_s, b = u"https://b.example/"_s, c = u"https://c.example/"_s;
        const Urls links = everydayUrls({a, b, c});
        // The group names c before a, the reverse of their order in the band, so that the test can
        // tell which order wins.
        const ShortcutGroup work = everydayGroup(u"Work"_s, {c, a});
        const ShortcutGroup empty = everydayGroup(u"Empty"_s, {});
        const QList<ShortcutGroup> groups{work, empty};
        // Group ids travel as upper-case text without braces. The chips must carry the same form,
        // because the chosen group is found by comparing these texts.
        const QString workID = work.id.toString(QUuid::WithoutBraces).toUpper();
        QCOMPARE(LinkBandLogic::effectiveGroup(groups, workID), workID);
        // A group deleted meanwhile reads as "All".
        QCOMPARE(LinkBandLogic::effectiveGroup(groups, u"0F0F0F0F-0000-0000-0000-000000000000"_s), QString());
        // The band's order wins over the group's: a, b, c narrowed by the group {c, a} gives a, c.
        QCOMPARE(LinkBandLogic::visibleLinks(links, groups, workID), everydayUrls({a, c}));
        // Without a chosen group the strip shows the links unfiltered.
        QCOMPARE(LinkBandLogic::visibleLinks(links, groups, QString()), links);
        QVERIFY(LinkBandLogic::groupHolds(groups, workID, QUrl(c)));
        QVERIFY(!LinkBandLogic::groupHolds(groups, workID, QUrl(b)));

        const QList<LinkBandChip> chips = LinkBandLogic::chips(links, groups, workID);
        QCOMPARE(chips.size(), 3);
        // The "All" chip has no group id and comes first. It is not prominent here because a group
        // is chosen.
        QCOMPARE(chips[0], (LinkBandChip{QString(), u"All"_s, false}));
        // The number after the dot counts the links of the group, two for {c, a}; a group without
        // links still gets its chip, with 0.
        QCOMPARE(chips[1], (LinkBandChip{workID, u"Work · 2"_s, true}));
        QCOMPARE(chips[2].title, u"Empty · 0"_s);
        QVERIFY(!chips[2].prominent);
        // With no groups there is nothing to choose between, so even the "All" chip is left out.
        QVERIFY(LinkBandLogic::chips(links, {}, QString()).isEmpty());
    }

    void bandTexts_data()
    {
        QTest::addColumn<bool>("showsAddHint");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<LinkBandLogic::Content>("content");

        using Content = LinkBandLogic::Content;
        // The hint appears only while the band has no links at all, and a failed add changes its
        // wording. The content depends on both counts: 3 saved with 0 visible means the chosen
        // group is empty, which must not read as an empty band.
        QTest::newRow("empty band") << false << 0 << 0 << u"DROP A LINK"_s << Content::NoLinks;
        QTest::newRow("failed add first") << true << 0 << 0 << u"COPY A LINK FIRST"_s << Content::NoLinks;
        QTest::newRow("links shown") << false << 3 << 3 << QString() << Content::Strip;
        QTest::newRow("group without links") << false << 3 << 0 << QString() << Content::GroupEmpty;
    }
    void bandTexts()
    {
        QFETCH(bool, showsAddHint);
        QFETCH(int, links);
        QFETCH(int, visible);
        QFETCH(QString, hint);
        QFETCH(LinkBandLogic::Content, content);
        // The hint needs to know only whether there are links, so the count is reduced to a flag
        // here, while content() takes both numbers.
        QCOMPARE(LinkBandLogic::hint(showsAddHint, links > 0), hint);
        QCOMPARE(LinkBandLogic::content(links, visible), content);
    }

    void tileTexts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("hasFavicon");

        QTest::newRow("web link") << u"https://www.github.com/x"_s << u"G"_s << u"github.com"_s << true;
        // A mail address has no host, so the whole address stands in for it and also supplies the
        // letter. No favicon address can be formed without a host.
        QTest::newRow("no host: the whole address") << u"mailto:me@example.org"_s << u"M"_s << u"mailto:me@example.org"_s << false;
        QTest::newRow("empty") << QString() << u"?"_s << QString() << false;
    }
    void tileTexts()
    {
        QFETCH(QString, url);
        QFETCH(QString, letter);
        QFETCH(QString, host);
        QFETCH(bool, hasFavicon);
        QCOMPARE(LinkBandLogic::placeholderLetter(QUrl(url)), letter);
        QCOMPARE(LinkBandLogic::host(QUrl(url)), host);
        // Checks only whether there is a favicon address, not what it is, so the way it is built
        // can change without touching the table.
        QCOMPARE(!LinkBandLogic::faviconURL(QUrl(url)).isEmpty(), hasFavicon);
    }

    void suggestionNamesTheLink()
    {
        QCOMPARE(LinkBandLogic::suggestionText(QUrl(u"https://news.example.org/"_s)), u"Add news.example.org?"_s);
        QCOMPARE(LinkBandLogic::toolTip(u"News"_s, QUrl(u"https://news.example.org/"_s)), u"News\nhttps://news.example.org/"_s);
        QCOMPARE(LinkBandLogic::accessibleName(u"News"_s, QUrl(u"https://www.news.example.org/"_s)), u"News, news.example.org"_s);
    }

    void shelfRows_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("rows");

        // There is always at least one row, even where the height has no room for it. The other
        // heights agree with 71 for the first row and 27 for each further one: 98 gives two, and
        // 240 gives seven because the eighth would need 260.
        QTest::newRow("too short for one row") << 50.0 << 1;
        QTest::newRow("just under one row") << 70.9 << 1;
        QTest::newRow("one row") << 71.0 << 1;
        QTest::newRow("two rows") << 98.0 << 2;
        // 113 - 18 = 95 falls just short of the 98 that two rows need.
        QTest::newRow("medium cell") << 113.0 - 18 << 1;
        QTest::newRow("large cell") << 240.0 << 7;
    }
    void shelfRows()
    {
        QFETCH(double, height);
        QFETCH(int, rows);
        QCOMPARE(ShelfCardLogic::rows(height), rows);
    }

    void shelfFooter_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");

        // The footer counts the files without a row, 5 - 3 = 2, and is empty when all of them fit.
        // A selection of two or more takes its place; a single selected file does not.
        QTest::newRow("exactly the rows") << 3 << 3 << 0 << QString();
        QTest::newRow("one more") << 4 << 3 << 0 << u"+1 more"_s;
        QTest::newRow("one selected: the hidden count") << 5 << 3 << 1 << u"+2 more"_s;
        QTest::newRow("two selected") << 5 << 3 << 2 << u"2 selected"_s;
    }
    void shelfFooter()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(QString, text);
        QCOMPARE(ShelfCardLogic::footerText(count, rows, selected), text);
        // The count is set against the capacity passed in, here 8, and does not depend on rows or
        // selection.
        QCOMPARE(ShelfCardLogic::countText(count, 8), u"%1/8"_s.arg(count));
    }

    void shelfSelection()
    {
        const QUrl a = QUrl::fromLocalFile(u"/f/a"_s), b = QUrl::fromLocalFile(u"/f/b"_s), c = QUrl::fromLocalFile(u"/f/c"_s);
        // The last argument says whether Ctrl is held. Without it the clicked file becomes the
        // whole selection, even if it was already one of several; with it the file is added at the
        // end or taken out.
        QCOMPARE(ShelfCardLogic::clicked({}, a, false), Urls{a});
        QCOMPARE(ShelfCardLogic::clicked({a}, b, true), (Urls{a, b}));
        QCOMPARE(ShelfCardLogic::clicked({a, b}, a, false), Urls{a});
        // Ctrl-clicking the only selected file leaves nothing selected.
        QCOMPARE(ShelfCardLogic::clicked({a}, a, true), Urls{});
        // A menu on a selected row acts on the selection, on another row on that row alone.
        QCOMPARE(ShelfCardLogic::menuTargets({a, b}, b), (Urls{a, b}));
        QCOMPARE(ShelfCardLogic::menuTargets({a, b}, c), Urls{c});
        // Removes each listed file and leaves the others as they were.
        QCOMPARE(ShelfCardLogic::without({a, b, c}, {a, c}), Urls{b});
    }

    // Follows one shelf through adding, selecting, aiming the menu and removing. The steps build
    // on each other, so moving or dropping one changes the lists and signal counts expected
    // further down.
    void shelfViewStateKeepsTheCardsLists()
    {
        FeatureTestContext context;
        QTemporaryDir folder;
        QList<QUrl> files;
        for (const QString &name : {u"a"_s, u"b"_s, u"c"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            files.append(QUrl::fromLocalFile(file.fileName()));
        }
        const QUrl a = files[0], b = files[1], c = files[2];
        // The feature asks for the desktop through this callback. Adding, selecting and removing
        // must work without it, so a call ends the run at once.
        FileShelfFeature shelf(context.context(), []() -> DesktopFiles & { qFatal("no desktop in this test"); });
        shelf.addShelfItems({a});

        ShelfCardViewState view;
        // The spy is attached before the shelf is set, so a signal sent for the file already there
        // would raise the count checked after the first addition.
        QSignalSpy arrived(&view, &ShelfCardViewState::arrived);
        // The shelf as the card first sees it lights nothing; then only a new first entry does.
        view.setShelf(&shelf);
        // Two rows limit shownItems() to the first two files on the shelf.
        view.setRows(2);
        QCOMPARE(view.shownItems(), Urls{a});
        // Each file goes to the front in turn, so the shelf becomes c, b, a. The batch sends one
        // arrival, for c, and a no longer has a row.
        shelf.addShelfItems({b, c});
        QCOMPARE(arrived.count(), 1);
        // takeFirst() also empties the spy, so the later isEmpty() checks see only arrivals sent
        // after this point.
        QCOMPARE(arrived.takeFirst().value(0).toUrl(), c);
        QCOMPARE(view.shownItems(), (Urls{c, b}));
        // Adding a again moves it to the front, giving a, c, b. It was on the shelf before, so
        // nothing lights up.
        shelf.addShelfItems({a});
        QVERIFY(arrived.isEmpty());

        QSignalSpy selection(&view, &ShelfCardViewState::selectionChanged);
        view.click(a, false);
        view.click(b, true);
        QCOMPARE(view.selection(), (Urls{a, b}));
        QCOMPARE(view.selectionCount(), 2);
        QVERIFY(view.isSelected(b) && !view.isSelected(c));
        // The same selection again tells no one.
        view.click(a, false);
        view.click(a, false);
        // Three changes out of four clicks: {a}, then {a, b}, then {a}. The repeated click on a
        // leaves the selection equal and sends nothing.
        QCOMPARE(selection.count(), 3);
        view.click(b, true);
        // c is not selected, so the menu acts on c alone. The selection itself stays {a, b}, which
        // is why aiming at a afterwards targets both files again.
        view.aimMenu(c);
        QCOMPARE(view.menuTargets(), Urls{c});
        view.aimMenu(a);
        QCOMPARE(view.menuTargets(), (Urls{a, b}));

        // Removing the targets takes each off the shelf and out of the selection.
        view.removeTargets();
        // The menu was last aimed at a, so a and b are removed and c remains.
        QCOMPARE(shelf.state()->shelfItems(), Urls{c});
        QCOMPARE(view.selectionCount(), 0);
        view.click(c, false);
        view.remove(c);
        QVERIFY(shelf.state()->shelfItems().isEmpty());
        QCOMPARE(view.selectionCount(), 0);
        // Removing a brought c to the front of the shelf. That is not an arrival, because c was
        // there before.
        QVERIFY(arrived.isEmpty());
    }

    void shelfHighlight_data()
    {
        QTest::addColumn<Urls>("before");
        QTest::addColumn<Urls>("after");
        QTest::addColumn<QUrl>("lit");

        const QUrl a = QUrl::fromLocalFile(u"/f/a"_s), b = QUrl::fromLocalFile(u"/f/b"_s);
        // A file is lit only if it is first now and was not in the list before. Moving up,
        // removing and emptying all give an empty address, which means no outline.
        QTest::newRow("new file") << Urls{a} << Urls{b, a} << b;
        QTest::newRow("re-added moves up, no outline") << Urls{a, b} << Urls{b, a} << QUrl();
        QTest::newRow("removal") << Urls{a, b} << Urls{b} << QUrl();
        QTest::newRow("emptied") << Urls{a} << Urls{} << QUrl();
    }
    void shelfHighlight()
    {
        QFETCH(Urls, before);
        QFETCH(Urls, after);
        QFETCH(QUrl, lit);
        QCOMPARE(ShelfCardLogic::justAdded(before, after), lit);
    }

    void shelfNamesAndSymbols()
    {
        // The file a.txt is never written, yet it still gets a name and the document symbol. The
        // temporary folder does exist on disk and gets the folder symbol, although its path has no
        // trailing slash.
        QTemporaryDir folder;
        const QUrl a = QUrl::fromLocalFile(folder.filePath(u"a.txt"_s));
        QCOMPARE(ShelfCardLogic::fileName(a), u"a.txt"_s);
        QCOMPARE(ShelfCardLogic::symbol(QUrl::fromLocalFile(folder.path())), u"folder"_s);
        QCOMPARE(ShelfCardLogic::symbol(a), u"doc.fill"_s);
    }

    void memosShowTheThreeNewest()
    {
        // The list is handed over newest first, and the memos carry no dates to sort by, so the
        // first three are expected in the same order.
        const QList<AudioRecording> four{everydayMemo(u"d"_s), everydayMemo(u"c"_s), everydayMemo(u"b"_s),
                                         everydayMemo(u"a"_s)};
        QCOMPARE(VoiceMemoBandLogic::shown(four), four.first(3));
        QCOMPARE(VoiceMemoBandLogic::shown(four.first(1)), four.first(1));
        QCOMPARE(VoiceMemoBandLogic::shown({}), QList<AudioRecording>{});
    }

    void memoPlayingMark()
    {
        const QUrl memo = QUrl::fromLocalFile(u"/memos/a.m4a"_s);
        QVERIFY(VoiceMemoBandLogic::isPlaying(memo, memo));
        QVERIFY(!VoiceMemoBandLogic::isPlaying(QUrl::fromLocalFile(u"/memos/b.m4a"_s), memo));
        QVERIFY(!VoiceMemoBandLogic::isPlaying(QUrl(), memo));
        // Two empty addresses are equal, but with nothing playing no memo may be marked, so
        // equality alone is not enough.
        QVERIFY(!VoiceMemoBandLogic::isPlaying(QUrl(), QUrl()));
        // The band's model lists the newest memos and tells the one playing.
        VoiceMemoState state;
        VoiceMemoBandModel model;
        model.setState(&state);
        // The state holds the playing address as an optional, and the model turns a missing one
        // into an empty QUrl. This is checked both before anything plays and after playback is
        // cleared.
        QCOMPARE(model.playingURL(), QUrl());
        state.setAudioRecordings({everydayMemo(u"b"_s), everydayMemo(u"a"_s)});
        state.setPlayingAudioURL(memo);
        QCOMPARE(model.shown().size(), 2);
        QCOMPARE(model.playingURL(), memo);
        state.setPlayingAudioURL(std::nullopt);
        QCOMPARE(model.playingURL(), QUrl());
        QCOMPARE(VoiceMemoBandLogic::recordChip(false).title, u"Record"_s);
        QCOMPARE(VoiceMemoBandLogic::recordChip(false).accessibleName, u"Start recording"_s);
        QCOMPARE(VoiceMemoBandLogic::recordChip(true).title, u"Stop"_s);
        QCOMPARE(VoiceMemoBandLogic::recordChip(true).symbol, u"stop.fill"_s);
    }

    void transcriptMainButton_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stop");

        // Recording decides first: the button then reads "Stop" whether or not there is text. Text
        // matters only while stopped, where it turns "Start" into "Continue". The stop flag
        // follows recording alone.
        QTest::newRow("fresh") << false << false << u"Start"_s << false;
        QTest::newRow("recording") << true << false << u"Stop"_s << true;
        QTest::newRow("recording with text") << true << true << u"Stop"_s << true;
        QTest::newRow("stopped with text") << false << true << u"Continue"_s << false;
    }
    void transcriptMainButton()
    {
        QFETCH(bool, recording);
        QFETCH(bool, hasText);
        QFETCH(QString, title);
        QFETCH(bool, stop);
        const TranscriptMainButton button = TranscriptCardLogic::mainButton(recording, hasText);
        QCOMPARE(button.title, title);
        QCOMPARE(button.stop, stop);
    }

    void transcriptPill_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("privacy");

        // Errors fall into three groups. A denied permission offers "Open Settings" with the
        // privacy flag set, a missing recogniser offers "Settings" without it, and the remaining
        // errors have no pill, the same as no error.
        QTest::newRow("speech denied") << u"speechDenied"_s << u"Open Settings"_s << true;
        QTest::newRow("microphone denied") << u"micDenied"_s << u"Open Settings"_s << true;
        QTest::newRow("not on this computer") << u"onDeviceUnavailable"_s << u"Settings"_s << false;
        QTest::newRow("unavailable") << u"unavailable"_s << u"Settings"_s << false;
        QTest::newRow("audio") << u"audio"_s << QString() << false;
        QTest::newRow("recognition failed") << u"recognitionFailed"_s << QString() << false;
        QTest::newRow("save failed") << u"saveFailed"_s << QString() << false;
        QTest::newRow("none") << QString() << QString() << false;
    }
    void transcriptPill()
    {
        QFETCH(QString, error);
        QFETCH(QString, title);
        QFETCH(bool, privacy);
        const TranscriptErrorPill pill = TranscriptCardLogic::pill(transcriptFailing(error));
        QCOMPARE(pill.title, title);
        QCOMPARE(pill.privacy, privacy);
    }

    void transcriptErrorHint_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QString>("hint");
        // Only the "unavailable" error gets a hint. Its wording depends on how many languages are
        // installed, and codes such as de_DE are shown as readable names.
        QTest::newRow("no model for the language, one installed")
            << u"unavailable"_s << QStringList{u"en_US"_s} << u"Choose English (United States) in Settings."_s;
        QTest::newRow("two installed") << u"unavailable"_s << QStringList{u"en_US"_s, u"de_DE"_s}
                                       << u"Choose one of English (United States), German (Germany) in Settings."_s;
        QTest::newRow("none installed")
            << u"unavailable"_s << QStringList()
            << u"No speech model is installed. Install pocketsphinx-en-us to transcribe US English."_s;
        // An installed language makes no difference to other errors; they leave the hint empty.
        QTest::newRow("another error") << u"audio"_s << QStringList{u"en_US"_s} << QString();
        QTest::newRow("no error") << QString() << QStringList{u"en_US"_s} << QString();
    }
    void transcriptErrorHint()
    {
        QFETCH(QString, error);
        QFETCH(QStringList, locales);
        QFETCH(QString, hint);
        QCOMPARE(TranscriptCardLogic::errorHint(transcriptFailing(error), locales), hint);
    }

    void transcriptTexts()
    {
        // A fixed start in UTC keeps the elapsed times independent of the computer's clock and
        // time zone.
        const QDateTime start(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
        // 75 seconds are 60 + 15, so 1:15. The hour appears only when needed, and the minutes are
        // then padded: 3725 is 3600 + 120 + 5, so 1:02:05. A current time before the start is held
        // at 0:00.
        QCOMPARE(TranscriptCardLogic::elapsedText(start, start.addSecs(75)), u"1:15"_s);
        QCOMPARE(TranscriptCardLogic::elapsedText(start, start.addSecs(-3)), u"0:00"_s);
        QCOMPARE(TranscriptCardLogic::elapsedText(start, start.addSecs(3725)), u"1:02:05"_s);
        QCOMPARE(TranscriptCardLogic::placeholder(false), u"Press Start and speak. Text appears here as you talk."_s);
        QCOMPARE(TranscriptCardLogic::placeholder(true), u"Listening… start speaking."_s);
        // The committed part counts one more character when partial text follows it: 5 for "hello"
        // plus 1 gives 6. Without a partial it is 5, and without committed text nothing is added,
        // so it is 0.
        QCOMPARE(TranscriptCardLogic::committedLength(u"hello"_s, u"wor"_s), 6);
        QCOMPARE(TranscriptCardLogic::committedLength(u"hello"_s, QString()), 5);
        QCOMPARE(TranscriptCardLogic::committedLength(QString(), u"wor"_s), 0);
        QCOMPARE(TranscriptCardLogic::wordCountText(0), u"0 words"_s);
        QCOMPARE(TranscriptCardLogic::copyLabel(true), u"Copied"_s);
    }
};

} // namespace EverydayCardsLogicTest

// The macro stands outside the namespace, so it needs the qualified class name.
QTEST_MAIN(EverydayCardsLogicTest::tst_EverydayCardsLogic)
#include "tst_EverydayCardsLogic.moc"
