/*
 * Calls the text helpers of the editor sections directly with plain values, with no model, QML or
 * window, and compares the exact strings they return. Those strings depend on the default locale,
 * so the whole run is pinned to US English and the earlier default is put back at the end. Slots
 * with a _data partner run once per row of it; the others check several helpers in one go. Where a
 * text depends on the time, the test passes its own clock.
 */
#include "CorvaneDashboardUI/Editors/AIUsage/AIUsageEditorTexts.h"
#include "CorvaneDashboardUI/Editors/Delivery/DeliveryEditorTexts.h"
#include "CorvaneDashboardUI/Editors/ToolBandEditorTexts.h"
#include "CorvaneDashboardUI/Editors/UtilityEditorTexts.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ToolEditorTextsTest {

// The figures and labels the tool, Quran, calendar, delivery and AI usage sections show.
class tst_ToolEditorTexts : public QObject
{
    Q_OBJECT

    QLocale m_locale;

private slots:
    void initTestCase()
    {
        // A default-constructed QLocale is the current default, so it has to be read before the
        // next line replaces it.
        m_locale = QLocale();
        // Expected texts such as "1,234 Mbps" and "42.5%" hold only with the separators of this
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanupTestCase() { QLocale::setDefault(m_locale); }

    void speedTest_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("finished");
        // Idle is neither running nor finished, so one flag is not simply the opposite of the
        // other.
        QTest::newRow("idle") << u"idle"_s << false << false;
        QTest::newRow("locating") << u"locating"_s << true << false;
        QTest::newRow("downloading") << u"downloading"_s << true << false;
        QTest::newRow("uploading") << u"uploading"_s << true << false;
        QTest::newRow("done") << u"done"_s << false << true;
        // A failure ends the test just as success does: finished, and no longer running.
        QTest::newRow("failed") << u"failed"_s << false << true;
    }

    void speedTest()
    {
        QFETCH(QString, phase);
        QFETCH(bool, running);
        QFETCH(bool, finished);
        QCOMPARE(ToolBandEditorTexts::speedTestRunning(phase), running);
        QCOMPARE(ToolBandEditorTexts::speedTestFinished(phase), finished);
    }

    void figures()
    {
        // Speeds round to whole megabits, 945.6 to 946 and 1234.4 to 1,234, with the locale's
        // group separator.
        QCOMPARE(ToolBandEditorTexts::megabits(945.6), u"946 Mbps"_s);
        QCOMPARE(ToolBandEditorTexts::megabits(1234.4), u"1,234 Mbps"_s);
        // A half rounds up: 12.5 gives 13, where rounding to the nearest even number would give
        // 12.
        QCOMPARE(ToolBandEditorTexts::ping(12.5), u"13 ms"_s);
        // Zero and negative pings count as no measurement and show a dash instead of "0 ms".
        QCOMPARE(ToolBandEditorTexts::ping(0), u"—"_s);
        QCOMPARE(ToolBandEditorTexts::ping(-3), u"—"_s);
        // Quality is cut, not rounded: 89.9 stays at 89%, unlike the ping and the speeds above.
        QCOMPARE(ToolBandEditorTexts::quality(89.9), u"89%"_s);
        // Only the exact, lower-case "auto" becomes "Auto-detect"; the next check shows that any
        // other letter case passes through unchanged.
        QCOMPARE(ToolBandEditorTexts::sourceLanguage(u"auto"_s), u"Auto-detect"_s);
        QCOMPARE(ToolBandEditorTexts::sourceLanguage(u"Auto"_s), u"Auto"_s);
        QCOMPARE(ToolBandEditorTexts::feedTitle(QString()), u"—"_s);
        QCOMPARE(ToolBandEditorTexts::savedName(QUrl::fromLocalFile(u"/tmp/out/Converted.jpg"_s)), u"Converted.jpg"_s);
        // With no file saved the name is empty, not the dash that an empty feed title gets.
        QCOMPARE(ToolBandEditorTexts::savedName(QUrl()), QString());
        QVERIFY(ToolBandEditorTexts::formatIsLossy(u"jpeg"_s));
        QCOMPARE(ToolBandEditorTexts::formatName(u"tiff"_s), u"TIFF"_s);
        QVERIFY(!ToolBandEditorTexts::formatIsLossy(u"png"_s));
    }

