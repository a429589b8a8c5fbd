/*
 * Runs a real AIUsageFeature on scripted meters, a clock the test moves and settings held by the
 * test, and checks what reaches its state and its store. Each test builds its own UsageFlow, so
 * nothing carries over between them. Answers are scripted first; a refresh then reads the meters
 * once, puts the list into the state, adds history points dated by the test's clock and writes the
 * history. UsageFlow::refresh() waits for that pass to end, while the test of repeated presses
 * holds a read open to look at the feature halfway.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/NullAgentHookCenter.h"

#include "AsyncTestSupport.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AIUsageFeatureTest {

namespace {

/// Gives its answers in turn, the last one staying, and counts the reads; with `hold` on a read
/// waits until the test sets `released`.
class ScriptedAIUsageService final : public AIUsageService
{
public:
    QCoro::Task<QList<AIUsageSnapshot>> usage() override
    {
        // Counted before any wait, so a read that is still held already shows:
        // aRefreshOnRequestNeverQueues finds 1 here before the first answer is given.
        ++asked;
        if (hold)
            co_await released.wait();
        // Only a list of two or more is used up. With one entry left each later read repeats it,
        // and with none value(0) gives an empty list, meaning no meters.
        if (answers.size() > 1)
            co_return answers.takeFirst();
        co_return answers.value(0);
    }

    QList<QList<AIUsageSnapshot>> answers;
    bool hold = false;
    OneShotEvent released;
    int asked = 0;
};

// A `remaining` of nullopt is a meter that tells no balance, which the feature must keep apart
// from a balance of 0.
AIUsageSnapshot meter(const QString &provider, std::optional<double> remaining)
{
    AIUsageSnapshot snapshot;
    snapshot.provider = provider;
    snapshot.remaining = remaining;
    return snapshot;
}

/// The feature on scripted meters and a hook centre that listens nowhere.
struct UsageFlow {
    FeatureTestContext context;
    ScriptedAIUsageService usage;
    NullAgentHookCenter hooks;
    // Declared last because it is built on the three members above: it is constructed after them
    // and destroyed before them.
    AIUsageFeature feature{context.context(), AIUsageServices{.usage = usage, .hooks = hooks}};

    [[nodiscard]] AIUsageState &state() const { return *feature.state(); }
    // Blocks until the whole pass is done, with events still processed. Not for use with `hold`
    // on, since the test could not get to setting `released`.
    void refresh() { QCoro::waitFor(feature.refreshAIUsage()); }
};

} // namespace

/// The usage meters on their controller: the 24-hour history kept and stored on every pass,
/// the lowest balance, the 24-hour spending, the history read back at start, and the refresh on
/// request that never queues.
class tst_AIUsageFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void usageHistoryWindow_data()
    {
        QTest::addColumn<double>("secondsBetween");
        QTest::addColumn<QList<double>>("remainingKept");

        QTest::newRow("25 hours apart: only the second sample") << 25.0 * 3600 << QList<double>{40};
        // The limit itself is still inside the window: a sample 86400 seconds old stays, one of
        // 86401 is dropped. The kept values are listed oldest first.
        QTest::newRow("exactly 24 hours apart: both") << 86400.0 << QList<double>{50, 40};
        QTest::newRow("one second past 24 hours: only the second") << 86401.0 << QList<double>{40};
    }
    void usageHistoryWindow()
    {
        QFETCH(double, secondsBetween);
        QFETCH(QList<double>, remainingKept);

        UsageFlow flow;
        // One answer for each of the two refreshes: 50 is read at the start and 40 after the clock
        // has moved.
        flow.usage.answers = {{meter(u"Claude"_s, 50)}, {meter(u"Claude"_s, 40)}};
        flow.refresh();
        flow.context.clock.advance(secondsBetween);
        flow.refresh();

        QList<double> kept;
        for (const AIUsagePoint &point : flow.state().aiUsageHistory())
            kept.append(point.remaining);
        QCOMPARE(kept, remainingKept);
        QCOMPARE(flow.state().aiUsageHistory().last().date, flow.context.now());
        // The whole history is stored on every pass.
        const std::optional<QByteArray> stored = flow.context.settings->data(u"aiUsageHistory"_s);
        QVERIFY(stored);
        // Decoding the stored bytes and comparing whole points also proves that dates and
        // providers survive the round trip, not just the balances.
        QVERIFY(Json::decodeBytes<QList<AIUsagePoint>>(*stored).value() == flow.state().aiUsageHistory());
        QCOMPARE(flow.context.traced, (QStringList{u"refreshAIUsage"_s, u"refreshAIUsage"_s}));
    }

    void assistantWithoutPercentage()
    {
        UsageFlow flow;
        flow.usage.answers = {{meter(u"Codex"_s, std::nullopt)}};
        flow.refresh();

        // The meter is still shown in the state; it only adds no point to the history and has no
        // part in the lowest balance.
        QCOMPARE(flow.state().aiUsage().size(), 1);
        QVERIFY(flow.state().aiUsageHistory().isEmpty());
        QVERIFY(!flow.feature.lowestAIBalance());
        // Written also when nothing was added.
        QVERIFY(flow.context.settings->contains(u"aiUsageHistory"_s));
    }

    // What the last run stored comes back at start; the meters are read again.
    void theStoredHistoryIsReadBack()
    {
        UsageFlow first;
        first.usage.answers = {{meter(u"Codex"_s, 64)}};
        first.refresh();

        UsageFlow second;
        // The two flows have separate settings, so the bytes are carried over by hand, as a
        // restart would find them. They exist because the first flow's refresh wrote them.
        second.context.settings->set(u"aiUsageHistory"_s, *first.context.settings->data(u"aiUsageHistory"_s));
        second.feature.load(SettingsReader(*second.context.settings));
        QVERIFY(second.state().aiUsageHistory() == first.state().aiUsageHistory());
        QVERIFY(second.state().aiUsage().isEmpty());
    }

    void lowestBalance_data()
    {
        QTest::addColumn<QList<AIUsageSnapshot>>("meters");
        QTest::addColumn<QString>("lowest");

        // B and C both hold 12 and B wins, so a later meter replaces the lowest only when it is
        // strictly lower.
        QTest::newRow("tie: the earlier one")
            << QList<AIUsageSnapshot>{meter(u"A"_s, 40), meter(u"B"_s, 12), meter(u"C"_s, 12)} << u"B"_s;
        QTest::newRow("meters without a value are passed over")
            << QList<AIUsageSnapshot>{meter(u"A"_s, std::nullopt), meter(u"B"_s, 80)} << u"B"_s;
        QTest::newRow("zero is lowest") << QList<AIUsageSnapshot>{meter(u"A"_s, 5), meter(u"B"_s, 0)} << u"B"_s;
        QTest::newRow("no value anywhere") << QList<AIUsageSnapshot>{meter(u"A"_s, std::nullopt)} << QString();
        QTest::newRow("no meters") << QList<AIUsageSnapshot>() << QString();
    }
    void lowestBalance()
    {
        QFETCH(QList<AIUsageSnapshot>, meters);
        QFETCH(QString, lowest);

        UsageFlow flow;
        flow.usage.answers = {meters};
        flow.refresh();
        const std::optional<AIUsageSnapshot> found = flow.feature.lowestAIBalance();
        QCOMPARE(found ? found->provider : QString(), lowest);
    }

    void usageSpent_data()
    {
        QTest::addColumn<QList<double>>("codex");
        // An empty optional means there is nothing to measure from, while 0.0 means samples exist
        // but show no spending.
        QTest::addColumn<std::optional<double>>("spent");
        QTest::newRow("no sample") << QList<double>{} << std::optional<double>();
        QTest::newRow("one sample") << QList<double>{70} << std::optional(0.0);
        // Spending is the first sample less the last, 80 - 70 = 10. Adding up the drops would give
        // 20 for the fall to 60 alone.
        QTest::newRow("80, 60, 70") << QList<double>{80, 60, 70} << std::optional(10.0);
        // 40 - 90 would be -50; a balance that rose counts as nothing spent, never as a negative
        // amount.
        QTest::newRow("credit added") << QList<double>{40, 90} << std::optional(0.0);
        QTest::newRow("not a number") << QList<double>{qQNaN(), 20} << std::optional(0.0);
    }
    void usageSpent()
    {
        QFETCH(QList<double>, codex);
        QFETCH(std::optional<double>, spent);
        UsageFlow flow;
        // The samples of other providers stand at both ends on purpose. If names were matched
        // without regard to case, the 99 of "codex" would become the last sample and the row 80,
        // 60, 70 would give 0 instead of 10.
        QList<AIUsagePoint> history{{.date = flow.context.now(), .provider = u"Claude"_s, .remaining = 5}};
        for (const double remaining : codex)
            history.append({.date = flow.context.now(), .provider = u"Codex"_s, .remaining = remaining});
        history.append({.date = flow.context.now(), .provider = u"codex"_s, .remaining = 99});
        flow.state().setAiUsageHistory(history);
        QCOMPARE(flow.feature.usageSpent24Hours(u"Codex"_s), spent);
        QCOMPARE(AIUsageFeature::usageSpent(history, u"Codex"_s), spent);
    }

    // A press while a refresh runs is ignored, so presses never queue log scans.
    void aRefreshOnRequestNeverQueues()
    {
        UsageFlow flow;
        flow.usage.answers = {{meter(u"Codex"_s, 37)}};
        flow.usage.hold = true;
        // Returns while the read is still held, and the refreshing flag must be up by then, as it
        // is checked without waiting.
        flow.feature.refreshAIUsageNow();
        QVERIFY(flow.state().aiUsageRefreshing());
        flow.feature.refreshAIUsageNow();
        QCOMPARE(flow.usage.asked, 1);
        flow.usage.released.set();
        QTRY_VERIFY(!flow.state().aiUsageRefreshing());
        QCOMPARE(flow.usage.asked, 1);
        QCOMPARE(flow.state().aiUsage().size(), 1);
        // Once the first refresh has ended a press is taken again. `hold` is still on, but the
        // count rises before the wait.
        flow.feature.refreshAIUsageNow();
        QTRY_COMPARE(flow.usage.asked, 2);
    }
};

} // namespace AIUsageFeatureTest

QTEST_MAIN(AIUsageFeatureTest::tst_AIUsageFeature)
#include "tst_AIUsageFeature.moc"
