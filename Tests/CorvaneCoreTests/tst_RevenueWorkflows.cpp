/*
 * Runs the model's Polar and Meta workflows against one loopback HTTP server and checks what each
 * leaves behind: the state shown, the keyring items, the saved account choice and the requests
 * sent. A test builds a RevenueFlowModel, swaps in the answer it needs, then connects, refreshes,
 * chooses an account or disconnects. The workflows are coroutines: QCoro::waitFor runs the event
 * loop until one ends, while the QTRY macros wait for work the model starts on its own. Where a
 * row has a `meta` column, it picks the service that the shared test body exercises.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Secrets/MetaAdsKeychain.h"
#include "CorvaneServices/Secrets/PolarKeychain.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RevenueWorkflowsTest {

namespace {

// Gets the key from the keychain class itself instead of spelling it out, so the tests look where
// that class keeps its items. The backend and cache exist just to satisfy the constructor and end
// with this call; the item is returned by value.
SecretItem revenueItem(QStringView service, QUuid identifier)
{
    InMemorySecretBackend unused;
    SecretCache cache;
    return IntegrationSecretKeychain(service.toString(), unused, cache).item(identifier);
}

const SecretItem polarItem = revenueItem(PolarKeychain::service, PolarKeychain::identifier);
const SecretItem metaItem = revenueItem(MetaAdsKeychain::service, MetaAdsKeychain::identifier);

/// Every log line written while it exists, to show that no token reaches a log.
struct RevenueLogCapture {
    // Static because a Qt message handler is a plain function pointer and its lambda can't
    // capture. Two captures alive at once would share this list, and the second would clear it.
    static inline QStringList lines;
    QtMessageHandler previous;
    RevenueLogCapture()
    {
        lines.clear();
        // Lines are kept here and not passed on to the previous handler, so they don't show in the
        // output while a capture lives.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            lines.append(text);
        });
    }
    ~RevenueLogCapture() { qInstallMessageHandler(previous); }
};

// Builds the error body alone: 190 gives {"error":{"code":190}}. The caller picks the HTTP status
// that goes with it.
QByteArray revenueMetaError(int code)
{
    return R"({"error":{"code":)" + QByteArray::number(code) + "}}";
}

/// A model whose Polar and Meta clients talk to one loopback server. Polar answers fourteen
/// days ending with 900 today; Meta lists the accounts "act_1" and "act_2" and answers a
/// fortnight with 12.5 spent today. Each answer can be replaced.
struct RevenueFlowModel {
    // Declared before `test`, so it is destroyed after the model that sends it requests.
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    // The handler reads this and the other answers anew for each request, so a test can replace
    // one after construction and the next request gets it.
    LoopbackResponse polarAnswer = LoopbackResponse::json(R"({"periods":[{"revenue":400},{"revenue":900,"orders":3}]})");
    LoopbackResponse accountsAnswer = LoopbackResponse::json(
        R"({"data":[{"id":"act_1","name":"Main","currency":"EUR"},{"id":"act_2","name":"Shop","currency":"USD"}]})");
    LoopbackResponse insightsAnswer =
        LoopbackResponse::json(R"({"data":[{"date_start":"2026-03-14","spend":"12.5","impressions":"10","clicks":"1"}]})");
    /// The account whose figures come late, and by how much.
    QString slowAccount;
    std::chrono::milliseconds slowness{300};

    /// `tokens`: which of "polar" and "meta" have a token stored at launch.
    explicit RevenueFlowModel(const QStringList &tokens = {},
                              const std::function<void(FakeAppModelFactory &)> &configure = {})
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        // The handler holds `this`, so the fixture must stay where it was built.
        server.setHandler([this](const LoopbackRequest &request) {
            // The query is cut off before matching: "/v1/metrics/?a=b" is routed as
            // "/v1/metrics/".
            const QString path = request.path.section(u'?', 0, 0);
            if (path == "/v1/metrics/"_L1)
                return polarAnswer;
            if (path == "/me/adaccounts"_L1)
                return accountsAnswer;
            // Each account's number of campaigns is its own: "act_1" has one, "act_2" two.
            if (path.endsWith("/campaigns"_L1))
                return LoopbackResponse::json(path.startsWith("/act_1"_L1) ? R"({"data":[],"summary":{"total_count":1}})"
                                                                           : R"({"data":[],"summary":{"total_count":2}})");
            // Any path not matched above gets the daily figures. Working on a copy keeps the delay
            // from sticking to the shared answer.
            LoopbackResponse insights = insightsAnswer;
            // The slash on each side makes the whole id match, so "act_1" wouldn't slow down
            // "/act_10/". The campaigns request has returned by now and is never delayed.
            if (path.startsWith(u'/' + slowAccount + u'/'))
                insights.delay = slowness;
            return insights;
        });
        const QUrl base = server.url();
        // The callback prepares the factory for the model, so stored tokens and server addresses
        // are in place at launch.
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            factory.business.polar = base;
            factory.business.metaAds = base;
            if (tokens.contains(u"polar"_s))
                factory.secrets.setItem(polarItem, "pol_stored");
            if (tokens.contains(u"meta"_s))
                factory.secrets.setItem(metaItem, "EAA_stored");
            // Runs last, so a test can override anything set above.
            if (configure)
                configure(factory);
        });
        test->settleAndForget();
        // Forgets what the launch itself asked, so a test sees just the requests it caused.
        server.clearRequests();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] InMemorySecretBackend &secrets() const { return test->factory->secrets; }

    /// Gives the model the accounts and chosen account a launch restores.
    void chooseStoredAccount(const QString &id) const
    {
        // Edits a copy of the present state and sets it back, so fields not named here, such as
        // `connected`, keep their values. The ids match those the server lists.
        MetaAdsState state = model().metaAds();
        state.accounts = {MetaAdAccount{.id = u"act_1"_s, .name = u"Main"_s, .currency = u"EUR"_s},
                          MetaAdAccount{.id = u"act_2"_s, .name = u"Shop"_s, .currency = u"USD"_s}};
        state.accountID = id;
        model().setMetaAds(state);
    }
};

} // namespace

/// The revenue (Polar) and ad-spend (Meta) workflows of the model through the real clients:
/// connecting stores a token only after the service took it, refreshes word every outcome,
/// and the chosen ad account is kept.
class tst_RevenueWorkflows : public QObject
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
};

void tst_RevenueWorkflows::blankTokenChangesNothing_data()
{
    QTest::addColumn<bool>("meta");
    QTest::newRow("polar") << false;
    QTest::newRow("meta") << true;
}

void tst_RevenueWorkflows::blankTokenChangesNothing()
{
    QFETCH(bool, meta);
    RevenueFlowModel flow;
    AppModel &model = flow.model();
    const PolarState polarBefore = model.polar();
    const MetaAdsState metaBefore = model.metaAds();
    // The token is not empty, just whitespace, so it has to be trimmed before it is judged.
    QCoro::waitFor(meta ? model.connectMetaAds(u" \n\t "_s) : model.connectPolar(u" \n\t "_s));
    QCOMPARE(model.polar(), polarBefore);
    QCOMPARE(model.metaAds(), metaBefore);
    QVERIFY(flow.server.requests().isEmpty());
    // Counts writes, not items, so a token stored and then removed again would be noticed as well.
    QCOMPARE(flow.secrets().writeCount(), 0);
}

void tst_RevenueWorkflows::connectStoresOnlyWhatTheServiceTook_data()
{
    QTest::addColumn<bool>("meta");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("sentence"); ///< empty: the update sentence
    QTest::addColumn<bool>("stored");

    const LoopbackResponse polarDays = LoopbackResponse::json(R"({"periods":[{"revenue":900}]})");
    QTest::newRow("polar accepts") << false << polarDays << QString() << true;
    // The status decides the sentence: 403 means the token was refused, while 502 counts as not
    // reaching Polar even though the server answered.
    QTest::newRow("polar refuses")
        << false << LoopbackResponse::json("{}", 403)
        << u"Polar rejected this token. Create an organization access token with the metrics:read scope."_s << false;
    QTest::newRow("polar unreachable") << false << LoopbackResponse::json("{}", 502)
                                       << u"Couldn't reach Polar. Check your connection and try again."_s << false;
    QTest::newRow("meta sees accounts")
        << true << LoopbackResponse::json(R"({"data":[{"id":"act_1","name":"Main","currency":"EUR"}]})") << QString()
        << true;
    // The request succeeds here, yet an empty list counts as a refusal and the token must not be
    // kept.
    QTest::newRow("meta sees no account")
        << true << LoopbackResponse::json(R"({"data":[]})")
        << u"This token can't see any ad accounts. Give it ads_read on the account you want."_s << false;
    QTest::newRow("meta expired") << true << LoopbackResponse::json(revenueMetaError(190), 400)
                                  << u"Meta says this token is invalid or expired. Create a new one."_s << false;
    QTest::newRow("meta without ads_read") << true << LoopbackResponse::json(revenueMetaError(200), 403)
                                           << u"This token is missing the ads_read permission."_s << false;
}

void tst_RevenueWorkflows::connectStoresOnlyWhatTheServiceTook()
{
    QFETCH(bool, meta);
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, sentence);
    QFETCH(bool, stored);

    RevenueFlowModel flow;
    (meta ? flow.accountsAnswer : flow.polarAnswer) = answer;
    AppModel &model = flow.model();
    // Starts after the model is built, so it covers the connecting and not the launch.
    const RevenueLogCapture log;
    // The spaces and the newline around the token must be trimmed: both the stored item and the
    // request header are compared with the bare text.
    QCoro::waitFor(meta ? model.connectMetaAds(u"  secret-token-123\n"_s) : model.connectPolar(u"  secret-token-123\n"_s));
    // For Meta the end of the connect call is not the end of the work, so this waits until the
    // model is no longer busy and has a status to show.
    if (meta)
        QTRY_VERIFY(!model.metaAds().busy && !model.metaAds().status.isEmpty());

    const QString status = meta ? model.metaAds().status : model.polar().status;
    // Just the prefix is compared; what follows it is left open.
    if (sentence.isEmpty())
        QVERIFY2(status.startsWith(u"Updated "_s), qPrintable(status));
    else
        QCOMPARE(status, sentence);
    const std::optional<QByteArray> kept = flow.secrets().item(meta ? metaItem : polarItem);
    // A refused token must leave no item at all, which reads as nullopt, not as an empty value.
    QCOMPARE(kept, stored ? std::optional<QByteArray>("secret-token-123") : std::nullopt);
    QCOMPARE(meta ? model.metaAds().connected : model.polar().connected, stored);
    QVERIFY(!(meta ? model.metaAds().busy : model.polar().busy));
    if (stored) {
        QVERIFY(meta ? model.metaAds().snapshot.has_value() : model.polar().snapshot.has_value());
        QCOMPARE(flow.server.requests().constFirst().header("Authorization"), "Bearer secret-token-123");
    }
    // Checked in every row, refused tokens included, and for the recorded operations as well as
    // the log.
    QVERIFY(!log.lines.join(u'\n').contains(u"secret-token-123"_s));
    QVERIFY(!flow.test->operations.join(u' ').contains(u"secret-token-123"_s));
}

void tst_RevenueWorkflows::keyringRefusalIsReported()
{
    RevenueFlowModel flow;
    // Set once the model is built. Polar's default answer is a good one, so the failed write is
    // all that can stop this connect.
    flow.secrets().setWriteFailure(SecretStatus::locked);
    AppModel &model = flow.model();
    QCoro::waitFor(model.connectPolar(u"pol_new"_s));
    QCOMPARE(model.polar().status,
             u"The token couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and try again."_s);
    // Polar took the token, but one that couldn't be saved doesn't count as connected.
    QVERIFY(!model.polar().connected);
    QVERIFY(!model.polar().busy);
    QCOMPARE(flow.secrets().itemCount(), 0);
}

void tst_RevenueWorkflows::metaConnectKeepsAnAccountStillSeen_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The server lists "act_1" and "act_2". A choice of "act_2" is therefore kept, while "act_9"
    // is not listed and gives way to the first account.
    QTest::newRow("still seen") << u"act_2"_s << u"act_2"_s;
    QTest::newRow("no longer seen") << u"act_9"_s << u"act_1"_s;
}

void tst_RevenueWorkflows::metaConnectKeepsAnAccountStillSeen()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    RevenueFlowModel flow;
    AppModel &model = flow.model();
    MetaAdsState state = model.metaAds();
    // Sets the id without any accounts, so the two accounts expected below have to come from the
    // server.
    state.accountID = before;
    model.setMetaAds(state);
    QCoro::waitFor(model.connectMetaAds(u"EAA_new"_s));
    QTRY_VERIFY(model.metaAds().status.startsWith(u"Updated "_s));

    QCOMPARE(model.metaAds().accountID, after);
    QCOMPARE(model.metaAds().accounts.size(), 2);
    QVERIFY(model.metaAds().connected);
    // The number of campaigns tells whose figures arrived: two for "act_2", one for "act_1".
    QCOMPARE(model.metaAds().snapshot->activeCampaigns, std::optional<qint64>(after == u"act_2"_s ? 2 : 1));
    // The choice is saved as a JSON object with the name and currency beside the id, not as a bare
    // id.
    const QJsonObject remembered = QJsonDocument::fromJson(*flow.test->factory->defaults().data(u"metaAdAccount"_s)).object();
    QCOMPARE(remembered.value(u"id"_s).toString(), after);
    QVERIFY(remembered.contains(u"name"_s) && remembered.contains(u"currency"_s));
}

void tst_RevenueWorkflows::refreshSentences_data()
{
    QTest::addColumn<bool>("meta");
    QTest::addColumn<bool>("tokenStored");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("sentence");
    // Whether a request must go out. The same flag is the expected `stale`: a refresh that asked
    // and failed marks the figures as old, one that never asked doesn't.
    QTest::addColumn<bool>("asks");

    // Fills the column in the rows without a token, where no request is made and the answer is
    // never used.
    const LoopbackResponse fine = LoopbackResponse::json("{}");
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
    // The body is not JSON, so this row also covers an answer that can't be parsed.
    QTest::newRow("meta unreachable") << true << true << LoopbackResponse::json("<html>", 503)
                                      << u"Couldn't reach Meta. Showing the last update."_s << true;
}

void tst_RevenueWorkflows::refreshSentences()
{
    QFETCH(bool, meta);
    QFETCH(bool, tokenStored);
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, sentence);
    QFETCH(bool, asks);

    // Stores both tokens or neither; the row's `meta` flag then decides which service is
    // exercised.
    RevenueFlowModel flow(tokenStored ? QStringList{u"polar"_s, u"meta"_s} : QStringList{});
    AppModel &model = flow.model();
    flow.chooseStoredAccount(u"act_1"_s);
    // A good refresh first, so the failure has figures to keep.
    if (tokenStored) {
        QCoro::waitFor(meta ? model.refreshMetaAds() : model.refreshPolar());
        QVERIFY(meta ? model.metaAds().snapshot.has_value() : model.polar().snapshot.has_value());
        flow.server.clearRequests();
    }
    // Taken after the good refresh, so the comparisons below show what the second one changed.
    const PolarState polarBefore = model.polar();
    const MetaAdsState metaBefore = model.metaAds();
    (meta ? flow.insightsAnswer : flow.polarAnswer) = answer;
    QCoro::waitFor(meta ? model.refreshMetaAds() : model.refreshPolar());

    QCOMPARE(meta ? model.metaAds().status : model.polar().status, sentence);
    QCOMPARE(!flow.server.requests().isEmpty(), asks);
    if (meta) {
        // A failed refresh may change the sentence and `stale`, but the figures, their time and
        // the connection stay. Dropping them would leave nothing to show for "Showing the last
        // update."
        QCOMPARE(model.metaAds().snapshot, metaBefore.snapshot);
        QCOMPARE(model.metaAds().updatedAt, metaBefore.updatedAt);
        QCOMPARE(model.metaAds().connected, metaBefore.connected);
        QCOMPARE(model.metaAds().stale, asks);
        QVERIFY(!model.metaAds().busy);
    } else {
        QCOMPARE(model.polar().snapshot, polarBefore.snapshot);
        QCOMPARE(model.polar().updatedAt, polarBefore.updatedAt);
        QCOMPARE(model.polar().connected, polarBefore.connected);
        QCOMPARE(model.polar().stale, asks);
        QVERIFY(!model.polar().busy);
    }
}

void tst_RevenueWorkflows::busyRefreshIsDropped()
{
    // Both tokens are stored and an account is chosen, so `busy` is the one thing left to stop a
    // refresh.
    RevenueFlowModel flow({u"polar"_s, u"meta"_s});
    AppModel &model = flow.model();
    flow.chooseStoredAccount(u"act_1"_s);
    // Sets the flag by hand instead of starting a refresh, which keeps the test free of timing.
    model.editPolar([](PolarState &state) {
        state.busy = true;
        state.status = u"before"_s;
    });
    model.editMetaAds([](MetaAdsState &state) {
        state.busy = true;
        state.status = u"before"_s;
    });
    QCoro::waitFor(model.refreshPolar());
    QCoro::waitFor(model.refreshMetaAds());
    QCOMPARE(model.polar().status, u"before"_s);
    QCOMPARE(model.metaAds().status, u"before"_s);
    QVERIFY(flow.server.requests().isEmpty());

    // Without a chosen account nothing is asked either.
    model.editMetaAds([](MetaAdsState &state) {
        // Lifts the flag first, or the refresh would be dropped before it looks at the account.
        // "act_9" is not among the stored accounts, so it counts as none chosen.
        state.busy = false;
        state.accountID = u"act_9"_s;
    });
    QCoro::waitFor(model.refreshMetaAds());
    QCOMPARE(model.metaAds().status, u"Choose an ad account in Settings."_s);
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_RevenueWorkflows::choosingAnAdAccount_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("accountAfter");
    QTest::addColumn<bool>("keepsFigures");
    QTest::addColumn<bool>("refreshes");

    // An unknown id is ignored: "act_1" stays, nothing is saved and nothing is asked. Choosing the
    // same id again keeps the figures but still refreshes. Another id drops them at once, so one
    // account's numbers never stand under the other's name.
    QTest::newRow("unknown id") << u"act_9"_s << u"act_1"_s << true << false;
    QTest::newRow("same id") << u"act_1"_s << u"act_1"_s << true << true;
    QTest::newRow("other id") << u"act_2"_s << u"act_2"_s << false << true;
}

void tst_RevenueWorkflows::choosingAnAdAccount()
{
    QFETCH(QString, chosen);
    QFETCH(QString, accountAfter);
    QFETCH(bool, keepsFigures);
    QFETCH(bool, refreshes);

    RevenueFlowModel flow({u"meta"_s});
    AppModel &model = flow.model();
    flow.chooseStoredAccount(u"act_1"_s);
    // The server answers with 12.5, so a spend of 3 can't be mistaken for a figure it sent.
    const MetaAdsSnapshot shown{.todaySpend = 3};
    model.editMetaAds([&](MetaAdsState &state) { state.snapshot = shown; });
    // The answer is held back, so what the choice itself did can be read first.
    flow.insightsAnswer.delay = std::chrono::milliseconds(200);

    // Not awaited: the checks that follow read what the call did before it returned.
    model.setMetaAdAccount(chosen);
    QCOMPARE(model.metaAds().accountID, accountAfter);
    QCOMPARE(model.metaAds().snapshot, keepsFigures ? std::optional(shown) : std::nullopt);
    const std::optional<QByteArray> remembered = flow.test->factory->defaults().data(u"metaAdAccount"_s);
    // A choice is saved in the same cases in which it refreshes, so one column serves both checks.
    QCOMPARE(remembered.has_value(), refreshes);
    if (refreshes) {
        QCOMPARE(QJsonDocument::fromJson(*remembered).object().value(u"id"_s).toString(), accountAfter);
        QTRY_VERIFY(model.metaAds().status.startsWith(u"Updated "_s));
        // The first request must already be for the account now chosen.
        QVERIFY(flow.server.requests().constFirst().path.startsWith(u"/"_s + accountAfter));
    } else {
        // Gives a queued request the chance to go out before the server is checked.
        QCoreApplication::processEvents();
        QVERIFY(flow.server.requests().isEmpty());
    }
}

void tst_RevenueWorkflows::accountChosenDuringARefreshShowsItsOwnFigures()
{
    RevenueFlowModel flow({u"meta"_s});
    AppModel &model = flow.model();
    flow.chooseStoredAccount(u"act_1"_s);
    // The first account's figures come long after the second's.
    flow.slowAccount = u"act_1"_s;
    // Longer than the five seconds a QTRY macro waits by default, so the wait below can't pass if
    // the second refresh has to queue behind the first.
    flow.slowness = std::chrono::milliseconds(8000);
    // Held in a variable, not awaited, so the account can be changed while this refresh is still
    // running.
    auto running = model.refreshMetaAds();
    // The first request has to be out before the switch, or the test would not cover a change in
    // mid-refresh.
    QTRY_VERIFY(!flow.server.requests().isEmpty());
    // The new account's own refresh starts at once, not when the first one has answered.
    model.setMetaAdAccount(u"act_2"_s);
    QTRY_VERIFY(model.metaAds().snapshot.has_value() && !model.metaAds().busy);
    // Shows that the figures for "act_2" came while the first refresh was still waiting for its
    // answer.
    QVERIFY(!running.isReady());
    QCOMPARE(model.metaAds().accountID, u"act_2"_s);
    QCOMPARE(model.metaAds().snapshot->activeCampaigns, std::optional<qint64>(2));
    QVERIFY(model.metaAds().status.startsWith(u"Updated "_s));
    // The first account's late answer changes nothing.
    const MetaAdsState shown = model.metaAds();
    // Now waits for the slow answer to arrive. The whole state is compared, so a changed status or
    // time would be noticed too.
    QCoro::waitFor(std::move(running));
    QCOMPARE(model.metaAds(), shown);
    // The outdated refresh must not set off another request when it ends.
    const qsizetype asked = flow.server.requests().size();
    QCoreApplication::processEvents();
    QCOMPARE(flow.server.requests().size(), asked);
}

void tst_RevenueWorkflows::disconnectDropsARunningRefresh()
{
    RevenueFlowModel flow({u"meta"_s});
    AppModel &model = flow.model();
    flow.chooseStoredAccount(u"act_1"_s);
    // The delay stays at its default of 300 ms, which holds the answer back while the disconnect
    // takes place.
    flow.slowAccount = u"act_1"_s;
    auto running = model.refreshMetaAds();
    QTRY_VERIFY(!flow.server.requests().isEmpty());
    model.disconnectMetaAds();
    QCoro::waitFor(std::move(running));
    // The late answer must bring nothing back: no figures, no account, no status.
    QCOMPARE(model.metaAds(), MetaAdsState());
}

void tst_RevenueWorkflows::disconnectForgets()
{
    RevenueFlowModel flow({u"polar"_s, u"meta"_s});
    AppModel &model = flow.model();
    // Both are connected from launch, because their tokens were stored before the model was built.
    QVERIFY(model.polar().connected && model.metaAds().connected);
    flow.chooseStoredAccount(u"act_1"_s);
    // Makes the model save a choice, so there is an entry for the disconnect to remove.
    model.setMetaAdAccount(u"act_2"_s);
    QTRY_VERIFY(model.metaAds().status.startsWith(u"Updated "_s));
    QVERIFY(flow.test->factory->defaults().contains(u"metaAdAccount"_s));

    model.disconnectPolar();
    model.disconnectMetaAds();
    // The state is back to its defaults as soon as the calls return, whereas the removal from the
    // keyring is polled for below.
    QCOMPARE(model.polar(), PolarState());
    QCOMPARE(model.metaAds(), MetaAdsState());
    QVERIFY(!flow.test->factory->defaults().contains(u"metaAdAccount"_s));
    QTRY_COMPARE(flow.secrets().itemCount(), 0);
}

} // namespace RevenueWorkflowsTest

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(RevenueWorkflowsTest::tst_RevenueWorkflows)
#include "tst_RevenueWorkflows.moc"