    void quranReading_data()
    {
        // An invalid QVariant stands for "no position"; quranReading() turns it into std::nullopt.
        QTest::addColumn<QVariant>("position");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("text");
        QTest::newRow("no position yet") << QVariant() << true << u"Al-Baqara 2:255"_s;
        // The position is already a percentage, not a fraction of 1: 37.5 becomes 38%.
        QTest::newRow("37.5 rounds up") << QVariant(37.5) << true << u"Al-Baqara 2:255 · 38% through"_s;
        // A position that rounds to 0 is still shown, which keeps "just started" apart from "no
        // position yet".
        QTest::newRow("0.4 is 0") << QVariant(0.4) << true << u"Al-Baqara 2:255 · 0% through"_s;
        // Without the surah in the list its name falls back to "Surah 2", while the reference
        // 2:255 stays the same.
        QTest::newRow("before the list comes") << QVariant() << false << u"Surah 2 2:255"_s;
    }

    void quranReading()
    {
        QFETCH(QVariant, position);
        QFETCH(bool, listed);
        QFETCH(QString, text);
        QList<QuranSurah> surahs;
        if (listed)
            surahs.append(QuranSurah{.number = 2, .englishName = u"Al-Baqara"_s});
        QCOMPARE(UtilityEditorTexts::quranReading(surahs, 2, 255,
                                                  position.isValid() ? std::optional<double>(position.toDouble())
                                                                     : std::nullopt),
                 text);
    }

    void quranPosition()
    {
        // Ayah 1 has a global number and yields a position. Ayah 2 is on the page but was given no
        // global number, and ayah 3 is not on the page; both yield nothing.
        const QList<QuranPageAyah> page{{.number = 1, .globalNumber = 8}, {.number = 2}};
        QVERIFY(UtilityEditorTexts::quranPosition(page, 1).has_value());
        QCOMPARE(UtilityEditorTexts::quranPosition(page, 2), std::nullopt);
        QCOMPARE(UtilityEditorTexts::quranPosition(page, 3), std::nullopt);
    }

