/*
 * Checks how AIUsageSnapshot turns usage data into a symbol, an icon URL and short texts. Each
 * slot ending in _data fills a table, and Qt Test runs the slot of the matching name once per row,
 * where QFETCH reads the columns back by name. Time-dependent calls receive one fixed instant as
 * their "now", so the results don't depend on the clock. The default QLocale is process-wide state
 * that some slots change, and cleanup() puts it back after each run.
 */
#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AIUsageSnapshotTest {

namespace {

// The fixed "now" of the tests. Row offsets are added to it, so a reset offset of 9000 seconds
// means 14:30 UTC on the same day.
const QDateTime at = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

// Starts from a bare Codex snapshot and sets the remaining percentage. The optional seconds are an
// offset from the fixed instant and may be negative for a reset already past. When they are absent
// resetsAt is left untouched, which is how rows cover a snapshot with no reset time.
AIUsageSnapshot withRemaining(std::optional<double> remaining, std::optional<qint64> seconds = std::nullopt)
{
    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Codex"_s);
    snapshot.remaining = remaining;
    if (seconds)
        snapshot.resetsAt = at.addSecs(*seconds);
    return snapshot;
}

} // namespace

class tst_AIUsageSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each run of a test slot, which means once per data row, even when a
    // check failed. Without it the German default set in remainingText() or formatTokens() would
    // leak into the slots that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void symbolAndIcon_data();
    void symbolAndIcon();
    void iconServiceIsConfiguration();
    void remainingText_data();
    void remainingText();
    void formatTokens_data();
    void formatTokens();
    void pacingText_data();
    void pacingText();
    void expectedRemaining_data();
    void expectedRemaining();
    void resetText_data();
    void resetText();
    void activityText_data();
    void activityText();
    void bareSnapshot();
};

void tst_AIUsageSnapshot::symbolAndIcon_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("domain");

    QTest::newRow("Codex") << u"Codex"_s << u"sparkles"_s << u"openai.com"_s;
    QTest::newRow("Claude") << u"Claude"_s << u"sun.max.fill"_s << u"claude.ai"_s;
    QTest::newRow("Antigravity") << u"Antigravity"_s << u"arrow.up.forward.circle.fill"_s << u"antigravity.google"_s;
    QTest::newRow("Cursor") << u"Cursor"_s << u"cursorarrow.rays"_s << u"cursor.com"_s;
    QTest::newRow("Gemini") << u"Gemini"_s << u"diamond.fill"_s << u"gemini.google.com"_s;
    QTest::newRow("Copilot") << u"Copilot"_s << u"person.2.fill"_s << u"github.com"_s;
    QTest::newRow("Windsurf") << u"Windsurf"_s << u"wind"_s << u"windsurf.com"_s;
    QTest::newRow("Zed") << u"Zed"_s << u"bolt.fill"_s << u"zed.dev"_s;
    QTest::newRow("Kiro") << u"Kiro"_s << u"k.circle.fill"_s << u"kiro.dev"_s;
    QTest::newRow("OpenCode") << u"OpenCode"_s << u"terminal.fill"_s << u"opencode.ai"_s;
    // Differs from the known name by one letter's case, yet gets the same fallback symbol as a
    // wholly unknown provider. The null domain in this row and the next tells symbolAndIcon() to
    // expect no icon URL.
    QTest::newRow("names compare case-sensitively") << u"codex"_s << u"cpu"_s << QString();
    QTest::newRow("unknown provider") << u"Aider"_s << u"cpu"_s << QString();
}

void tst_AIUsageSnapshot::symbolAndIcon()
{
    QFETCH(QString, provider);
    QFETCH(QString, symbol);
    QFETCH(QString, domain);

    const AIUsageSnapshot snapshot = AIUsageSnapshot::bare(provider);
    QCOMPARE(snapshot.id(), provider);
    QCOMPARE(snapshot.symbol(), symbol);
    const std::optional<QUrl> icon = snapshot.iconURL();
    if (domain.isEmpty()) {
        QCOMPARE(icon, std::nullopt);
    } else {
        // Leaves the slot when there is no URL, so the arrow below is not applied to an empty
        // optional.
        QVERIFY(icon);
        QCOMPARE(icon->toString(), u"https://www.google.com/s2/favicons?domain=%1&sz=128"_s.arg(domain));
    }
}

