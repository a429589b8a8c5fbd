/*
 * Feeds fixed usage meters and history into an AIUsageState and checks what the band model derives
 * from them at a set time. The table-driven test sets up a new state and model for each row and
 * reads the hero once. The other test keeps one model attached while the state changes under it,
 * counting the change signals and watching the sparkline appear and vanish. Both inject the clock
 * and accent through setters, so the results don't depend on when the tests run.
 */
#include "CorvanePanelUI/Bands/AIBalance/AIBalanceBandModel.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AIBalanceBandModelTest {

namespace {

// A fixed UTC instant, so forecasts and sparkline positions come out the same on any machine.
const QDateTime modelNow = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
// Purple differs from the red and orange of low balances, so a tint equal to it proves the
// fallback was taken.
const QColor accent = SystemColors::color(SystemColor::purple, ColorScheme::dark);

QColor named(SystemColor name)
{
    return SystemColors::color(name, ColorScheme::dark);
}

// An omitted token count stays absent rather than zero, which keeps "no tokens known" apart from
// "none used".
AIUsageSnapshot usage(const QString &provider, std::optional<double> remaining, std::optional<qint64> tokens = {})
{
    AIUsageSnapshot snapshot;
    snapshot.provider = provider;
    snapshot.remaining = remaining;
    snapshot.usedTokens5h = tokens;
    return snapshot;
}

} // namespace

class tst_AIBalanceBandModel : public QObject
{
    Q_OBJECT

private slots:
    // The hero's kind, tint and forecast line by the featured assistant's meters.
    void heroKindTintAndForecast_data()
    {
        using Kind = AIBalanceHeroContent::Kind;
        using Forecast = AIBalanceHeroContent::Forecast;
        QTest::addColumn<QList<AIUsageSnapshot>>("meters");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<Forecast>("forecast");
        QTest::addColumn<QString>("forecastSymbol");
        QTest::addColumn<QColor>("forecastColor");
        const QColor soft = QColor::fromRgbF(1, 1, 1, 0.65);
        QTest::newRow("no meters") << QList<AIUsageSnapshot>{} << Kind::NoHero << QColor() << Forecast::Pace << QString()
                                   << QColor();
        QTest::newRow("sessions only") << QList<AIUsageSnapshot>{usage(u"Gemini"_s, std::nullopt)} << Kind::NoHero
                                       << QColor() << Forecast::Pace << QString() << QColor();
        QTest::newRow("tokens only") << QList<AIUsageSnapshot>{usage(u"Claude Code"_s, std::nullopt, 4000)} << Kind::Tokens
                                     << QColor() << Forecast::Pace << QString() << QColor();
        QTest::newRow("out") << QList<AIUsageSnapshot>{usage(u"Codex"_s, 0)} << Kind::Balance << named(SystemColor::red)
                             << Forecast::OutUntilReset << u"xmark.octagon.fill"_s << named(SystemColor::red);
        // With 70 % left but no history and no reset time there is nothing to project from, so the
        // forecast stays on the pace text in the soft colour.
        QTest::newRow("learning the pace") << QList<AIUsageSnapshot>{usage(u"Codex"_s, 70)} << Kind::Balance << accent
                                           << Forecast::Pace << QString() << soft;
        QTest::newRow("low") << QList<AIUsageSnapshot>{usage(u"Codex"_s, 20)} << Kind::Balance
                             << named(SystemColor::orange) << Forecast::Pace << QString() << soft;
    }
    void heroKindTintAndForecast()
    {
        QFETCH(QList<AIUsageSnapshot>, meters);
        AIUsageState state;
        state.setAiUsage(meters);
        AIBalanceBandModel model;
        model.setNow(modelNow);
        model.setAccent(accent);
        model.setState(&state);
        const AIBalanceHeroContent hero = model.content().hero;
        // QTEST fetches the expected column by itself, which is why only the meters need a QFETCH.
        QTEST(hero.kind, "kind");
        QTEST(hero.tint, "tint");
        QTEST(hero.forecast, "forecast");
        QTEST(hero.forecastSymbol, "forecastSymbol");
        QTEST(hero.forecastColor, "forecastColor");
        // Empty means no meters at all, not no hero: the "sessions only" row has no hero and still
        // must not read as empty.
        QCOMPARE(model.content().empty, meters.isEmpty());
    }

    // The model follows the meters and their history: the sparkline is the balance hero's
    // last five hours in the area it is given, and goes with a hero of another kind.
    void followsTheMetersAndDrawsTheHerosSparkline()
    {
        AIUsageState state;
        state.setAiUsage({usage(u"Codex"_s, 42)});
        QList<AIUsagePoint> history;
        // Runs from the oldest point to the newest, giving 48, 45 and 42 %, so the last one agrees
        // with the meter set above.
        for (int minutesAgo : {60, 30, 0})
            history.append({.date = modelNow.addSecs(-60 * minutesAgo), .provider = u"Codex"_s, .remaining = 42.0 + minutesAgo / 10.0});
        state.setAiUsageHistory(history);
        AIBalanceBandModel model;
        model.setNow(modelNow);
        model.setAccent(accent);
        model.setSparklineWidth(100);
        model.setSparklineHeight(18);
        // Created after the setters for time, accent and size, so that the count further down
        // covers the state changes alone.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        model.setState(&state);
        QCOMPARE(model.sparkline().size(), 3);
        // The newest point lies at the current time and so at the right edge, x = 100; the extra
        // 0.01 allows for floating-point rounding.
        QVERIFY(model.sparkline().last().x() <= 100.01);
        state.setAiUsage({usage(u"Codex"_s, std::nullopt, 5000)});
        QCOMPARE(model.content().hero.kind, AIBalanceHeroContent::Kind::Tokens);
        QVERIFY(model.sparkline().isEmpty());
        // One signal for attaching the state and one for the new meters; reading the content or
        // the sparkline must not add any.
        QCOMPARE(changed.count(), 2);
        model.setState(nullptr);
        QVERIFY(model.content().empty);
    }
};

} // namespace AIBalanceBandModelTest

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(AIBalanceBandModelTest::tst_AIBalanceBandModel)
#include "tst_AIBalanceBandModel.moc"
