/*
 * Drives a model built on test doubles through actions on its features, then checks the resulting
 * feature state, stored defaults, opened links and player commands. The price and translation
 * doubles hold each request until the test answers it, so a test can look at the model while a
 * request is pending and can choose the order in which replies arrive. A test that needs such a
 * double installs it through the factory callback and keeps a raw pointer, while the factory
 * receives the owning one. settleAndForget() comes before the actions under test, and time is read
 * from the model or moved on a manual clock, so cache ages and event ends are exact.
 */
#include "CorvaneFeatures/AirDrop/AirDropFeature.h"
#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneFeatures/Translate/TranslateFeature.h"
#include "HeldTranslation.h"
#include "MediaFakes.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Devices/AirDropService.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PanelViewActionsTest {

namespace {

/// Price histories answered by the test, one reply per request, in any order.
struct HeldHistories {
    // Suspends until answer() releases this request's reply. The key and the reply are appended
    // before the suspension, so entry n of asked belongs to entry n of held. The key is taken by
    // value because a reference parameter could dangle once the coroutine is suspended.
    QCoro::Task<QList<double>> wait(QString key)
    {
        asked.append(key);
        auto reply = std::make_shared<HeldReply<QList<double>>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    // Releases request number index, counted from 0 in the order asked. The index has to belong to
    // a request already made, as at() does not accept one out of range.
    void answer(qsizetype index, const QList<double> &prices)
    {
        // The value goes in before the release, because the resumed coroutine reads it. Settling
        // afterwards lets the caller check the model's state straight after answer() returns.
        held.at(index)->value = prices;
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    QStringList asked;
    // Shared between this list and the suspended coroutine, so a reply stays alive for as long as
    // either still uses it.
    QList<std::shared_ptr<HeldReply<QList<double>>>> held;
};

class HeldCrypto final : public CryptoService
{
public:
    // The base class gets no address to ask, since the overridden history() replies from memory.
    HeldCrypto() : CryptoService(QUrl()) { }
    QCoro::Task<QList<double>> history(QString id, int days) override
    {
        // Noted before the reply is waited for, so the test can check the requested span while the
        // answer is still held back.
        lastDays = days;
        return replies.wait(id);
    }
    HeldHistories replies;
    int lastDays = 0;
};

class HeldStocks final : public StockService
{
public:
    HeldStocks() : StockService(QUrl(), QUrl()) { }
    QCoro::Task<QList<double>> history(QString symbol) override { return replies.wait(symbol); }
    HeldHistories replies;
};

/// Plays any file at once and records it; records nothing else.
CalendarEvent panelEvent(const QString &title, const QDateTime &start, const QDateTime &end, const QString &link)
{
    CalendarEvent event;
    event.title = title;
    event.startDate = start;
    event.endDate = end;
    // With an empty link the event keeps its default url instead of getting one built from empty
    // text.
    if (!link.isEmpty())
        event.url = QUrl(link);
    return event;
}

// The id doubles as the title. With 300 pages in total, the small page numbers used here leave
// room for a bump without reaching the end of the book.
ReadingBook panelBook(const QString &id, qint64 page, const QDateTime &updated)
{
    ReadingBook book;
    book.bookID = id;
    book.title = id;
    book.totalPages = 300;
    book.currentPage = page;
    book.updatedAt = updated;
    return book;
}

} // namespace

/// What the panel's cards and bands ask of the model: books, translation, the AirDrop
/// queue, currencies, memos, price histories, lyrics, links and the module switches.
class tst_PanelViewActions : public QObject
{
    Q_OBJECT

private slots:
    void cycleActiveBook();
    void translation();
    void airDropSaysItIsUnavailableAndKeepsTheQueue();
    void swapCurrencyBase();
    void historiesAreCachedFor900Seconds();
    void lateHistoryAnswersAreDropped();
    void seekAllowsForTheLyricsOffset();
    void joinOpensTheFirstEventNotEnded();
    // Qt Test finds this slot by its _data suffix and runs the test of the same name once for each
    // row, so the two names must change together.
    void outsideLinksOnlyWebAndMail_data();
    void outsideLinksOnlyWebAndMail();
    void toggleModuleFromSearch();
};

void tst_PanelViewActions::cycleActiveBook()
{
    ModelUnderTest test;
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    const QDateTime now = model.now();
    // Cycling follows the order of this list. Starting from c, the last entry, the first step
    // wraps round to a and the second moves on to b.
    model.books()->state()->setReadingBooks({panelBook(u"a"_s, 1, now), panelBook(u"b"_s, 2, now), panelBook(u"c"_s, 3, now)});
    model.books()->setActiveBook(u"c"_s);
    model.books()->cycleActiveBook();
    QCOMPARE(model.books()->state()->activeBookID(), std::optional(u"a"_s));
    model.books()->cycleActiveBook();
    QCOMPARE(model.books()->state()->activeBookID(), std::optional(u"b"_s));
    // Adds to the page the book is on: b starts at 2, so 2 + 10 gives 12.
    model.books()->bumpBookPages(u"b"_s, 10);
    QCOMPARE(model.books()->state()->readingBooks().at(1).currentPage, 12);
    // An id that is not in the list: nothing is compared afterwards, the call just has to return.
    model.books()->bumpBookPages(u"none"_s, 10);
    // The active id is still b, which the new list does not hold. With a single book, cycling
    // changes nothing, so it does not move the id to the one book present either.
    model.books()->state()->setReadingBooks({panelBook(u"only"_s, 1, now)});
    model.books()->cycleActiveBook();
    QCOMPARE(model.books()->state()->activeBookID(), std::optional(u"b"_s));
}

void tst_PanelViewActions::translation()
{
    HeldTranslation *service = nullptr;
    ModelUnderTest test([&service](FakeAppModelFactory &factory) {
        auto made = std::make_unique<HeldTranslation>();
        // The pointer has to be taken before the move, which leaves made empty. It is valid only
        // while the model under test keeps the service.
        service = made.get();
        factory.translation = std::move(made);
    });
    test.settleAndForget();
    TranslateFeature &translate = *test.model->translate();
    const TranslateState &state = *translate.state();
    const QString idle = state.translateStatus();

    // Text of nothing but white space makes no request and leaves the status as it was.
    translate.runTranslate(u"  \n "_s);
    QCOMPARE(service->calls.size(), 0);
    QCOMPARE(state.translateStatus(), idle);

    translate.runTranslate(u"  Guten Tag "_s);
    QCOMPARE(service->calls.size(), 1);
    // The recorded call holds the text, the source and the target, in that order. The text arrives
    // without its surrounding spaces, and the languages are those in force before any choice is
    // made.
    QCOMPARE(service->calls.first(), (QStringList{u"Guten Tag"_s, u"auto"_s, u"en"_s}));
    QVERIFY(state.translateBusy());
    QCOMPARE(state.translateStatus(), u"Translating…"_s);
    // While a request is pending, both a second run and a clear are ignored: there is still one
    // call, and the busy status stays until the first answer arrives.
    translate.runTranslate(u"again"_s);
    translate.clearTranslate();
    QCOMPARE(service->calls.size(), 1);
    QCOMPARE(state.translateStatus(), u"Translating…"_s);
    // The service names no detected language here, so the status falls back to Auto for the
    // source.
    service->answer(TranslationService::Result{u"Good day"_s, std::nullopt});
    QCOMPARE(state.translateResult(), u"Good day"_s);
    QCOMPARE(state.translateStatus(), u"Auto → en"_s);
    QVERIFY(!state.translateBusy());

    translate.chooseTranslateTarget(u"fr"_s);
    QCOMPARE(test.factory->defaults().string(u"translateTarget"_s), std::optional(u"fr"_s));
    translate.runTranslate(u"Guten Abend"_s);
    // The source is still automatic, so the language reported by the service, de, is the one
    // shown.
    service->answer(TranslationService::Result{u"Bonsoir"_s, u"de"_s});
    QCOMPARE(state.translateStatus(), u"de → fr"_s);
    // From here the status names the chosen source, with the fr target still in force from the
    // earlier choice.
    translate.chooseTranslateSource(u"es"_s);
    translate.runTranslate(u"Hola"_s);
    service->answer(TranslationService::Result{u"Salut"_s, u""_s});
    QCOMPARE(state.translateStatus(), u"es → fr"_s);

    // The same call that was ignored during a request takes effect now that none is pending.
    translate.clearTranslate();
    QCOMPARE(state.translateResult(), QString());
    QCOMPARE(state.translateStatus(), u"Type or paste text to translate."_s);
}

void tst_PanelViewActions::airDropSaysItIsUnavailableAndKeepsTheQueue()
{
    ModelUnderTest test;
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    AirDropFeature &airDrop = *model.airDrop();
    int hides = 0;
    int shows = 0;
    // Both signals are counted from before the first send, so a request to hide or show the panels
    // at any point in the test would be noticed.
    QObject::connect(&model, &AbstractAppModel::permissionRequestWillBegin, [&hides] { ++hides; });
    QObject::connect(&model, &AbstractAppModel::permissionRequestDidEnd, [&shows] { ++shows; });
    const QString idle = airDrop.state()->airDropStatus();

    // With an empty queue, sending does not even report that the service is unavailable.
    airDrop.sendAirDropPending();
    QCOMPARE(airDrop.state()->airDropStatus(), idle);

    const QList<QUrl> queue{QUrl(u"file:///tmp/a.png"_s), QUrl(u"file:///tmp/b.png"_s)};
    airDrop.addAirDropPending(queue);
    airDrop.sendAirDropPending();
    QCOMPARE(airDrop.state()->airDropStatus(), AirDropService::unavailableMessage());
    QCOMPARE(airDrop.state()->airDropPending(), queue);
    // The two files are pending but not counted, because nothing was sent.
    QCOMPARE(airDrop.state()->airDropCount(), 0);
    // No sharing window comes up, so the panels stay.
    QCOMPARE(hides, 0);
    QCOMPARE(shows, 0);
}

void tst_PanelViewActions::swapCurrencyBase()
{
    ModelUnderTest test;
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    model.markets()->setCurrencyBase(u"USD"_s);
    model.markets()->state()->setCurrencySymbols({u"EUR"_s, u"GBP"_s, u"JPY"_s});
    // Forgets the operations recorded during the set-up above, so the single refresh counted below
    // comes from the swap.
    test.operations.clear();
    // The code matches whatever its case. The old base takes the place of the new one in the list,
    // so USD lands at index 0 where EUR stood, and GBP and JPY keep their positions.
    model.markets()->swapCurrencyBase(u"eur"_s);
    QCOMPARE(model.markets()->state()->currencyBase(), u"EUR"_s);
    QCOMPARE(model.markets()->state()->currencySymbols(), (QList<QString>{u"USD"_s, u"GBP"_s, u"JPY"_s}));
    // Base and list are both stored, as a base saved without its list would bring back EUR in both
    // places at the next start.
    QCOMPARE(test.factory->defaults().string(u"currencyBase"_s), std::optional(u"EUR"_s));
    QCOMPARE(test.factory->defaults().stringList(u"currencySymbols"_s),
             std::optional(QStringList{u"USD"_s, u"GBP"_s, u"JPY"_s}));
    QCOMPARE(test.count(u"refreshCurrency"_s), 1);
    // Not listed, or the base itself: nothing.
    model.markets()->swapCurrencyBase(u"chf"_s);
    // EUR became the base in the swap above, so this asks to swap the base with itself. The
    // refresh count stays at 1 after both calls.
    model.markets()->swapCurrencyBase(u"EUR"_s);
    QCOMPARE(model.markets()->state()->currencyBase(), u"EUR"_s);
    QCOMPARE(test.count(u"refreshCurrency"_s), 1);
}

void tst_PanelViewActions::historiesAreCachedFor900Seconds()
{
    HeldCrypto *coins = nullptr;
    HeldStocks *stocks = nullptr;
    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        auto madeCoins = std::make_unique<HeldCrypto>();
        coins = madeCoins.get();
        factory.coins = std::move(madeCoins);
        auto madeStocks = std::make_unique<HeldStocks>();
        stocks = madeStocks.get();
        factory.stocks = std::move(madeStocks);
    });
    test.settleAndForget();
    AbstractAppModel &model = *test.model;

    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    QCOMPARE(coins->lastDays, 7);
    coins->replies.answer(0, {1, 2, 3});
    QCOMPARE(model.markets()->state()->cryptoHistory(), (QList<double>{1, 2, 3}));
    QCOMPARE(model.markets()->state()->cryptoHistoryID(), std::optional(u"bitcoin"_s));
    // Checks the edge of the cache: at an age of 899 seconds no request is made, and one second
    // later, at exactly 900, the history counts as stale and is asked for again.
    test.factory->manualClock.advance(899);
    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    QCOMPARE(coins->replies.asked.size(), 1);
    test.factory->manualClock.advance(1);
    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    QCOMPARE(coins->replies.asked.size(), 2);
    // An empty answer keeps what is shown, and the next call asks again.
    coins->replies.answer(1, {});
    QCOMPARE(model.markets()->state()->cryptoHistory(), (QList<double>{1, 2, 3}));
    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    QCOMPARE(coins->replies.asked.size(), 3);
    coins->replies.answer(2, {4});
    // No time has passed since bitcoin was loaded, yet another coin still needs its own request: a
    // fresh history serves only the id it was loaded for.
    model.markets()->refreshCryptoHistory(u"ethereum"_s);
    QCOMPARE(coins->replies.asked.size(), 4);
    // The last held coin request is released too, so none is left suspended when the test ends.
    coins->replies.answer(3, {9});

