/*
 * Drives the markets and football features through fake services and checks what replies do to the
 * state and to the stored cache. The currency fake records each request and can hold its answer
 * back, so a test decides in which order replies arrive and can change the base or symbols in
 * between. CurrencyFixture puts that fake into a model and lets startup finish before a test acts.
 * The football test swaps in a one-club league and checks the recorded operations instead.
 */
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace CurrencyFootballUsageTest {

namespace {

using Rates = QList<CurrencyRate>;

/// Answers each request with `answer`, or, while `hold` is on, only once the test releases it.
class HeldCurrencyService final : public CurrencyService
{
public:
    // Shared by the list and the coroutine waiting on it, so the event and the rates stay alive
    // for as long as either still needs them.
    struct Request {
        QString base;
        QList<QString> symbols;
        OneShotEvent released;
        Rates rates;
    };

    QCoro::Task<Rates> latest(QString base, QList<QString> symbols) override
    {
        // The request is recorded before `hold` is looked at, so tests can count and inspect
        // requests whether they were answered at once or held.
        auto request = std::make_shared<Request>();
        request->base = base;
        request->symbols = symbols;
        requests.append(request);
        // Without `hold` the coroutine finishes without suspending, which is why currencyReply can
        // check the state straight after the refresh, with no settling.
        if (!hold)
            co_return answer;
        co_await request->released.wait();
        co_return request->rates;
    }

    // Answers the held request at `index`, counted in order of arrival from 0. The rates go in
    // before the event is set, because the resumed coroutine reads them; settling then lets the
    // model handle the reply before the test goes on.
    void release(qsizetype index, const Rates &rates)
    {
        requests.at(index)->rates = rates;
        requests.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    // Read when a request arrives: switch it on before the call that fetches. Switching it off
    // later does not let go of requests already waiting.
    bool hold = false;
    Rates answer;
    // Answered requests are not removed, so an index keeps meaning the same request for the whole
    // test.
    QList<std::shared_ptr<Request>> requests;
};

/// A league whose table has one club and no matches.
class OneClubLeague final : public FootballService
{
public:
    QCoro::Task<QList<LeagueRow>> table(FootballLeague) override
    {
        QList<LeagueRow> rows{LeagueRow{.position = 1, .team = u"Arsenal"_s}};
        co_return rows;
    }
    QCoro::Task<Upcoming> upcoming(FootballLeague, qsizetype) override { co_return Upcoming(); }
};

struct CurrencyFixture {
    // Not owned: the factory takes the service over, and this pointer is for use only while `test`
    // lives.
    HeldCurrencyService *service = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    CurrencyFixture()
    {
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            auto made = std::make_unique<HeldCurrencyService>();
            service = made.get();
            factory.currency = std::move(made);
        });
        // Startup work is over before a test changes anything. The request list itself is not
        // emptied here, so a row expecting 0 fetches also relies on startup having asked for no
        // rates.
        test->settleAndForget();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] SettingsStore &stored() const { return test->factory->defaults(); }
};

} // namespace

class tst_CurrencyFootballUsage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setCurrencyBase_data();
    void setCurrencyBase();
    void currencyReply_data();
    void currencyReply();
    void lateReplyForAnOldBaseIsDropped_data();
    void lateReplyForAnOldBaseIsDropped();
    void replyForOldSymbolsIsDropped();

    void footballClearsItsErrorAndFetchesTheSelectedLeague();
};

void tst_CurrencyFootballUsage::setCurrencyBase_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("base");
    QTest::addColumn<std::optional<QString>>("storedBase");
    QTest::addColumn<qsizetype>("fetches");

    // "usd" is upper-cased before it is compared, so it equals the current "USD" and is neither
    // stored nor fetched.
    QTest::newRow("same base in lower case") << u"usd"_s << u"USD"_s << std::optional<QString>() << qsizetype(0);
    QTest::newRow("empty code") << QString() << u"USD"_s << std::optional<QString>() << qsizetype(0);
    QTest::newRow("new base, upper-cased") << u"eur"_s << u"EUR"_s << std::optional<QString>(u"EUR"_s) << qsizetype(1);
    // The code is upper-cased but not trimmed: " gbp" becomes " GBP", which differs from "USD" and
    // therefore counts as a new base.
    QTest::newRow("spaces are kept") << u" gbp"_s << u" GBP"_s << std::optional<QString>(u" GBP"_s) << qsizetype(1);
}

