/*
 * Runs RevenueFeature with its real HTTP clients against a loopback server that plays both Polar
 * and Meta, with secrets held in memory. RevenueFlow goes through a launch first: it stores the
 * requested tokens, builds the feature, loads settings, applies the token flags and then clears
 * the recorded traffic. A test then replaces an answer or edits the state, runs one of the
 * feature's coroutines, and compares state, settings, secrets and received requests. Since the
 * server reads its answers at each request, they can be changed after the launch.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RevenueFeatureTest {

namespace {

// The same items the flow seeds at launch are read back by the tests, so both sides agree on where
// a token is kept.
const SecretItem polarItem = SecretSlots::polar.item();
const SecretItem metaItem = SecretSlots::metaAds.item();

/// Every log line written while it exists, to show that no token reaches a log.
struct RevenueLogCapture {
    // Static because a Qt message handler is a plain function pointer: the lambda can't capture an
    // instance. The list is therefore shared, and each new capture empties it.
    static inline QStringList lines;
    QtMessageHandler previous;
    RevenueLogCapture()
    {
        lines.clear();
        // Messages go only into the list and are not passed on, until the destructor puts the
        // previous handler back.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            lines.append(text);
        });
    }
    ~RevenueLogCapture() { qInstallMessageHandler(previous); }
};

QByteArray revenueMetaError(int code)
{
    // Code 190, for example, gives {"error":{"code":190}}.
    return R"({"error":{"code":)" + QByteArray::number(code) + "}}";
}

/// The feature with its Polar and Meta clients aimed at one loopback server. Polar answers
/// fourteen days ending with 900 today; Meta lists the accounts "act_1" and "act_2" and answers
/// a fortnight with 12.5 spent today. Each answer can be replaced.
struct RevenueFlow {
    // The server, context and event are declared before the feature, so they are still alive while
    // it is being destroyed.
    LoopbackHttpServer server;
    FeatureTestContext context;
    OneShotEvent secretsRead;
    std::unique_ptr<RevenueFeature> feature;
    LoopbackResponse polarAnswer = LoopbackResponse::json(R"({"periods":[{"revenue":400},{"revenue":900,"orders":3}]})");
    LoopbackResponse accountsAnswer = LoopbackResponse::json(
        R"({"data":[{"id":"act_1","name":"Main","currency":"EUR"},{"id":"act_2","name":"Shop","currency":"USD"}]})");
    LoopbackResponse insightsAnswer =
        LoopbackResponse::json(R"({"data":[{"date_start":"2026-03-14","spend":"12.5","impressions":"10","clicks":"1"}]})");
    /// The account whose figures come late, and by how much.
    QString slowAccount;
    std::chrono::milliseconds slowness{300};

    /// `tokens`: which of "polar" and "meta" have a token stored at launch; the credentials
    /// are read, as the application reads them at start.
    explicit RevenueFlow(const QStringList &tokens = {})
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        // The handler reads the answer members at each request, so a test may replace them at any
        // time after construction. It captures `this`, so the flow must not move.
        server.setHandler([this](const LoopbackRequest &request) {
            // The query is cut off so that routes match whatever parameters the clients add.
            const QString path = request.path.section(u'?', 0, 0);
            if (path == "/v1/metrics/"_L1)
                return polarAnswer;
            if (path == "/me/adaccounts"_L1)
                return accountsAnswer;
            // Each account's number of campaigns is its own: "act_1" has one, "act_2" two.
            if (path.endsWith("/campaigns"_L1))
                return LoopbackResponse::json(path.startsWith("/act_1"_L1) ? R"({"data":[],"summary":{"total_count":1}})"
                                                                           : R"({"data":[],"summary":{"total_count":2}})");
            // Copied so that the delay applies to this reply alone and leaves insightsAnswer as it
            // was.
            LoopbackResponse insights = insightsAnswer;
            // The slashes on both sides make "act_1" match a whole path segment and not the start
            // of "act_10". Campaign counts have already been answered above, so only the insights
            // come late.
            if (path.startsWith(u'/' + slowAccount + u'/'))
                insights.delay = slowness;
            return insights;
        });
        const bool polar = tokens.contains(u"polar"_s);
        const bool meta = tokens.contains(u"meta"_s);
        if (polar)
            context.secrets.setItem(polarItem, "pol_stored");
        if (meta)
            context.secrets.setItem(metaItem, "EAA_stored");
        // Both clients get the same address; the handler tells them apart by path.
        feature = std::make_unique<RevenueFeature>(context.context(),
                                                   RevenueEndpoints{.polar = server.url(), .metaAds = server.url()},
                                                   secretsRead);
        feature->load(SettingsReader(*context.settings));
        // Tokens are in the secret store before the feature exists; the flags tell it which ones
        // to count as connected. The event is set only after that, as the sign that reading is
        // over.
        feature->applyStoredTokens(polar, meta);
        secretsRead.set();
        AsyncTestSupport::settle();
        // Whatever the launch itself asked or traced is dropped, so a test's counts and its first
        // recorded request belong to its own calls.
        server.clearRequests();
        context.traced.clear();
    }

    [[nodiscard]] RevenueFeature &revenue() const { return *feature; }
    [[nodiscard]] RevenueState &state() const { return *feature->state(); }
    [[nodiscard]] InMemorySecretBackend &secrets() { return context.secrets; }

    /// Gives the feature the accounts and chosen account a launch restores.
    void chooseStoredAccount(const QString &id) const
    {
        // The state is copied, changed and set back as a whole. This goes straight to the state
        // and not through setMetaAdAccount(), so no setting is written and no refresh starts.
        MetaAdsState ads = state().metaAds();
        ads.accounts = {MetaAdAccount{.id = u"act_1"_s, .name = u"Main"_s, .currency = u"EUR"_s},
                        MetaAdAccount{.id = u"act_2"_s, .name = u"Shop"_s, .currency = u"USD"_s}};
        // The id isn't checked against the two accounts.
        ads.accountID = id;
        state().setMetaAds(ads);
    }
};

} // namespace

/// The revenue (Polar) and ad-spend (Meta) workflows on the feature through the real clients:
/// connecting stores a token only after the service took it, refreshes word every outcome,
/// and the chosen ad account is kept.
class tst_RevenueFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blankTokenChangesNothing_data();
    void blankTokenChangesNothing();
    void connectStoresOnlyWhatTheServiceTook_data();
    void connectStoresOnlyWhatTheServiceTook();
    void keyringRefusalIsReported();
    void metaConnectKeepsAnAccountStillSeen_data();
    void metaConnectKeepsAnAccountStillSeen();
    void refreshSentences_data();
    void refreshSentences();
    void busyRefreshIsDropped();
    void choosingAnAdAccount_data();
    void choosingAnAdAccount();
    void accountChosenDuringARefreshShowsItsOwnFigures();
    void disconnectDropsARunningRefresh();
    void disconnectForgets();
    void viewsCannotAssignTheState();
};

void tst_RevenueFeature::blankTokenChangesNothing_data()
{
    QTest::addColumn<bool>("meta");
    QTest::newRow("polar") << false;
    QTest::newRow("meta") << true;
}

void tst_RevenueFeature::blankTokenChangesNothing()
{
    QFETCH(bool, meta);
    RevenueFlow flow;
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    const PolarState polarBefore = state.polar();
    const MetaAdsState metaBefore = state.metaAds();
    // Spaces, a newline and a tab only: the token is empty once trimmed, so neither the service
    // nor the secret store may be touched.
    QCoro::waitFor(meta ? revenue.connectMetaAdsToken(u" \n\t "_s) : revenue.connectPolarToken(u" \n\t "_s));
    QCOMPARE(state.polar(), polarBefore);
    QCOMPARE(state.metaAds(), metaBefore);
    QVERIFY(flow.server.requests().isEmpty());
    QCOMPARE(flow.secrets().writeCount(), 0);
}

void tst_RevenueFeature::connectStoresOnlyWhatTheServiceTook_data()
{
    QTest::addColumn<bool>("meta");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("sentence"); ///< empty: the update sentence
    QTest::addColumn<bool>("stored");

    const LoopbackResponse polarDays = LoopbackResponse::json(R"({"periods":[{"revenue":900}]})");
    QTest::newRow("polar accepts") << false << polarDays << QString() << true;
    // The two failures are worded apart by status: 403 means the token was refused, 502 that the
    // service couldn't be reached. Neither stores the token.
    QTest::newRow("polar refuses")
        << false << LoopbackResponse::json("{}", 403)
        << u"Polar rejected this token. Create an organization access token with the metrics:read scope."_s << false;
    QTest::newRow("polar unreachable") << false << LoopbackResponse::json("{}", 502)
                                       << u"Couldn't reach Polar. Check your connection and try again."_s << false;
    QTest::newRow("meta sees accounts")
        << true << LoopbackResponse::json(R"({"data":[{"id":"act_1","name":"Main","currency":"EUR"}]})") << QString()
        << true;
    // A successful answer with an empty list still counts as a refusal, because a token without
    // accounts is of no use here.
    QTest::newRow("meta sees no account")
        << true << LoopbackResponse::json(R"({"data":[]})")
        << u"This token can't see any ad accounts. Give it ads_read on the account you want."_s << false;
    // For Meta the code in the body goes with the wording: 190 reports an invalid or expired
    // token, 200 a missing permission.
    QTest::newRow("meta expired") << true << LoopbackResponse::json(revenueMetaError(190), 400)
                                  << u"Meta says this token is invalid or expired. Create a new one."_s << false;
    QTest::newRow("meta without ads_read") << true << LoopbackResponse::json(revenueMetaError(200), 403)
                                           << u"This token is missing the ads_read permission."_s << false;
}

void tst_RevenueFeature::connectStoresOnlyWhatTheServiceTook()
{
    QFETCH(bool, meta);
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, sentence);
    QFETCH(bool, stored);

    RevenueFlow flow;
    (meta ? flow.accountsAnswer : flow.polarAnswer) = answer;
    // The answer was swapped after the launch. For Meta it is the account list, the request that
    // decides whether a token is taken; the insights keep their good default.
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    const RevenueLogCapture log;
    // The token is padded with spaces and a newline; the stored value and the Authorization header
    // below must both hold the trimmed form.
    QCoro::waitFor(meta ? revenue.connectMetaAdsToken(u"  secret-token-123\n"_s) : revenue.connectPolarToken(u"  secret-token-123\n"_s));
    if (meta)
        QTRY_VERIFY(!state.metaAds().busy && !state.metaAds().status.isEmpty());

    const QString status = meta ? state.metaAds().status : state.polar().status;
    // The rest of the update sentence isn't fixed by the test, so only its beginning is compared.
    if (sentence.isEmpty())
        QVERIFY2(status.startsWith(u"Updated "_s), qPrintable(status));
    else
        QCOMPARE(status, sentence);
    const std::optional<QByteArray> kept = flow.secrets().item(meta ? metaItem : polarItem);
    // A token the service refused must leave no item behind, not even an empty one.
    QCOMPARE(kept, stored ? std::optional<QByteArray>("secret-token-123") : std::nullopt);
    QCOMPARE(meta ? state.metaAds().connected : state.polar().connected, stored);
    QVERIFY(!(meta ? state.metaAds().busy : state.polar().busy));
    if (stored) {
        QVERIFY(meta ? state.metaAds().snapshot.has_value() : state.polar().snapshot.has_value());
        // The very first request must already carry the new token: it is tried against the service
        // before it is known to be good.
        QCOMPARE(flow.server.requests().constFirst().header("Authorization"), "Bearer secret-token-123");
    }
    // Both places where text could leak are searched, the Qt log and the feature's trace, on
    // refusals as well as on success.
    QVERIFY(!log.lines.join(u'\n').contains(u"secret-token-123"_s));
    QVERIFY(!flow.context.traced.join(u' ').contains(u"secret-token-123"_s));
}

void tst_RevenueFeature::keyringRefusalIsReported()
{
    RevenueFlow flow;
    // Polar still gives its good default answer, so the only thing to go wrong is the write. The
    // feature must then not count as connected, although the service took the token.
    flow.secrets().setWriteFailure(SecretStatus::locked);
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    QCoro::waitFor(revenue.connectPolarToken(u"pol_new"_s));
    QCOMPARE(state.polar().status,
             u"The token couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and try again."_s);
    QVERIFY(!state.polar().connected);
    QVERIFY(!state.polar().busy);
    QCOMPARE(flow.secrets().itemCount(), 0);
}

void tst_RevenueFeature::metaConnectKeepsAnAccountStillSeen_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("still seen") << u"act_2"_s << u"act_2"_s;
    // The server lists only "act_1" and "act_2", so the earlier choice "act_9" can't be kept and
    // the first account listed takes its place.
    QTest::newRow("no longer seen") << u"act_9"_s << u"act_1"_s;
}

void tst_RevenueFeature::metaConnectKeepsAnAccountStillSeen()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    RevenueFlow flow;
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    MetaAdsState ads = state.metaAds();
    ads.accountID = before;
    state.setMetaAds(ads);
    QCoro::waitFor(revenue.connectMetaAdsToken(u"EAA_new"_s));
    // The figures come from a refresh that may still be running when connecting returns, so the
    // status is polled.
    QTRY_VERIFY(state.metaAds().status.startsWith(u"Updated "_s));

    QCOMPARE(state.metaAds().accountID, after);
    QCOMPARE(state.metaAds().accounts.size(), 2);
    QVERIFY(state.metaAds().connected);
    // The campaign count shows whose figures arrived: 2 can only come from "act_2", 1 from
    // "act_1".
    QCOMPARE(state.metaAds().snapshot->activeCampaigns, std::optional<qint64>(after == u"act_2"_s ? 2 : 1));
    // The choice is also written to the settings as a JSON object with id, name and currency, so
    // it can be shown before the accounts are listed again.
    const QJsonObject remembered = QJsonDocument::fromJson(*flow.context.settings->data(u"metaAdAccount"_s)).object();
    QCOMPARE(remembered.value(u"id"_s).toString(), after);
    QVERIFY(remembered.contains(u"name"_s) && remembered.contains(u"currency"_s));
}

void tst_RevenueFeature::refreshSentences_data()
{
    QTest::addColumn<bool>("meta");
    QTest::addColumn<bool>("tokenStored");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("sentence");
    // Whether a request is sent; the test also uses it as the expected stale flag, since figures
    // turn stale only when a refresh was tried and failed.
    QTest::addColumn<bool>("asks");

    const LoopbackResponse fine = LoopbackResponse::json("{}");
    // Without a token the refresh ends before any request, so the answer in this row is never
    // used.
    QTest::newRow("polar without token") << false << false << fine << u"Add a Polar access token in Settings."_s << false;
    QTest::newRow("polar refused")
        << false << true << LoopbackResponse::json("{}", 401)
        << u"Polar rejected the token. It may have expired — add a new one in Settings."_s << true;
    QTest::newRow("polar unreachable") << false << true << LoopbackResponse::json("{}", 500)
                                       << u"Couldn't reach Polar. Showing the last update."_s << true;
    QTest::newRow("meta without token") << true << false << fine << u"Add a Meta access token in Settings."_s << false;
    QTest::newRow("meta expired") << true << true << LoopbackResponse::json(revenueMetaError(190), 400)
                                  << u"The Meta token expired. Add a new one in Settings."_s << true;
    QTest::newRow("meta lost access") << true << true << LoopbackResponse::json(revenueMetaError(10), 403)
                                      << u"The token lost access to this ad account."_s << true;
    QTest::newRow("meta unreachable") << true << true << LoopbackResponse::json("<html>", 503)
                                      << u"Couldn't reach Meta. Showing the last update."_s << true;
}

void tst_RevenueFeature::refreshSentences()
{
    QFETCH(bool, meta);
    QFETCH(bool, tokenStored);
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, sentence);
    QFETCH(bool, asks);

    RevenueFlow flow(tokenStored ? QStringList{u"polar"_s, u"meta"_s} : QStringList{});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    // An account has to be chosen, or a Meta refresh would stop at "Choose an ad account in
    // Settings." before reaching the cases tested here.
    flow.chooseStoredAccount(u"act_1"_s);
    // A good refresh first, so the failure has figures to keep.
    if (tokenStored) {
        QCoro::waitFor(meta ? revenue.reloadMetaAds() : revenue.reloadPolar());
        QVERIFY(meta ? state.metaAds().snapshot.has_value() : state.polar().snapshot.has_value());
        flow.server.clearRequests();
    }
    // Taken after the good refresh, so the comparisons below hold the failed one against real
    // figures and a real update time.
    const PolarState polarBefore = state.polar();
    const MetaAdsState metaBefore = state.metaAds();
    (meta ? flow.insightsAnswer : flow.polarAnswer) = answer;
    // For Meta only the insights fail; the campaign count is still answered well. One failed part
    // is enough to leave the whole snapshot untouched.
    QCoro::waitFor(meta ? revenue.reloadMetaAds() : revenue.reloadPolar());

    QCOMPARE(meta ? state.metaAds().status : state.polar().status, sentence);
    QCOMPARE(!flow.server.requests().isEmpty(), asks);
    if (meta) {
        QCOMPARE(state.metaAds().snapshot, metaBefore.snapshot);
        QCOMPARE(state.metaAds().updatedAt, metaBefore.updatedAt);
        // A refused token keeps its connected flag here; only the sentence and the stale flag tell
        // the user.
        QCOMPARE(state.metaAds().connected, metaBefore.connected);
        QCOMPARE(state.metaAds().stale, asks);
        QVERIFY(!state.metaAds().busy);
    } else {
        QCOMPARE(state.polar().snapshot, polarBefore.snapshot);
        QCOMPARE(state.polar().updatedAt, polarBefore.updatedAt);
        QCOMPARE(state.polar().connected, polarBefore.connected);
        QCOMPARE(state.polar().stale, asks);
        QVERIFY(!state.polar().busy);
    }
}

void tst_RevenueFeature::busyRefreshIsDropped()
{
    RevenueFlow flow({u"polar"_s, u"meta"_s});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    flow.chooseStoredAccount(u"act_1"_s);
    // The busy flag is set by hand, standing in for a refresh under way. Status "before" is a
    // marker that any wording by the dropped call would overwrite.
    state.editPolar([](PolarState &state) {
        state.busy = true;
        state.status = u"before"_s;
    });
    state.editMetaAds([](MetaAdsState &state) {
        state.busy = true;
        state.status = u"before"_s;
    });
    QCoro::waitFor(revenue.reloadPolar());
    QCoro::waitFor(revenue.reloadMetaAds());
    QCOMPARE(state.polar().status, u"before"_s);
    QCOMPARE(state.metaAds().status, u"before"_s);
    QVERIFY(flow.server.requests().isEmpty());

    // Without a chosen account nothing is asked either.
    state.editMetaAds([](MetaAdsState &state) {
        // Busy must be lowered first, or the call would be dropped before the account is looked
        // at. "act_9" is not among the stored accounts, so it counts as no choice.
        state.busy = false;
        state.accountID = u"act_9"_s;
    });
    QCoro::waitFor(revenue.reloadMetaAds());
    QCOMPARE(state.metaAds().status, u"Choose an ad account in Settings."_s);
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_RevenueFeature::choosingAnAdAccount_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("accountAfter");
    QTest::addColumn<bool>("keepsFigures");
    QTest::addColumn<bool>("refreshes");

    QTest::newRow("unknown id") << u"act_9"_s << u"act_1"_s << true << false;
    // Choosing the current account again still saves it and refreshes, but keeps the figures on
    // screen, as they belong to it. Another account's figures are removed at once.
    QTest::newRow("same id") << u"act_1"_s << u"act_1"_s << true << true;
    QTest::newRow("other id") << u"act_2"_s << u"act_2"_s << false << true;
}

void tst_RevenueFeature::choosingAnAdAccount()
{
    QFETCH(QString, chosen);
    QFETCH(QString, accountAfter);
    QFETCH(bool, keepsFigures);
    QFETCH(bool, refreshes);

    RevenueFlow flow({u"meta"_s});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    flow.chooseStoredAccount(u"act_1"_s);
    // A spend of 3 differs from the 12.5 the server reports, so the old figures can't be mistaken
    // for refreshed ones.
    const MetaAdsSnapshot shown{.todaySpend = 3};
    state.editMetaAds([&](MetaAdsState &state) { state.snapshot = shown; });
    // The answer is held back, so what the choice itself did can be read first.
    flow.insightsAnswer.delay = std::chrono::milliseconds(200);

    revenue.setMetaAdAccount(chosen);
    // No event loop has run since the call, so these checks see only what the choice did by
    // itself, before any answer.
    QCOMPARE(state.metaAds().accountID, accountAfter);
    QCOMPARE(state.metaAds().snapshot, keepsFigures ? std::optional(shown) : std::nullopt);
    const std::optional<QByteArray> remembered = flow.context.settings->data(u"metaAdAccount"_s);
    // An unknown id neither writes the setting nor refreshes, so one column covers both.
    QCOMPARE(remembered.has_value(), refreshes);
    if (refreshes) {
        QCOMPARE(QJsonDocument::fromJson(*remembered).object().value(u"id"_s).toString(), accountAfter);
        QTRY_VERIFY(state.metaAds().status.startsWith(u"Updated "_s));
        QVERIFY(flow.server.requests().constFirst().path.startsWith(u"/"_s + accountAfter));
    } else {
        // Gives a request started by mistake a turn of the event loop to show up before the list
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(flow.server.requests().isEmpty());
    }
}

void tst_RevenueFeature::accountChosenDuringARefreshShowsItsOwnFigures()
{
    RevenueFlow flow({u"meta"_s});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    flow.chooseStoredAccount(u"act_1"_s);
    // The first account's figures come long after the second's.
    flow.slowAccount = u"act_1"_s;
    // Eight seconds is longer than the five that QTRY_VERIFY waits by default, so the wait for
    // figures below can't be met by the first account's answer.
    flow.slowness = std::chrono::milliseconds(8000);
    // The task is kept without being awaited, so the refresh stays under way while the account
    // changes.
    auto running = revenue.reloadMetaAds();
    QTRY_VERIFY(!flow.server.requests().isEmpty());
    // The new account's own refresh starts at once, not when the first one has answered.
    revenue.setMetaAdAccount(u"act_2"_s);
    QTRY_VERIFY(state.metaAds().snapshot.has_value() && !state.metaAds().busy);
    // The second refresh has finished while the first is still waiting, which shows that it was
    // neither queued behind it nor dropped as busy.
    QVERIFY(!running.isReady());
    QCOMPARE(state.metaAds().accountID, u"act_2"_s);
    QCOMPARE(state.metaAds().snapshot->activeCampaigns, std::optional<qint64>(2));
    QVERIFY(state.metaAds().status.startsWith(u"Updated "_s));
    // The first account's late answer changes nothing.
    const MetaAdsState shown = state.metaAds();
    // Waits until the late answer has been handled; only then does an unchanged state prove that
    // it was ignored.
    QCoro::waitFor(std::move(running));
    QCOMPARE(state.metaAds(), shown);
    // The end of the outdated refresh must not set off another one either.
    const qsizetype asked = flow.server.requests().size();
    QCoreApplication::processEvents();
    QCOMPARE(flow.server.requests().size(), asked);
}

void tst_RevenueFeature::disconnectDropsARunningRefresh()
{
    RevenueFlow flow({u"meta"_s});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    flow.chooseStoredAccount(u"act_1"_s);
    flow.slowAccount = u"act_1"_s;
    auto running = revenue.reloadMetaAds();
    // Disconnecting must come after the request has gone out, so that an answer is really pending.
    QTRY_VERIFY(!flow.server.requests().isEmpty());
    revenue.disconnectMetaAds();
    // Letting the old refresh run to its end gives it the chance to write figures or a status
    // back; the state must still equal a fresh one.
    QCoro::waitFor(std::move(running));
    QCOMPARE(state.metaAds(), MetaAdsState());
}

void tst_RevenueFeature::disconnectForgets()
{
    RevenueFlow flow({u"polar"_s, u"meta"_s});
    RevenueFeature &revenue = flow.revenue();
    RevenueState &state = flow.state();
    QVERIFY(state.polar().connected && state.metaAds().connected);
    flow.chooseStoredAccount(u"act_1"_s);
    // A real choice, unlike chooseStoredAccount(), writes the setting, so its absence after
    // disconnecting means something.
    revenue.setMetaAdAccount(u"act_2"_s);
    QTRY_VERIFY(state.metaAds().status.startsWith(u"Updated "_s));
    QVERIFY(flow.context.settings->contains(u"metaAdAccount"_s));

    revenue.disconnectPolar();
    revenue.disconnectMetaAds();
    QCOMPARE(state.polar(), PolarState());
    QCOMPARE(state.metaAds(), MetaAdsState());
    QVERIFY(!flow.context.settings->contains(u"metaAdAccount"_s));
    // Both tokens were stored at launch. Their removal may finish after the disconnect calls
    // return, so the count is polled until it falls from 2 to 0.
    QTRY_COMPARE(flow.secrets().itemCount(), 0);
}

void tst_RevenueFeature::viewsCannotAssignTheState()
{
    RevenueFlow flow({u"polar"_s});
    // Polar is connected at launch, so the flag checked next would not survive being overwritten
    // by the unconnected Meta state.
    ReadOnlyStateCheck::assignFromView(flow.revenue().state(), "RevenueState", "state.polar = state.metaAds");
    QVERIFY(flow.state().polar().connected);
}

} // namespace RevenueFeatureTest

// These tests need an event loop but no windows, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(RevenueFeatureTest::tst_RevenueFeature)
#include "tst_RevenueFeature.moc"