    model.markets()->refreshStockHistory(u"AAPL"_s);
    stocks->replies.answer(0, {10, 11});
    model.markets()->refreshStockHistory(u"AAPL"_s);
    // The clock did not move between the two calls, so the second is served from the first answer
    // and the symbol was asked for once.
    QCOMPARE(stocks->replies.asked, QStringList{u"AAPL"_s});
    QCOMPARE(model.markets()->state()->stockHistorySymbol(), std::optional(u"AAPL"_s));
    QCOMPARE(model.markets()->state()->stockHistory(), (QList<double>{10, 11}));
}

void tst_PanelViewActions::lateHistoryAnswersAreDropped()
{
    HeldCrypto *coins = nullptr;
    HeldStocks *stocks = nullptr;
    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        auto madeCoins = std::make_unique<HeldCrypto>();
        coins = madeCoins.get();
        factory.coins = std::move(madeCoins);
        auto madeStocks = std::make_unique<HeldStocks>();
        stocks = madeStocks.get();
        factory.stocks = std::move(madeStocks);
    });
    test.settleAndForget();
    AbstractAppModel &model = *test.model;

    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    model.markets()->refreshCryptoHistory(u"ethereum"_s);
    // Index 1 is ethereum, the later request, answered first. Bitcoin's answer then comes late and
    // must not replace the {5, 6} on show, since the latest request decides what is displayed.
    coins->replies.answer(1, {5, 6});
    coins->replies.answer(0, {1, 2});
    QCOMPARE(model.markets()->state()->cryptoHistoryID(), std::optional(u"ethereum"_s));
    QCOMPARE(model.markets()->state()->cryptoHistory(), (QList<double>{5, 6}));
    // The dropped coin was not loaded: asking for it again asks the service.
    model.markets()->refreshCryptoHistory(u"bitcoin"_s);
    // Two requests were made above, so a third shows that the late answer was not kept as a cached
    // history.
    QCOMPARE(coins->replies.asked.size(), 3);
    coins->replies.answer(2, {1, 2});

    model.markets()->refreshStockHistory(u"MSFT"_s);
    model.markets()->refreshStockHistory(u"TSLA"_s);
    // Stocks follow the same rule: TSLA was asked for last, so MSFT's late {3} is dropped.
    stocks->replies.answer(1, {7});
    stocks->replies.answer(0, {3});
    QCOMPARE(model.markets()->state()->stockHistorySymbol(), std::optional(u"TSLA"_s));
    QCOMPARE(model.markets()->state()->stockHistory(), QList<double>{7});
}