void tst_AIUsageSnapshot::iconServiceIsConfiguration()
{
    // Starts from the default configuration and overrides two values. The table above expects
    // zed.dev for Zed, so getting zed.example back shows that the object passed in is used. The
    // domain and sz query parts are built the same way on the replaced service address.
    AIProviderIcons icons;
    icons.faviconService = QUrl(u"http://127.0.0.1:8080/s2/favicons"_s);
    icons.domains[u"Zed"_s] = u"zed.example"_s;
    QCOMPARE(AIUsageSnapshot::bare(u"Zed"_s).iconURL(icons)->toString(),
             u"http://127.0.0.1:8080/s2/favicons?domain=zed.example&sz=128"_s);
}

void tst_AIUsageSnapshot::remainingText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<std::optional<double>>("remaining");
    QTest::addColumn<std::optional<qint64>>("usedTokens5h");
    QTest::addColumn<QString>("expected");

    // Typed as the column's own type, because QTest checks the type of each streamed value against
    // its column; a plain std::nullopt would not match.
    const std::optional<qint64> noTokens;
    // The percentage is already on a 0 to 100 scale. Whole values show no fraction, and the
    // decimal separator follows the default locale: 37.5 gives "37.5%" in English, 62.5 gives
    // "62,5%" in German.
    QTest::newRow("whole percent") << u"en_US"_s << std::optional(42.0) << noTokens << u"42%"_s;
    QTest::newRow("a full window") << u"en_US"_s << std::optional(100.0) << noTokens << u"100%"_s;
    QTest::newRow("one fraction digit") << u"en_US"_s << std::optional(37.5) << noTokens << u"37.5%"_s;
    QTest::newRow("half a percent, English") << u"en_US"_s << std::optional(0.5) << noTokens << u"0.5%"_s;
    QTest::newRow("half a percent, German") << u"de_DE"_s << std::optional(0.5) << noTokens << u"0,5%"_s;
    QTest::newRow("fraction, German") << u"de_DE"_s << std::optional(62.5) << noTokens << u"62,5%"_s;
    // Zero remaining is a known value, not a missing one. Choosing by the number instead of by the
    // optional would wrongly fall through to "5K / 5h" here.
    QTest::newRow("percent wins over tokens") << u"en_US"_s << std::optional(0.0) << std::optional<qint64>(5000)
                                              << u"0%"_s;
    QTest::newRow("tokens only") << u"en_US"_s << std::optional<double>() << std::optional<qint64>(12345)
                                 << u"12K / 5h"_s;
    QTest::newRow("no tokens in 5 hours") << u"en_US"_s << std::optional<double>() << std::optional<qint64>(0)
                                          << u"0 / 5h"_s;
    // 2345678 / 1000000 is 2.345678, shown as 2.3 with a point, although a percentage in this same
    // locale gets a comma.
    QTest::newRow("token count stays C-formatted in German") << u"de_DE"_s << std::optional<double>()
                                                             << std::optional<qint64>(2345678) << u"2.3M / 5h"_s;
    QTest::newRow("neither") << u"en_US"_s << std::optional<double>() << noTokens << u"Detected"_s;
}

void tst_AIUsageSnapshot::remainingText()
{
    QFETCH(QString, locale);
    QFETCH(std::optional<double>, remaining);
    QFETCH(std::optional<qint64>, usedTokens5h);
    QFETCH(QString, expected);

    // remainingText() takes no locale argument, so the default has to be in place before the call.
    QLocale::setDefault(QLocale(locale));
    AIUsageSnapshot snapshot = withRemaining(remaining);
    snapshot.usedTokens5h = usedTokens5h;
    QCOMPARE(snapshot.remainingText(), expected);
}

void tst_AIUsageSnapshot::formatTokens_data()
{
    QTest::addColumn<qint64>("tokens");
    QTest::addColumn<QString>("expected");

    // The explicit qint64 matters: a plain int literal would not match the column type and QTest
    // would stop on it.
    QTest::newRow("zero") << qint64(0) << u"0"_s;
    // Negative counts get no K suffix, even when their size is above 1000.
    QTest::newRow("negative stays plain") << qint64(-5000) << u"-5000"_s;
    QTest::newRow("999") << qint64(999) << u"999"_s;
    QTest::newRow("1,000") << qint64(1000) << u"1K"_s;
    QTest::newRow("12,345 rounds down") << qint64(12345) << u"12K"_s;
    // The unit is chosen from the raw count, before rounding. 999999 is below one million, so it
    // is divided by 1000 and 999.999 rounds to 1000; one token more switches to "1.0M".
    QTest::newRow("999,999 rounds up to 1000K") << qint64(999999) << u"1000K"_s;
    QTest::newRow("1,000,000") << qint64(1000000) << u"1.0M"_s;
    QTest::newRow("2,345,678") << qint64(2345678) << u"2.3M"_s;
}