void tst_CurrencyFootballUsage::setCurrencyBase()
{
    QFETCH(QString, code);
    QFETCH(QString, base);
    QFETCH(std::optional<QString>, storedBase);
    QFETCH(qsizetype, fetches);

    CurrencyFixture fixture;
    // With the key gone, finding it absent afterwards proves that the setter wrote nothing, and
    // finding it present proves that it did.
    fixture.stored().remove(u"currencyBase"_s);

    fixture.model().markets()->setCurrencyBase(code);

    QCOMPARE(fixture.model().markets()->state()->currencyBase(), base);
    QCOMPARE(fixture.stored().string(u"currencyBase"_s), storedBase);
    QCOMPARE(fixture.service->requests.size(), fetches);
    // last() needs a non-empty list, so the base is compared only in rows that expect a fetch.
    if (fetches)
        QCOMPARE(fixture.service->requests.last()->base, base);
}

void tst_CurrencyFootballUsage::currencyReply_data()
{
    QTest::addColumn<Rates>("shown");
    QTest::addColumn<Rates>("answer");
    QTest::addColumn<Rates>("expected");
    QTest::addColumn<std::optional<QString>>("error");
    QTest::addColumn<bool>("cached");

    const Rates old{{u"EUR"_s, 0.9}, {u"GBP"_s, 0.8}};
    const Rates fresh{{u"EUR"_s, 0.92}, {u"GBP"_s, 0.79}};
    QTest::newRow("rates replace the shown ones and are cached")
        << old << fresh << fresh << std::optional<QString>() << true;
    // An empty answer means no data came. Rates already on show outweigh it: they stay, the error
    // is cleared and the cache is not written.
    QTest::newRow("nothing after an earlier success keeps the rates, no error")
        << old << Rates() << old << std::optional<QString>() << false;
    // With nothing on show either, the same empty answer has to produce the error sentence.
    QTest::newRow("nothing on a fresh install")
        << Rates() << Rates() << Rates() << std::optional<QString>(u"Currency data unavailable"_s) << false;
}

void tst_CurrencyFootballUsage::currencyReply()
{
    QFETCH(Rates, shown);
    QFETCH(Rates, answer);
    QFETCH(Rates, expected);
    QFETCH(std::optional<QString>, error);
    QFETCH(bool, cached);

    CurrencyFixture fixture;
    AbstractAppModel &model = fixture.model();
    model.markets()->state()->setCurrencyRates(shown);
    // An old error is planted so that each row proves the reply rewrites it: two rows expect none,
    // the third a different sentence.
    model.markets()->state()->setCurrencyError(u"stale sentence"_s);
    fixture.service->answer = answer;
    // Moves the time away from the clock's origin, so the fetch time checked below can only come
    // from this refresh and not from startup.
    fixture.test->factory->manualClock.advance(90);

    model.markets()->refreshCurrency();

    QVERIFY(model.markets()->state()->currencyRates() == expected);
    QCOMPARE(model.markets()->state()->currencyError(), error);
    QCOMPARE(fixture.stored().contains(u"currencyCache"_s), cached);
    QCOMPARE(fixture.stored().contains(u"currencyCacheFetchedAt"_s), cached);
    if (cached) {
        const std::optional<QByteArray> bytes = fixture.stored().data(u"currencyCache"_s);
        QVERIFY(bytes);
        // Compared after decoding, so the check depends on the rates and not on how the JSON
        // happens to be laid out.
        QVERIFY(Json::decodeBytes<Rates>(*bytes).value() == answer);
        QCOMPARE(fixture.stored().string(u"currencyCacheBase"_s), std::optional<QString>(u"USD"_s));
        // The clock was moved by 90 seconds, so the fetch time is origin + 90 s. It is stored as a
        // double of whole seconds since the epoch, while the state holds the same moment as a
        // QDateTime.
        const QDateTime fetched = FakeAppModelFactory::origin().addSecs(90);
        QCOMPARE(fixture.stored().doubleValue(u"currencyCacheFetchedAt"_s), double(fetched.toSecsSinceEpoch()));
        QCOMPARE(model.markets()->state()->currencyUpdatedAt(), std::optional<QDateTime>(fetched));
    }
}