void tst_PanelViewActions::seekAllowsForTheLyricsOffset()
{
    MediaFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true, 10));
    model.lyrics()->state()->setLyricsOffset(2.5);
    LyricLine early;
    // The offset is subtracted from the line's time and the result is held at 0 or above: 1.0 -
    // 2.5 would be -1.5, so the seek goes to 0, while 12.5 - 2.5 gives 10.
    early.time = 1.0;
    model.lyrics()->seek(early);
    LyricLine later;
    later.time = 12.5;
    model.lyrics()->seek(later);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.media->sent.size(), 2);
    QVERIFY(fixture.media->sent.at(0).command == PlayerCommand{PlayerCommand::Seek{0}});
    QVERIFY(fixture.media->sent.at(1).command == PlayerCommand{PlayerCommand::Seek{10}});
}

void tst_PanelViewActions::joinOpensTheFirstEventNotEnded()
{
    ModelUnderTest test;
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    const QDateTime now = model.now();
    // This state carries no event of its own, so joining has to look through the timeline instead.
    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Clear{}});
    model.calendar()->state()->setCalendarTimeline({
        // The first event ended an hour ago and is passed over. The second began a minute ago and
        // has 1800 seconds left, so it is chosen, and the third is not reached.
        panelEvent(u"Done"_s, now.addSecs(-7200), now.addSecs(-3600), u"https://meet.example/done"_s),
        panelEvent(u"Now"_s, now.addSecs(-60), now.addSecs(1800), u"https://meet.example/now"_s),
        panelEvent(u"Later"_s, now.addSecs(3600), now.addSecs(7200), u"https://meet.example/later"_s),
    });
    model.performSystemEventAction(SystemEventAction::joinMeeting);
    QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://meet.example/now"_s)});

    // The calendar's own event comes first.
    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Event{panelEvent(u"Shown"_s, now, now.addSecs(600),
                                                                    u"https://meet.example/shown"_s)}});
    // The timeline still holds the running event from above, so this shows which source wins and
    // not merely that a link opens.
    model.performSystemEventAction(SystemEventAction::joinMeeting);
    QCOMPARE(test.factory->openedLinks.last(), QUrl(u"https://meet.example/shown"_s));

    // Nothing left that has not ended: nothing opens.
    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Denied{}});
    // The end is exactly now, which already counts as ended. The two links opened earlier remain
    // the only ones.
    model.calendar()->state()->setCalendarTimeline({panelEvent(u"Done"_s, now.addSecs(-7200), now, u"https://meet.example/done"_s)});
    model.performSystemEventAction(SystemEventAction::joinMeeting);
    QCOMPARE(test.factory->openedLinks.size(), 2);
}

