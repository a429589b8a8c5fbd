/*
 * Checks, without any QML, how BusinessEditorTexts turns the states of several sections into the
 * texts, choices and flags their editors show. A test fills a state by hand, sets it on the
 * feature state or feature that the function takes, calls the function and compares the content it
 * returns. The revenue, deploys and ad-spend tests need only a state object. The transcript and
 * playlist functions take a whole feature, so those tests build one in a FeatureTestContext, with
 * scripted or empty services, and put the state into it.
 */
#include "CorvaneDashboardUI/Editors/BusinessEditorTexts.h"

#include "FeatureTestContext.h"
#include "ScriptedSpeech.h"

#include "CorvaneServices/Media/LiveTranscriber.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BusinessEditorTextsTest {

// The texts, choices and enabled states of the revenue, deploys, ad-spend, transcript and
// playlist sections, from their states.
class tst_BusinessEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Without it, any text formatted through the default QLocale would
    // follow the language and country of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Spaces and tabs do not count as text, but a line break does. A check built on
    // QString::trimmed(), which removes line breaks as well, would fail the third row.
    void buttonsNeedMoreThanBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces and tabs") << u" \t  "_s << false;
        QTest::newRow("only a line break") << u"\n"_s << true;
        QTest::newRow("token with spaces around") << u"  pol_123 "_s << true;
    }
    void buttonsNeedMoreThanBlanks()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QCOMPARE(BusinessEditorTexts::hasText(text), enabled);
    }

    // Refresh is enabled only when connected and not busy: "connected" (true, false) has it,
    // "refreshing" (true, true) does not. The button's title follows `busy` alone, so it says
    // "Connecting…" during a refresh too.
    void connectedIntegrationFrame_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("button");
        QTest::newRow("never connected") << false << false << QString() << false << u"Connect"_s;
        QTest::newRow("connecting") << false << true << QString() << false << u"Connecting\u2026"_s;
        QTest::newRow("rejected") << false << false << u"Polar rejected this token."_s << false << u"Connect"_s;
        QTest::newRow("connected") << true << false << u"Updated 9:41 AM"_s << true << u"Connect"_s;
        QTest::newRow("refreshing") << true << true << QString() << false << u"Connecting\u2026"_s;
    }
    void connectedIntegrationFrame()
    {
        QFETCH(bool, connected);
        QFETCH(bool, busy);
        QFETCH(QString, status);
        QFETCH(bool, refresh);
        QFETCH(QString, button);
        RevenueState polar;
        // Designated initialisers must keep the order in which the struct declares its members, so
        // a reordered PolarState stops this line from compiling.
        polar.setPolar(PolarState{.status = status, .busy = busy, .connected = connected});
        const BusinessEditorConnection content = BusinessEditorTexts::polar(&polar);
        QCOMPARE(content, (BusinessEditorConnection{.connected = connected, .busy = busy, .status = status,
                                                    .refreshEnabled = refresh}));
        QCOMPARE(BusinessEditorTexts::connectTitle(content.busy), button);
    }

    // The account picker appears from two accounts on. "Choose…" leads the projects only while
    // none is chosen: an empty project gives three titles, and "docs" leaves just the two real
    // ones.
    void cloudflarePickers_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("showsAccounts");
        QTest::addColumn<QStringList>("projectTitles");
        QTest::newRow("one account, no project yet") << 1 << QString() << false
                                                     << QStringList{u"Choose\u2026"_s, u"site"_s, u"docs"_s};
        QTest::newRow("two accounts, project chosen") << 2 << u"docs"_s << true << QStringList{u"site"_s, u"docs"_s};
    }
    void cloudflarePickers()
    {
        QFETCH(int, accounts);
        QFETCH(QString, project);
        QFETCH(bool, showsAccounts);
        QFETCH(QStringList, projectTitles);
        CloudflareState state;
        state.connected = true;
        // Makes acc0, acc1 and so on. The chosen account below is acc0, which exists for any count
        // from one up.
        for (int index = 0; index < accounts; ++index)
            state.accounts.append({u"acc%1"_s.arg(index), u"Account %1"_s.arg(index)});
        state.accountID = u"acc0"_s;
        state.project = project;
        state.projects = {{u"site"_s, u"site"_s}, {u"docs"_s, u"docs"_s}};
        state.zones = {{u"z1"_s, u"example.com"_s}};
        CloudflareFeatureState editor;
        editor.setCloudflare(state);
        const CloudflareEditorContent content = BusinessEditorTexts::cloudflare(&editor);
        QCOMPARE(content.connection.connected, true);
        QCOMPARE(content.showsAccounts, showsAccounts);
        QCOMPARE(content.accountValues.size(), accounts);
        QCOMPARE(content.accountID, u"acc0"_s);
        QCOMPARE(content.projectTitles, projectTitles);
        // Titles and values are matched by position, so the "Choose…" title needs a value of its
        // own, an empty one.
        QCOMPARE(content.projectValues.size(), projectTitles.size());
        // Both sides are true or both false. In the first row the leading value and the project
        // are empty; in the second the leading value is "site" and the project "docs".
        QCOMPARE(content.projectValues.constFirst().isEmpty(), project.isEmpty());
        QCOMPARE(content.project, project);
        // "None" always leads the zones, with the empty zone.
        QCOMPARE(content.zoneTitles, (QStringList{u"None"_s, u"example.com"_s}));
        QCOMPARE(content.zoneValues, (QStringList{QString(), u"z1"_s}));
    }

    // A title joins an account's name and currency, so "Main" and "EUR" give "Main (EUR)".
    // Choosing act_2 removes the placeholder with its empty value and leaves the order of the
    // accounts alone.
    void metaAdAccounts_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("none chosen") << QString() << QStringList{u"Choose\u2026"_s, u"Main (EUR)"_s, u"Shop (USD)"_s}
                                     << QStringList{QString(), u"act_1"_s, u"act_2"_s};
        QTest::newRow("one chosen") << u"act_2"_s << QStringList{u"Main (EUR)"_s, u"Shop (USD)"_s}
                                    << QStringList{u"act_1"_s, u"act_2"_s};
    }
    void metaAdAccounts()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, values);
        RevenueState editor;
        MetaAdsState state;
        state.connected = true;
        state.accounts = {{u"act_1"_s, u"Main"_s, u"EUR"_s}, {u"act_2"_s, u"Shop"_s, u"USD"_s}};
        state.accountID = chosen;
        editor.setMetaAds(state);
        const MetaAdsEditorContent content = BusinessEditorTexts::metaAds(&editor);
        QCOMPARE(content.accountTitles, titles);
        QCOMPARE(content.accountValues, values);
        QCOMPARE(content.accountID, chosen);
        // The state is connected and was not set busy, which is the one combination that allows a
        // refresh.
        QCOMPARE(content.connection.refreshEnabled, true);
    }

    // Support depends on the language alone: de_DE has no model whether the switch is on or off.
    // The third row differs from the second only in the switch, which has to reach the content
    // unchanged.
    void transcriptNote_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("onDeviceOnly");
        QTest::addColumn<bool>("supported");
        QTest::newRow("model installed") << u"en_US"_s << true << true;
        QTest::newRow("no model, switch on") << u"de_DE"_s << true << false;
        QTest::newRow("no model, switch off") << u"de_DE"_s << false << false;
    }
    void transcriptNote()
    {
        QFETCH(QString, locale);
        QFETCH(bool, onDeviceOnly);
        QFETCH(bool, supported);
        // A transcriber with a speech model for US English alone.
        FeatureTestContext context;
        // Shared, because the recogniser and the input both hold the same log.
        const auto log = std::make_shared<TranscriberLog>();
        LiveTranscriber transcriber(std::make_unique<ScriptedRecognizer>(log, QStringList{u"en_US"_s}),
                                    std::make_unique<RecordingInput>(log), context.clock);
        // The transcriber is declared before the feature, so it is destroyed after it.
        TranscriptFeature feature(context.context(), TranscriptServices{.transcriber = transcriber, .reveal = {}});
        TranscriptState state;
        state.localeID = locale;
        state.onDeviceOnly = onDeviceOnly;
        feature.state()->setTranscript(state);
        const TranscriptEditorContent content = BusinessEditorTexts::transcript(&feature);
        QCOMPARE(content.supported, supported);
        QCOMPARE(content.noteTone, supported ? u"green"_s : u"orange"_s);
        QCOMPARE(content.noteSymbol, supported ? u"checkmark.circle.fill"_s : u"exclamationmark.triangle.fill"_s);
        QCOMPARE(content.note.contains(u"no speech model"_s), !supported);
        // The choices are the recogniser's languages, not the chosen one. With de_DE chosen the
        // list still holds US English alone, while the content's localeID stays de_DE.
        QCOMPARE(content.localeTitles, QStringList{u"English (United States)"_s});
        QCOMPARE(content.localeValues.size(), content.localeTitles.size());
        QCOMPARE(content.localeID, locale);
        QCOMPARE(content.onDeviceOnly, onDeviceOnly);
    }

    // A code without a country gives just the language's name, and a code with an unknown language
    // comes back as it is, so the picker has no empty title.
    void localeTitles_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("language and country") << u"de_DE"_s << u"German (Germany)"_s;
        QTest::newRow("language alone") << u"fr"_s << u"French"_s;
        QTest::newRow("no language") << u"qq_ZZ"_s << u"qq_ZZ"_s;
    }
    void localeTitles()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QCOMPARE(BusinessEditorTexts::localeTitle(locale), title);
    }

    // Three forms: nothing for an empty list, the bare count when every channel is https, and a
    // share when some are http, so 9 and 3 give "9 of 12 playable".
    void playlistChannels_data()
    {
        QTest::addColumn<int>("https");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("text");
        QTest::newRow("none loaded") << 0 << 0 << QString();
        QTest::newRow("all playable") << 12 << 0 << u"12"_s;
        QTest::newRow("some http") << 9 << 3 << u"9 of 12 playable"_s;
    }
    void playlistChannels()
    {
        QFETCH(int, https);
        QFETCH(int, http);
        QFETCH(QString, text);
        M3UState state;
        for (int index = 0; index < https + http; ++index) {
            M3UChannel channel;
            channel.name = u"Channel %1"_s.arg(index);
            // The first `https` indexes get https addresses and the rest http: with 9 and 3,
            // indexes 0 to 8 are https and 9 to 11 are http.
            channel.url = QUrl((index < https ? u"https://tv.example/%1.m3u8"_s : u"http://tv.example/%1.m3u8"_s).arg(index));
            state.channels.append(channel);
        }
        FeatureTestContext context;
        // The service functions stay empty because the state is set directly and nothing is loaded
        // or played.
        M3UFeature feature(context.context(), M3UServices{.loadPlaylist = {}, .makePlayer = {}, .choose = {}});
        feature.state()->setM3u(state);
        const M3UEditorContent content = BusinessEditorTexts::m3u(&feature);
        QCOMPARE(content.channels, text);
        // Neither flag was set in the state, so an empty list must not look like one that is
        // loading or has failed.
        QVERIFY(!content.loading);
        QCOMPARE(content.error, QString());
    }
};

} // namespace BusinessEditorTextsTest

QTEST_MAIN(BusinessEditorTextsTest::tst_BusinessEditorTexts)
#include "tst_BusinessEditorTexts.moc"