void tst_CurrencyFootballUsage::lateReplyForAnOldBaseIsDropped_data()
{
    QTest::addColumn<bool>("oldAnswersLast");

    QTest::newRow("old base answers after the new one") << true;
    QTest::newRow("old base answers first") << false;
}

void tst_CurrencyFootballUsage::lateReplyForAnOldBaseIsDropped()
{
    QFETCH(bool, oldAnswersLast);

    CurrencyFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Both requests must be held, so this comes before the refresh. Index 0 is then the dollar
    // request and index 1 the euro one.
    fixture.service->hold = true;
    model.markets()->refreshCurrency();
    model.markets()->setCurrencyBase(u"eur"_s);
    // Changing the base asks again at once, although the first request is still unanswered.
    QCOMPARE(fixture.service->requests.size(), 2);
    QCOMPARE(fixture.service->requests.at(0)->base, u"USD"_s);
    QCOMPARE(fixture.service->requests.at(1)->base, u"EUR"_s);

    const Rates againstDollar{{u"GBP"_s, 0.79}};
    const Rates againstEuro{{u"GBP"_s, 0.86}};
    if (oldAnswersLast) {
        fixture.service->release(1, againstEuro);
        // The euro rates are already shown and cached; the dollar reply arriving now must
        // overwrite neither, as the final checks confirm.
        fixture.service->release(0, againstDollar);
    } else {
        fixture.service->release(0, againstDollar);
        // The base is already EUR, so the dollar reply leaves the rates empty and the cache
        // unwritten even though nothing newer has arrived yet.
        QVERIFY(model.markets()->state()->currencyRates().isEmpty());
        QVERIFY(!fixture.stored().contains(u"currencyCache"_s));
        fixture.service->release(1, againstEuro);
    }

    QVERIFY(model.markets()->state()->currencyRates() == againstEuro);
    QVERIFY(Json::decodeBytes<Rates>(fixture.stored().data(u"currencyCache"_s).value()).value() == againstEuro);
    // The base is cached beside the rates, as they mean nothing without it: 0.86 is pounds per
    // euro, not per dollar.
    QCOMPARE(fixture.stored().string(u"currencyCacheBase"_s), std::optional<QString>(u"EUR"_s));
}

void tst_CurrencyFootballUsage::replyForOldSymbolsIsDropped()
{
    CurrencyFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.service->hold = true;
    model.markets()->refreshCurrency();
    // The base stays "USD", so comparing bases alone would let the reply through; it has to be
    // dropped because the symbols it was asked for have changed.
    model.markets()->state()->setCurrencySymbols({u"JPY"_s});

    fixture.service->release(0, {{u"EUR"_s, 0.9}});

    QVERIFY(model.markets()->state()->currencyRates().isEmpty());
    QVERIFY(!fixture.stored().contains(u"currencyCache"_s));
}

void tst_CurrencyFootballUsage::footballClearsItsErrorAndFetchesTheSelectedLeague()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) { factory.football = std::make_unique<OneClubLeague>(); });
    test.settleAndForget();
    FootballFeature &football = *test.model->football();
    // Planted after startup has settled, so only the refresh below can have cleared it.
    football.state()->setFootballError(u"League data unavailable"_s);

    football.refreshFootball();
    AsyncTestSupport::settle();

    QVERIFY(!football.state()->footballError());
    QCOMPARE(football.state()->leagueTable().size(), 1);
    // An exact list: the refresh starts one fetch and no other recorded operation, and nothing
    // from startup may be left in it.
    QCOMPARE(test.operations, (QStringList{u"refreshFootball"_s, u"fetchFootball"_s}));
}

} // namespace CurrencyFootballUsageTest

QTEST_MAIN(CurrencyFootballUsageTest::tst_CurrencyFootballUsage)
#include "tst_CurrencyFootballUsage.moc"