void tst_PanelViewActions::outsideLinksOnlyWebAndMail_data()
{
    // Columns have to be declared before the first row is added, and each row streams its values
    // in the same order and types.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << u"https://example.com/invite"_s << true;
    QTest::newRow("mailto") << u"mailto:team@example.com"_s << true;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
}

void tst_PanelViewActions::outsideLinksOnlyWebAndMail()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    ModelUnderTest test;
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    int dashboards = 0;
    // Starting from another section makes the overview checked at the end a real change. The
    // signal is connected afterwards, so this selection is not counted.
    model.dashboardNavigation()->selectDashboardSection(DashboardSection::settings);
    QObject::connect(model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested, [&dashboards] { ++dashboards; });
    const QList<QUrl> expected = opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{};

    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Event{panelEvent(u"Sync"_s, model.now(), model.now().addSecs(60), link)}});
    model.calendar()->openCalendarEvent();
    QCOMPARE(test.factory->openedLinks, expected);
    // A refused link is simply not opened: it does not lead to the Dashboard the way a missing one
    // does further down.
    QCOMPARE(dashboards, 0);
    // Emptied so that the same expected list can check the news feed's link by itself.
    test.factory->openedLinks.clear();

    FeedItem item;
    item.id = link;
    item.title = u"Item"_s;
    item.link = QUrl(link);
    model.newsFeed()->openWebPage(item.link->toString());
    QCOMPARE(test.factory->openedLinks, expected);

    // No event, or one without a link: the Dashboard's overview.
    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Checking{}});
    model.calendar()->openCalendarEvent();
    QCOMPARE(dashboards, 1);
    QCOMPARE(model.dashboardNavigation()->state()->dashboardSection(), std::optional(DashboardSection::overview));
}