void tst_AIUsageSnapshot::formatTokens()
{
    QFETCH(qint64, tokens);
    QFETCH(QString, expected);
    QCOMPARE(AIUsageSnapshot::formatTokens(tokens), expected);
    // A data text: the same in a locale with a decimal comma.
    QLocale::setDefault(QLocale(u"de_DE"_s));
    QCOMPARE(AIUsageSnapshot::formatTokens(tokens), expected);
}

void tst_AIUsageSnapshot::pacingText_data()
{
    QTest::addColumn<std::optional<double>>("remaining");
    QTest::addColumn<std::optional<qint64>>("resetIn");
    QTest::addColumn<std::optional<QString>>("expected");

    const auto ahead = std::optional(u"Ahead of pace"_s);
    const auto faster = std::optional(u"Using faster than pace"_s);
    using R = std::optional<double>;
    using S = std::optional<qint64>;
    // The expected share is the time left as a part of a five-hour window: 9000 / 18000 is 50%.
    // Remaining equal to that still counts as ahead, while 49.9 already falls below it.
    QTest::newRow("on pace counts as ahead") << R(50) << S(9000) << ahead;
    QTest::newRow("just below pace") << R(49.9) << S(9000) << faster;
    // A past reset gives an expected share of 0 rather than a negative one, and 0 remaining still
    // meets it.
    QTest::newRow("reset already past, nothing left") << R(0) << S(-60) << ahead;
    // 21600 seconds would be 120% of the window. The share is capped at 100, otherwise an
    // untouched allowance would read as used too fast.
    QTest::newRow("reset 6 hours ahead, full window") << R(100) << S(6 * 3600) << ahead;
    QTest::newRow("reset 6 hours ahead, some used") << R(99) << S(6 * 3600) << faster;
    // With either input missing there is nothing to compare, so the result is an empty optional
    // and not one of the two texts.
    QTest::newRow("no reset time") << R(50) << S() << std::optional<QString>();
    QTest::newRow("no remaining") << R() << S(9000) << std::optional<QString>();
}

void tst_AIUsageSnapshot::pacingText()
{
    QFETCH(std::optional<double>, remaining);
    QFETCH(std::optional<qint64>, resetIn);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(withRemaining(remaining, resetIn).pacingText(at), expected);
}

void tst_AIUsageSnapshot::expectedRemaining_data()
{
    QTest::addColumn<std::optional<qint64>>("resetIn");
    QTest::addColumn<std::optional<double>>("expected");

    // Shows directly the numbers pacingText() is judged by: 9000 / 18000 * 100 is 50, one second
    // past the reset is held at 0, and six hours are held at 100.
    QTest::newRow("half the window left") << std::optional<qint64>(9000) << std::optional(50.0);
    QTest::newRow("reset past") << std::optional<qint64>(-1) << std::optional(0.0);
    QTest::newRow("at the reset") << std::optional<qint64>(0) << std::optional(0.0);
    QTest::newRow("beyond one window") << std::optional<qint64>(6 * 3600) << std::optional(100.0);
    QTest::newRow("no reset") << std::optional<qint64>() << std::optional<double>();
}

void tst_AIUsageSnapshot::expectedRemaining()
{
    QFETCH(std::optional<qint64>, resetIn);
    QFETCH(std::optional<double>, expected);
    // The remaining value is 70 in every row while the expected result moves with the reset time,
    // so the share must come from the time alone.
    QCOMPARE(withRemaining(70, resetIn).expectedRemaining(at), expected);
}

void tst_AIUsageSnapshot::resetText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("past reads 0m") << qint64(-90000) << u"0m"_s;
    // Only whole minutes count: 59999 ms is one millisecond short of a minute and reads as zero.
    QTest::newRow("under a minute") << qint64(59999) << u"0m"_s;
    QTest::newRow("59 minutes 59 seconds") << qint64(3599000) << u"59m"_s;
    // Guards against rounding to seconds first. 3599999 ms would then become 3600 s and read "1h
    // 0m" one millisecond too early.
    QTest::newRow("a fraction short of an hour truncates") << qint64(3599999) << u"59m"_s;
    QTest::newRow("one hour") << qint64(3600000) << u"1h 0m"_s;
    QTest::newRow("minutes not padded") << qint64((4 * 3600 + 5 * 60) * 1000) << u"4h 5m"_s;
    // There is no day unit, so hours keep growing past 24.
    QTest::newRow("beyond a day stays in hours") << qint64(30 * 3600 * 1000) << u"30h 0m"_s;
}