    void calendarSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("problems");
        // A path is split in two: the file name becomes the name and the folder becomes the
        // detail.
        QTest::newRow("file") << u"/home/me/team.ics"_s << u"team.ics"_s << u"/home/me"_s
                              << u"The file does not exist."_s;
        // The private path of an address is never shown.
        QTest::newRow("address") << u"webcal://cal.example/private/s3cret.ics"_s << u"cal.example"_s
                                 << u"webcal address"_s << u"Not a calendar.\nOnly the first 500 events are shown."_s;
        // An address is named by its host, and its detail is the scheme followed by "address". No
        // reader line starts with other.example, so the problems text is empty.
        QTest::newRow("no problem") << u"https://other.example/a.ics"_s << u"other.example"_s << u"https address"_s
                                    << QString();
    }

    void calendarSources()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, detail);
        QFETCH(QString, problems);
        // Each report has the form "name: message", where the name is what calendarSourceName()
        // returns. The problems of a source are the lines with its name, the prefix removed and
        // joined by line breaks: cal.example matches two of the three.
        const QStringList reader{u"team.ics: The file does not exist."_s, u"cal.example: Not a calendar."_s,
                                 u"cal.example: Only the first 500 events are shown."_s};
        QCOMPARE(UtilityEditorTexts::calendarSourceName(source), name);
        QCOMPARE(UtilityEditorTexts::calendarSourceDetail(source), detail);
        QVERIFY(!UtilityEditorTexts::calendarSourceDetail(source).contains(u"s3cret"_s));
        QCOMPARE(UtilityEditorTexts::calendarSourceProblems(source, reader), problems);
    }

    void quranChoices()
    {
        // The counts and the first title are pinned, so adding a translation or reciter, or moving
        // another translation to the front, means changing these checks too.
        QCOMPARE(UtilityEditorTexts::quranTranslations().size(), 4);
        QCOMPARE(UtilityEditorTexts::quranTranslationTitle(UtilityEditorTexts::quranTranslations().first()),
                 u"English — Muhammad Asad"_s);
        QCOMPARE(UtilityEditorTexts::quranReciters().size(), 4);
    }

    void deliveryLinks()
    {
        // The GitHub helper takes only a path, as its host is fixed; the GitLab one also takes the
        // server, which may be a company's own.
        QCOMPARE(DeliveryEditorTexts::gitHubPage(u"/pulls"_s), u"https://github.com/pulls"_s);
        QCOMPARE(DeliveryEditorTexts::gitLabPage(u"https://git.corp.example"_s, u"/dashboard/merge_requests"_s),
                 u"https://git.corp.example/dashboard/merge_requests"_s);
        for (const QString &provider : {u"github"_s, u"gitlab"_s, u"jira"_s})
            QVERIFY(DeliveryEditorTexts::explanation(provider).contains(u"keyring"_s));
        // The module editor's names of the providers, as the section tells them apart.
        QCOMPARE(DeliveryEditorTexts::provider(u"github"_s), DeliveryEditorTexts::GitHub);
        QCOMPARE(DeliveryEditorTexts::provider(u"gitlab"_s), DeliveryEditorTexts::GitLab);
        QCOMPARE(DeliveryEditorTexts::provider(u"jira"_s), DeliveryEditorTexts::Jira);
    }

    void aiUsageCodex_data()
    {
        QTest::addColumn<QList<AIUsageSnapshot>>("usage");
        QTest::addColumn<bool>("hasCodex");
        // The provider names left once the Codex meters are taken out.
        QTest::addColumn<QStringList>("detected");
        const AIUsageSnapshot codex{.provider = u"Codex"_s, .remaining = 40};
        // Differs from `codex` in letter case alone. The match is exact, so this meter is not
        // found as Codex and is listed among the detected ones instead.
        const AIUsageSnapshot lower{.provider = u"codex"_s, .remaining = 10};
        const AIUsageSnapshot claude{.provider = u"Claude"_s};
        QTest::newRow("none") << QList<AIUsageSnapshot>{} << false << QStringList{};
        QTest::newRow("only Codex") << QList<AIUsageSnapshot>{codex} << true << QStringList{};
        QTest::newRow("letter case counts") << QList<AIUsageSnapshot>{lower} << false << QStringList{u"codex"_s};
        // Both Codex meters are left out of the detected list, not just the one that first()
        // returns.
        QTest::newRow("two Codex meters") << QList<AIUsageSnapshot>{codex, claude, codex} << true
                                          << QStringList{u"Claude"_s};
    }

    void aiUsageCodex()
    {
        QFETCH(QList<AIUsageSnapshot>, usage);
        QFETCH(bool, hasCodex);
        QFETCH(QStringList, detected);
        QCOMPARE(AIUsageEditorTexts::first(usage, u"Codex"_s).has_value(), hasCodex);
        QStringList names;
        for (const AIUsageSnapshot &meter : AIUsageEditorTexts::detected(usage))
            names.append(meter.provider);
        QCOMPARE(names, detected);
    }

    void aiUsageRows()
    {
        // A fixed clock in UTC, handed to codexRows(), keeps the reset countdown the same whenever
        // and wherever the test runs.
        const QDateTime now(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
        // Only the balance: no other row.
        QVERIFY(AIUsageEditorTexts::codexRows({.provider = u"Codex"_s, .remaining = 40}, {}, now).isEmpty());

        // The reset lies 3900 seconds ahead, which is 65 minutes and so "1h 5m".
        const AIUsageSnapshot codex{.provider = u"Codex"_s,
                                    .remaining = 40,
                                    .weeklyRemaining = 42,
                                    .resetsAt = now.addSecs(3900)};
        // The Codex readings fall from 60 to 47.5, so 12.5% was used. The Claude reading between
        // them must be skipped, or its 5 would distort the figure.
        const QList<AIUsagePoint> history{{.date = now.addSecs(-7200), .provider = u"Codex"_s, .remaining = 60},
                                          {.date = now.addSecs(-3600), .provider = u"Claude"_s, .remaining = 5},
                                          {.date = now, .provider = u"Codex"_s, .remaining = 47.5}};
        const QList<AIUsageEditorTexts::Row> rows = AIUsageEditorTexts::codexRows(codex, history, now);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), (AIUsageEditorTexts::Row{u"Weekly balance"_s, u"42%"_s}));
        QCOMPARE(rows.at(1), (AIUsageEditorTexts::Row{u"5-hour reset"_s, u"1h 5m"_s}));
        // Only the label is checked here; the pacing text itself is left open.
        QCOMPARE(rows.at(2).label, u"Pacing"_s);
        QCOMPARE(rows.at(3), (AIUsageEditorTexts::Row{u"Used in 24 hours"_s, u"12.5%"_s}));

        QCOMPARE(AIUsageEditorTexts::percent(42.5), u"42.5%"_s);
        // Spending never shows below 0.
        QCOMPARE(AIUsageEditorTexts::spent24Hours({{.provider = u"Codex"_s, .remaining = 10},
                                                   {.provider = u"Codex"_s, .remaining = 90}},
                                                  u"Codex"_s),
                 std::optional<double>(0));
        // No reading for the provider gives no value at all, which is different from a spending of
        // 0.
        QCOMPARE(AIUsageEditorTexts::spent24Hours(history, u"Gemini"_s), std::nullopt);

        // The helper uses the default locale at the time of the call, so the switch shows at once
        // as a decimal comma. The default belongs to the whole process, hence the switch back
        // below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(AIUsageEditorTexts::percent(42.5), u"42,5%"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

} // namespace ToolEditorTextsTest

QTEST_MAIN(ToolEditorTextsTest::tst_ToolEditorTexts)
#include "tst_ToolEditorTexts.moc"