void tst_PanelViewActions::toggleModuleFromSearch()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        enableModules(factory.defaults(), {u"clock"_s, u"battery"_s});
        // Written after the helper so that clock alone starts enabled, whatever the helper stored.
        // Were battery still on, its toggle below would switch it off.
        factory.defaults().set(u"enabledModules"_s, QStringList{u"clock"_s});
    });
    test.settleAndForget();
    AbstractAppModel &model = *test.model;
    model.moduleCatalogue()->toggleModuleFromSearch(ModuleID::clock);
    QVERIFY(!model.moduleCatalogue()->state()->enabledModules().contains(ModuleID::clock));
    model.moduleCatalogue()->toggleModuleFromSearch(ModuleID::battery);
    QVERIFY(model.moduleCatalogue()->state()->enabledModules().contains(ModuleID::battery));
    // Not among the modules set up above: switching it on also gives it a place at the end of the
    // order.
    model.moduleCatalogue()->toggleModuleFromSearch(ModuleID::quran);
    QVERIFY(model.moduleCatalogue()->state()->enabledModules().contains(ModuleID::quran));
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder().last(), ModuleID::quran);
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder().size(), 3);
}

} // namespace PanelViewActionsTest

// The test class is defined in this source file, so the output of moc is included after it.
// Without that include the class's meta-object code would be missing at link time.
QTEST_MAIN(PanelViewActionsTest::tst_PanelViewActions)
#include "tst_PanelViewActions.moc"