void tst_AIUsageSnapshot::resetText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, expected);
    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Codex"_s);
    // Set here in milliseconds instead of through withRemaining(), whose whole seconds could not
    // express rows such as 59999.
    snapshot.resetsAt = at.addMSecs(milliseconds);
    QCOMPARE(snapshot.resetText(at), std::optional(expected));
}

void tst_AIUsageSnapshot::activityText_data()
{
    QTest::addColumn<std::optional<QString>>("plan");
    QTest::addColumn<std::optional<qint64>>("sessions");
    QTest::addColumn<std::optional<qint64>>("secondsAgo");
    QTest::addColumn<std::optional<QString>>("expected");

    using P = std::optional<QString>;
    using N = std::optional<qint64>;
    QTest::newRow("sessions only") << P() << N(3) << N() << P(u"3 sessions"_s);
    // Parts appear in the order plan, sessions, last activity, joined by a middle dot; in the rows
    // above and below, a missing part takes its separator with it. 7200 / 3600 gives the 2 hours.
    QTest::newRow("plan, one session, two hours") << P(u"pro"_s) << N(1) << N(7200) << P(u"Pro · 1 session · 2h ago"_s);
    // A present zero is still shown, unlike a missing count, and takes the plural; a count of 1
    // takes the singular.
    QTest::newRow("zero sessions are plural") << P() << N(0) << N() << P(u"0 sessions"_s);
    // The first letter of each word is raised and the rest is lowered, so "chatGPT" loses its
    // inner capitals.
    QTest::newRow("each word capitalised") << P(u"chatGPT plus"_s) << N() << N() << P(u"Chatgpt Plus"_s);
    QTest::newRow("empty plan left out") << P(u""_s) << N(12) << N() << P(u"12 sessions"_s);
    QTest::newRow("59 seconds ago") << P() << N() << N(59) << P(u"just now"_s);
    // A time after "now" gives a negative age, which reads like any age under a minute.
    QTest::newRow("in the future") << P() << N() << N(-600) << P(u"just now"_s);
    QTest::newRow("60 seconds ago") << P() << N() << N(60) << P(u"1m ago"_s);
    // Ages are cut to whole units, not rounded: 3599 / 60 is 59.98 and gives 59m, 86399 / 3600 is
    // 23.99 and gives 23h. Days take over at exactly 86400.
    QTest::newRow("3,599 seconds ago") << P() << N() << N(3599) << P(u"59m ago"_s);
    QTest::newRow("86,399 seconds ago") << P() << N() << N(86399) << P(u"23h ago"_s);
    QTest::newRow("a day ago") << P() << N() << N(86400) << P(u"1d ago"_s);
    QTest::newRow("nothing known") << P() << N() << N() << P();
}

void tst_AIUsageSnapshot::activityText()
{
    QFETCH(std::optional<QString>, plan);
    QFETCH(std::optional<qint64>, sessions);
    QFETCH(std::optional<qint64>, secondsAgo);
    QFETCH(std::optional<QString>, expected);

    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Codex"_s);
    snapshot.plan = plan;
    snapshot.sessions7d = sessions;
    // The value is subtracted from the fixed instant, so the row with -600 lands ten minutes after
    // it.
    if (secondsAgo)
        snapshot.lastActive = at.addSecs(-*secondsAgo);
    QCOMPARE(snapshot.activityText(at), expected);
}

void tst_AIUsageSnapshot::bareSnapshot()
{
    const AIUsageSnapshot bare = AIUsageSnapshot::bare(u"Cursor"_s);
    // A bare snapshot is marked automatic and carries no usage figures, so the three optional
    // texts below are empty while the provider's symbol and icon still resolve.
    QVERIFY(bare.automatic);
    QCOMPARE(bare.remainingText(), u"Detected"_s);
    QCOMPARE(bare.pacingText(at), std::nullopt);
    QCOMPARE(bare.resetText(at), std::nullopt);
    QCOMPARE(bare.activityText(at), std::nullopt);
    QCOMPARE(bare.symbol(), u"cursorarrow.rays"_s);
    QVERIFY(bare.iconURL());
    // Equality takes lastActive into account: a copy differing in that field alone must compare
    // unequal.
    AIUsageSnapshot other = bare;
    other.lastActive = at;
    QVERIFY(other != bare);
}

} // namespace AIUsageSnapshotTest

// Supplies main() with a QCoreApplication and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AIUsageSnapshotTest::tst_AIUsageSnapshot)
#include "tst_AIUsageSnapshot.moc"
