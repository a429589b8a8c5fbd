// The delivery band and cards as the deck makes them: the band row for the workflows module and
// the cells of the three provider modules on the real model get the model's delivery feature; the
// band's refresh runs the model's delivery refresh, whose counts the tiles then show; a failed
// GitLab fetch marks the GitLab card alone; the band's choice of provider is kept in the
// settings.
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Networking/NetShared.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"
#include "../DeckCellOnModel.h"

#include <QtNetwork/QSslConfiguration>
#include <QtQml/QQmlComponent>

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace DeliveryViewsOnModelTest {

using DeckCellOnModel::childText;

namespace {

/// Trusts `authority` alone for this process's TLS clients, and drops what the shared session
/// kept: a connection kept for an earlier case's server on the same port would be offered this
/// case's requests and refuse the new certificate.
void trustOnly(const TestCertificateAuthority &authority)
{
    // The default configuration applies only to connections opened from now on, which is why the
    // kept ones are dropped next and why fixtures call this before their model exists.
    QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
    NetShared::session().clearConnectionCache();
}

/// A delivery client with fixed answers: GitHub and Jira answer, GitLab fails.
class DeliveryViewsAnswers final : public DeliveryService
{
public:
    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString, CancellationToken) override
    {
        // Only this call is counted, so the number stands for refreshes that reached GitHub, not
        // for requests to all providers.
        ++asked;
        co_return GitHubCounts{4, 0, 9};
    }
    // The empty activity is what makes GitLab the failing provider: the test expects an error
    // naming GitLab after a refresh that gets this answer.
    QCoro::Task<GitLabActivity> gitlabActivity(QString, QString, CancellationToken) override { co_return {}; }
    QCoro::Task<std::optional<qint64>> jiraIssueCount(QString, QString, QString, CancellationToken) override
    {
        // Differs from each GitHub figure, so a tile that shows 12 can only have taken it from
        // Jira.
        co_return 12;
    }
    QCoro::Task<GitLabDetails> gitlabDetails(QString, QString, qint64, CancellationToken) override { co_return {}; }

    // Compared as a difference around a press, so requests made earlier while the model was set up
    // do not matter.
    int asked = 0;
};

// Repeater delegates hang in the item tree only, so the walk follows child items.
void collectShownTexts(QQuickItem *item, const QString &name, QStringList &texts)
{
    // Visibility is effective in Qt Quick: an item under a hidden parent is hidden too. The whole
    // branch can therefore be skipped at its first hidden item.
    if (!item->isVisible())
        return;
    // Parents are taken before their children and siblings in child order, so the collected texts
    // can be compared with the tiles from first to last.
    if (item->objectName() == name)
        texts.append(item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        collectShownTexts(child, name, texts);
}

/// The first shown item named `name` in the item tree below `item`.
QQuickItem *shownItem(QQuickItem *item, const QString &name)
{
    // A hidden match does not count, so a null result means that no item of this name is on show,
    // whether it is missing or merely invisible.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

QStringList shownTexts(QQuickItem *root, const QString &name)
{
    QStringList texts;
    collectShownTexts(root, name, texts);
    return texts;
}

/// The Corvane.PanelUI view `qml` made with `state` as its property `name`.
std::unique_ptr<QQuickItem> viewOnState(QQmlEngine &engine, const QByteArray &qml, const QString &name, QObject *state)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvane.PanelUI\n" + qml + '\n', QUrl());
    // The properties are given at creation, so required ones are satisfied and the first bindings
    // already see the state object.
    auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{name, QVariant::fromValue(state)}}));
    // A QML error ends the process with the component's message, so callers get a valid item and
    // need no null check of their own.
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    // The caller owns the item. It must be destroyed before the engine, which the fixtures ensure
    // by declaring the engine first.
    return std::unique_ptr<QQuickItem>(item);
}

/// A model whose delivery client reaches a GitLab on a TLS server on 127.0.0.1 ("localhost:
/// <port>"), with that host and a token saved, and the project picker made on its state.
struct ProjectPickerOnModel {
    // Members are destroyed in reverse order, so the picker goes before its engine, both go before
    // the model they read, and the server outlives the clients that talk to it. Keep this order
    // when adding a member.
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> picker;

    ProjectPickerOnModel()
    {
        // Must run before the model is made, so that none of its connections is opened with
        // another authority's configuration.
        trustOnly(authority);
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            // The real service is used with its default hosts, because the GitLab address comes
            // from the state and not from the service.
            factory.delivery = std::make_unique<DeliveryService>(DeliveryService::Hosts{});
            enableModules(factory.defaults(), {u"gitlab"_s});
        });
        test->settleAndForget();
        // The port is known only once the server listens, so the host is written here. It goes in
        // with its scheme, as the loopback address and port.
        model().delivery()->state()->setDeliveryGitLabHost(u"https://"_s + server.url().authority());
        model().delivery()->state()->setDeliveryGitLabToken(u"glpat_test"_s);
        // The flag is set apart from the token: the picker's button follows the flag, as a later
        // test shows by clearing it alone, while requests carry the token itself.
        model().delivery()->state()->setDeliveryGitLabTokenSaved(true);
        picker = viewOnState(engine, "GitLabProjectPicker { width: 360 }", u"delivery"_s,
                             model().delivery());
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] QString text(const char *name) const { return childText(picker.get(), name); }
    // A missing item and a hidden one both read as not shown, so waits on this also work while the
    // picker has yet to make the item.
    [[nodiscard]] bool shown(const char *name) const
    {
        auto *item = picker->findChild<QQuickItem *>(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    // Takes the labels from the menu's options and not from drawn items, so the list can be read
    // without opening the menu. Order matters to the comparisons.
    [[nodiscard]] QStringList menuLabels() const
    {
        auto *menu = picker->findChild<QQuickItem *>(u"projectMenu"_s);
        QStringList labels;
        for (const SettingsChoice &option : menu->property("options").value<QList<SettingsChoice>>())
            labels.append(option.label);
        return labels;
    }
    // The signal is emitted by name, which works on a disabled button too. The enabled check in
    // front keeps the press to what a user could do.
    void pressLoad() const
    {
        auto *button = picker->findChild<QQuickItem *>(u"loadProjects"_s);
        QVERIFY(button && button->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }
    /// What the picker's model holds, for a failed wait's message.
    [[nodiscard]] QByteArray describe() const
    {
        QStringList paths;
        for (const LoopbackRequest &request : server.requests())
            paths.append(request.path);
        // The token appears only as set or none. A project count of -1 means no list at all, while
        // 0 would be a list that came back empty.
        return QStringLiteral("loading %1, token %2, projects %3, error '%4', syncing %5, requests %6")
            .arg(model().delivery()->state()->deliveryGitLabProjectsLoading())
            .arg(model().delivery()->state()->deliveryGitLabToken().isEmpty() ? u"none"_s : u"set"_s)
            .arg(model().delivery()->state()->deliveryGitLabProjects() ? model().delivery()->state()->deliveryGitLabProjects()->size() : -1)
            .arg(model().delivery()->state()->deliveryProjectError().value_or(QString()))
            .arg(model().delivery()->state()->deliverySyncing())
            .arg(paths.join(u' '))
            .toUtf8();
    }
    // Counts by path prefix, leaving out the requests of a band refresh that go to other paths. A
    // query string after the prefix does not matter.
    [[nodiscard]] int projectRequests() const
    {
        int count = 0;
        for (const LoopbackRequest &request : server.requests())
            count += request.path.startsWith(u"/api/v4/projects"_s) ? 1 : 0;
        return count;
    }
};

/// A model whose delivery client reaches a GitLab on a TLS server on 127.0.0.1, with that host
/// and a token saved, details holding one review (merge request 4 of project 12), and the
/// details view made on the model's state showing the reviews.
struct ApprovalsOnModel {
    // As with the picker's fixture, the order of the members sets the order of destruction: the
    // view first, then its engine, the model and at last the server.
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> view;
    GitLabDetails details;

    ApprovalsOnModel()
    {
        trustOnly(authority);
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.delivery = std::make_unique<DeliveryService>(DeliveryService::Hosts{});
        });
        test->settleAndForget();
        model().delivery()->state()->setDeliveryGitLabHost(u"https://"_s + server.url().authority());
        model().delivery()->state()->setDeliveryGitLabToken(u"glpat_test"_s);
        // The id is 90 and the iid is 4, so a request built from the wrong one is noticed. The
        // details stay in the fixture because a test puts them back after a refresh has cleared
        // them.
        details.reviews = QList<GitLabWork>{{.id = 90, .iid = 4, .project_id = 12, .title = u"Fix the login"_s,
                                            .web_url = u"https://localhost/team/app/-/merge_requests/4"_s}};
        model().delivery()->state()->setDeliveryGitLabDetails(details);
        makeView();
    }

    // Kept apart from the constructor so that a test can close the view and open a second one on
    // the same model.
    void makeView()
    {
        view = viewOnState(engine, R"(GitLabDetailsView { tab: "Reviews" })", u"delivery"_s, model().delivery());
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    // Looked up anew on each call, because the row's delegate can be replaced when the details or
    // the view change; a kept pointer could dangle.
    [[nodiscard]] QQuickItem *button() const { return shownItem(view.get(), u"approvalCheck"_s); }
    // An empty text means that no button is shown, which differs from each title the tests expect.
    [[nodiscard]] QString title() const
    {
        QQuickItem *shown = button();
        return shown ? shown->property("text").toString() : QString();
    }
    // False while a check is running and also when no row is shown, so waiting for true covers
    // both the answer and the return of the row.
    [[nodiscard]] bool checkable() const
    {
        QQuickItem *shown = button();
        return shown && shown->isEnabled();
    }
    void press() const
    {
        QVERIFY(checkable());
        QVERIFY(QMetaObject::invokeMethod(button(), "clicked"));
    }
};

/// A model whose delivery client reaches GitHub's API and the Jira site "team.atlassian.net" on
/// a TLS server on 127.0.0.1, with both tokens, the Jira account and site saved.
struct ActivityOnModel {
    // There is no QML in this fixture: tests call the feature directly and read the page from its
    // state. The server is declared before the model, so it is still there when the model goes.
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;

    ActivityOnModel()
    {
        trustOnly(authority);
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            DeliveryService::Hosts hosts;
            // GitHub's API address is replaced outright, since no saved setting holds it.
            hosts.gitHubAPI = server.url();
            // The Jira site is a saved setting and has to keep its real name, so requests for that
            // host are sent to the loopback server instead.
            hosts.reroutes.insert(u"team.atlassian.net"_s, server.url());
            factory.delivery = std::make_unique<DeliveryService>(hosts);
        });
        test->settleAndForget();
        model().delivery()->state()->setDeliveryGitHubToken(u"ghp_test"_s);
        model().delivery()->state()->setDeliveryGitHubTokenSaved(true);
        model().delivery()->state()->setDeliveryJiraToken(u"jira_test"_s);
        model().delivery()->state()->setDeliveryJiraTokenSaved(true);
        model().delivery()->state()->setDeliveryJiraEmail(u"me@example.com"_s);
        // The site goes through the feature's setter and not straight into the state, unlike the
        // tokens and the account above.
        model().delivery()->setJiraWorkspaceURL(u"https://team.atlassian.net"_s);
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] DeliveryFeature &activity() const { return *model().delivery(); }
    // No page and a page without items both give an empty list, so tests that care about the
    // difference look at the optional itself.
    [[nodiscard]] QStringList titles() const
    {
        QStringList titles;
        for (const DeliveryActivityItem &item : activity().state()->deliveryActivityPage().value_or(DeliveryActivityPage()).items)
            titles.append(item.title);
        return titles;
    }
};

// moc reads raw strings as plain ones: the braces in these replies would close the namespace
// for it, and it would then place the test class outside it.
#ifndef Q_MOC_RUN
QByteArray gitHubSearchReply(const QByteArray &title)
{
    // The title is put into the JSON as it is, so it must not hold quotes or backslashes. Number
    // 12 and the title together give the expected "#12 · Fix <b>login</b>".
    return R"({"total_count":1,"incomplete_results":false,"items":[{"id":5,"number":12,"title":")" + title
        + R"(","html_url":"https://github.com/o/r/pull/12","state":"open","draft":false,"labels":[{"name":"bug"}],)"
          R"("user":{"login":"octo"},"comments":3}]})";
}

// The reply says that it is the last page, so one request is enough, which the test counts. The
// key and the summary make up the title "APP-1 · Crash on start".
const QByteArray jiraSearchReply = R"({"isLast":true,"issues":[{"id":"10","key":"APP-1","fields":{)"
                                   R"("summary":"Crash on start","status":{"name":"In Progress"},"project":{"name":"App"},)"
                                   R"("priority":{"name":"High"},"duedate":"2026-12-01","labels":["urgent"]}}]})";

// The reply lists app before api, and the menu is expected the other way round, so the reply's
// order must not simply be passed on. The tags in one name must come through as plain characters.
const QByteArray twoProjects = R"([{"id":7,"name_with_namespace":"team / app"},{"id":3,"name_with_namespace":"team / <b>api</b>"}])";
#endif

} // namespace

class tst_DeliveryViewsOnModel : public QObject
{
    Q_OBJECT

private slots:
    // Follows one refresh from the band's button through the model to the tiles, then to the three
    // cards. The service answers for GitHub and Jira but not for GitLab, so one run shows both the
    // good and the failed side.
    void bandAndCardsShowTheModelsRefresh()
    {
        DeliveryViewsAnswers *answers = nullptr;
        ModelUnderTest test([&](FakeAppModelFactory &factory) {
            auto service = std::make_unique<DeliveryViewsAnswers>();
            // The plain pointer is taken before ownership moves to the factory, as the test still
            // has to read the counter afterwards.
            answers = service.get();
            factory.delivery = std::move(service);
            enableModules(factory.defaults(), {u"github"_s, u"gitlab"_s, u"jira"_s});
            // The retired choice is stored before the model is made, so the model meets it the way
            // it would meet settings from an earlier run.
            factory.defaults().set(u"deliverySelectedProvider"_s, u"clickup"_s);
        });
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        model.delivery()->state()->setDeliveryGitHubToken(u"ghp_test"_s);
        model.delivery()->state()->setDeliveryGitLabToken(u"glpat_test"_s);
        model.delivery()->state()->setDeliveryJiraToken(u"jira_test"_s);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, model, u"workflows"_s);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"DeliveryBand"_s);
        QCOMPARE(band->property("delivery").value<QObject *>(), model.delivery());
        // The old ClickUp choice reads as Jira, and is stored so.
        QCOMPARE(model.delivery()->state()->deliverySelectedProvider(), u"jira"_s);
        QCOMPARE(model.defaults().string(u"deliverySelectedProvider"_s), std::optional<QString>(u"jira"_s));

        const int before = answers->asked;
        auto *refresh = band->findChild<QQuickItem *>(u"deliveryRefresh"_s);
        QVERIFY(refresh);
        QVERIFY(QMetaObject::invokeMethod(refresh, "click"));
        // Both conditions are needed: not syncing alone also holds before the refresh has begun,
        // and counts alone could be seen while it is still running.
        QTRY_VERIFY(!model.delivery()->state()->deliverySyncing() && model.delivery()->state()->deliveryCounts().has_value());
        // One press means one question to GitHub, so a refresh started twice fails here.
        QCOMPARE(answers->asked, before + 1);
        // Jira is the selected provider after the migration, so a single tile is shown, holding
        // the service's 12.
        QCOMPARE(shownTexts(band, u"metricCount"_s), QStringList{u"12"_s});
        // GitLab failed in the same refresh, yet the band is live, because its status follows the
        // selected provider only.
        QCOMPARE(childText(band, "deliveryStatusText"), u"LIVE"_s);

        // Picking GitHub in the band shows its counts and is kept.
        QVERIFY(QMetaObject::invokeMethod(band, "selectProvider", Q_ARG(QString, u"github"_s)));
        QCOMPARE(model.defaults().string(u"deliverySelectedProvider"_s), std::optional<QString>(u"github"_s));
        // These are the answers of the refresh already made: choosing a provider shows counts that
        // are held, with the zero as a count of its own.
        QCOMPARE(shownTexts(band, u"metricCount"_s), (QStringList{u"4"_s, u"0"_s, u"9"_s}));

        // Only the GitLab card reads the GitLab failure.
        QVERIFY(model.delivery()->state()->deliveryError().value_or(QString()).contains(u"GitLab"_s));
        for (const QString &module : {u"gitlab"_s, u"github"_s, u"jira"_s}) {
            std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, module);
            QVERIFY(cell);
            auto *card = cell->property("cardView").value<QQuickItem *>();
            QVERIFY2(card && card->objectName() == u"DeliveryProviderCard"_s, qPrintable(module));
            auto *refreshButton = card->findChild<QQuickItem *>(u"deliveryCardRefresh"_s);
            QVERIFY(refreshButton);
            // Comparing two truth values checks both directions: the GitLab card must carry the
            // warning symbol, and the other two must not.
            QCOMPARE(refreshButton->property("symbol").toString() == u"clock.badge.exclamationmark"_s,
                     module == u"gitlab"_s);
            // Each card is handed the delivery feature and offers its own details.
            auto *details = card->findChild<QQuickItem *>(u"deliveryDetails"_s);
            QVERIFY2(details && details->isVisible(), qPrintable(module));
            // The details are given the card's own provider and not the one selected in the band,
            // which is GitHub at this point.
            QCOMPARE(details->property("provider").toString(), module);
            QCOMPARE(details->property("delivery").value<QObject *>(), model.delivery());
        }
    }

    void activityLoadsThroughTheModel_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        // The tags in the title must arrive unchanged as text. The 1 in the note is the reply's
        // total, and 20 is the upper limit it names.
        QTest::newRow("github reviews") << u"github"_s << u"Reviews"_s << u"/search/issues"_s
                                        << gitHubSearchReply("Fix <b>login</b>") << u"#12 · Fix <b>login</b>"_s
                                        << u"Showing up to 20 of 1 matches, most recently updated first."_s;
        // The path is only the beginning of the expected one, so the query behind it is left open.
        // Jira's note holds no numbers, unlike GitHub's.
        QTest::newRow("jira overdue") << u"jira"_s << u"Overdue"_s << u"/rest/api/3/search/jql"_s << jiraSearchReply
                                      << u"APP-1 · Crash on start"_s << u"All matching open issues, ordered by priority."_s;
    }

    // The view's load runs through the model against the provider and leaves the page in the
    // activity's state.
    void activityLoadsThroughTheModel()
    {
        QFETCH(QString, provider);
        QFETCH(QString, category);
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        QFETCH(QString, title);
        QFETCH(QString, note);
        ActivityOnModel on;
        // The reply is captured by value, so the handler keeps its own copy for the second load
        // further down.
        on.server.setHandler([reply](const LoopbackRequest &) { return LoopbackResponse::json(reply); });
        on.activity().loadDeliveryActivity(provider, category);
        // The flag must be up as soon as the call returns. Without that the wait on the next line
        // could pass before the load had started.
        QVERIFY(on.activity().state()->deliveryActivityLoading());
        QTRY_VERIFY(!on.activity().state()->deliveryActivityLoading());
        QCOMPARE(on.titles(), QStringList{title});
        QCOMPARE(on.activity().state()->deliveryActivityPage()->note, note);
        // The number is checked before the first request is read, and it also holds that a load
        // takes a single request.
        QCOMPARE(on.server.requests().size(), 1);
        QVERIFY2(on.server.requests().first().path.startsWith(path), qPrintable(on.server.requests().first().path));
        QVERIFY(!on.server.requests().first().header("Authorization").isEmpty());

        // A token saved while the details are open loads the page again with it; once they
        // have closed, nothing is asked.
        const QByteArray before = on.server.requests().first().header("Authorization");
        // Only the token of the provider on show is changed, since that is the one whose change
        // has to load the page again.
        if (provider == u"github"_s)
            on.model().delivery()->state()->setDeliveryGitHubToken(u"ghp_other"_s);
        else
            on.model().delivery()->state()->setDeliveryJiraToken(u"jira_other"_s);
        // The new load starts within the setter itself, so there is no need to wait for it to
        // begin.
        QVERIFY(on.activity().state()->deliveryActivityLoading());
        QTRY_VERIFY(!on.activity().state()->deliveryActivityLoading());
        QCOMPARE(on.server.requests().size(), 2);
        QVERIFY(on.server.requests().last().header("Authorization") != before);
        QCOMPARE(on.titles(), QStringList{title});
        on.activity().closeDeliveryActivity();
        // Both tokens change after closing, so a reload still tied to either one would raise the
        // flag or add a third request.
        on.model().delivery()->state()->setDeliveryJiraToken(u"jira_third"_s);
        on.model().delivery()->state()->setDeliveryGitHubToken(u"ghp_third"_s);
        QVERIFY(!on.activity().state()->deliveryActivityLoading());
        QCOMPARE(on.server.requests().size(), 2);
    }

    // A refused request leaves no page; without the provider's token nothing is asked.
    void activityFailureLeavesNoPage()
    {
        // Covers the two ways to end without a page: a request that was refused, and one that was
        // not made at all.
        ActivityOnModel on;
        on.server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"message":"Bad credentials"})", 401); });
        on.activity().loadDeliveryActivity(u"github"_s, u"PRs"_s);
        QTRY_VERIFY(!on.activity().state()->deliveryActivityLoading());
        QVERIFY(!on.activity().state()->deliveryActivityPage().has_value());
        QCOMPARE(on.server.requests().size(), 1);

        // Closing first keeps the token change on the next line from acting on an open page.
        on.activity().closeDeliveryActivity();
        on.model().delivery()->state()->setDeliveryJiraToken(QString());
        // The flag is down right after the call and the count stays at the one refused request, so
        // the missing token is noticed before anything is sent.
        on.activity().loadDeliveryActivity(u"jira"_s, u"Assigned"_s);
        QVERIFY(!on.activity().state()->deliveryActivityLoading());
        QVERIFY(!on.activity().state()->deliveryActivityPage().has_value());
        QCOMPARE(on.server.requests().size(), 1);
    }

    // A load replaced by a newer one applies nothing, even when its answer comes first; closing
    // the view ends the load and forgets the page.
    void activityDropsAReplacedLoad()
    {
        ActivityOnModel on;
        on.server.setHandler([](const LoopbackRequest &request) {
            // The two loads are told apart by their query: the one for pull requests holds
            // "author", the one for issues does not.
            const bool first = request.path.contains(u"author"_s);
            LoopbackResponse response = LoopbackResponse::json(gitHubSearchReply(first ? "Old" : "New"));
            // The old answer is due after 50 ms and the new one after 400, so the old one would
            // come in while the new load is still waiting, when it could do the most harm.
            response.delay = std::chrono::milliseconds(first ? 50 : 400);
            return response;
        });
        QStringList shown;
        // Records each page that is ever set, since a page shown briefly and then replaced could
        // not be seen at the end. Changes that only clear the page are passed over.
        connect(on.activity().state(), &DeliveryState::deliveryActivityPageChanged, this, [&] {
            if (on.activity().state()->deliveryActivityPage())
                shown.append(on.titles());
        });
        on.activity().loadDeliveryActivity(u"github"_s, u"PRs"_s);
        // Waits until the first request has reached the server, so that the second load replaces
        // one that is truly under way.
        QTRY_COMPARE(on.server.requests().size(), 1);
        on.activity().loadDeliveryActivity(u"github"_s, u"Issues"_s);
        QTRY_VERIFY(!on.activity().state()->deliveryActivityLoading());
        // Exactly one page was ever shown, so the old answer was not merely overwritten but not
        // applied at all.
        QCOMPARE(shown, QStringList{u"#12 · New"_s});

        // This load is closed before its answer can come, and the flag and the page must both be
        // gone as soon as the call returns.
        on.activity().loadDeliveryActivity(u"github"_s, u"Inbox"_s);
        QVERIFY(on.activity().state()->deliveryActivityLoading());
        on.activity().closeDeliveryActivity();
        QVERIFY(!on.activity().state()->deliveryActivityLoading());
        QVERIFY(!on.activity().state()->deliveryActivityPage().has_value());
    }

    // A link opens only over https, on the provider's own host, without a port or user part for
    // GitHub. The rows change one thing at a time so that a failure names the rule that broke.
    void activityLinksOpenOnlyOnTheProvidersHost_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        const QString pull = u"https://github.com/o/r/pull/12"_s;
        const QString issue = u"https://team.atlassian.net/browse/APP-1"_s;
        const QString site = u"https://team.atlassian.net"_s;
        QTest::newRow("github") << u"github"_s << site << pull << true;
        // Host names do not depend on case, and QUrl lowers them, so the opened address still
        // equals the one built from the row.
        QTest::newRow("github in other case") << u"github"_s << site << u"https://GitHub.com/o/r/pull/12"_s << true;
        QTest::newRow("github over http") << u"github"_s << site << u"http://github.com/o/r"_s << false;
        // Port 443 is the default for https, yet a port that is written out is still refused.
        QTest::newRow("github with a port") << u"github"_s << site << u"https://github.com:443/o/r"_s << false;
        QTest::newRow("github with a user") << u"github"_s << site << u"https://me@github.com/o/r"_s << false;
        QTest::newRow("github with a password") << u"github"_s << site << u"https://me:pw@github.com/o/r"_s << false;
        // The whole host has to match: this one begins with github.com but belongs to another
        // domain.
        QTest::newRow("github to another host") << u"github"_s << site << u"https://github.com.evil.test/o"_s << false;
        // The saved Jira site is valid here, which shows that it does not widen what a GitHub
        // entry may open.
        QTest::newRow("jira link on github") << u"github"_s << site << issue << false;
        QTest::newRow("jira") << u"jira"_s << site << issue << true;
        QTest::newRow("jira on another site") << u"jira"_s << site << u"https://other.atlassian.net/browse/A-1"_s << false;
        // The saved site lacks its scheme and so does not count as a site, even though the text
        // names the link's host.
        QTest::newRow("jira without a valid site") << u"jira"_s << u"team.atlassian.net"_s << issue << false;
        // Neither side has a host, and two empty hosts must not pass as equal.
        QTest::newRow("jira without site or host") << u"jira"_s << QString() << u"https:/browse/A-1"_s << false;
        // The port is not a number, so QUrl finds the address invalid and there is no host to
        // compare.
        QTest::newRow("not an address") << u"github"_s << site << u"https://github.com:x/"_s << false;
    }

    void activityLinksOpenOnlyOnTheProvidersHost()
    {
        QFETCH(QString, provider);
        QFETCH(QString, site);
        QFETCH(QString, link);
        QFETCH(bool, opens);
        ModelUnderTest test;
        test.settleAndForget();
        test.model->delivery()->setJiraWorkspaceURL(site);
        test.model->delivery()->openDeliveryActivityLink(provider, link);
        // The factory keeps the addresses that were handed over for opening, so the list must hold
        // exactly the link or stay empty.
        QCOMPARE(test.factory->openedLinks, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }

    // The picker's list comes from the server through the model; a choice is stored and
    // refreshes; the followed project not in the list stays in the menu.
    void projectPickerListsTheMemberProjects()
    {
        ProjectPickerOnModel on;
        on.server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(twoProjects); });
        // Project 42 is not in the server's reply, which has only 7 and 3. The menu therefore has
        // to add an entry for it.
        on.model().delivery()->setDeliveryGitLabProject(42);
        QCOMPARE(on.text("projectCaption"), u"Saved project #42. Load projects to change it."_s);
        QVERIFY(!on.shown("projectMenu"));
        // Choosing the project refreshes the band; its requests are not what this test waits for,
        // and on a slow machine they could hold the list's request past its time-out.
        QTRY_VERIFY(!on.model().delivery()->state()->deliverySyncing());

        on.pressLoad();
        QTRY_VERIFY2(on.shown("projectMenu"), on.describe().constData());
        // The placeholder comes first, then the saved project that the list lacks, then the listed
        // projects.
        QCOMPARE(on.menuLabels(), (QStringList{u"Choose a project"_s, u"Saved project #42"_s, u"team / <b>api</b>"_s,
                                               u"team / app"_s}));
        QVERIFY(!on.shown("projectCaption"));
        QVERIFY(!on.shown("projectError"));

        // Project 7 is in the list, so the extra entry for a saved project is no longer needed and
        // the menu shrinks from four labels to three.
        on.model().delivery()->setDeliveryGitLabProject(7);
        QCOMPARE(on.model().delivery()->state()->deliveryGitLabProjectID(), 7);
        QCOMPARE(on.model().defaults().integer(u"deliveryGitLabProjectID"_s), 7);
        // The refresh begins within the call. The wait further down lets it end, so that the flag
        // can then tell whether the negative id starts another.
        QVERIFY(on.model().delivery()->state()->deliverySyncing());
        QCOMPARE(on.menuLabels(), (QStringList{u"Choose a project"_s, u"team / <b>api</b>"_s, u"team / app"_s}));

        // A negative id is no project at all: nothing changes.
        QTRY_VERIFY(!on.model().delivery()->state()->deliverySyncing());
        on.model().delivery()->setDeliveryGitLabProject(-3);
        // The earlier choice must stay: a negative id neither replaces it nor clears it.
        QCOMPARE(on.model().delivery()->state()->deliveryGitLabProjectID(), 7);
        QVERIFY(!on.model().delivery()->state()->deliverySyncing());
    }

    // A failed load forgets the earlier list and says why; the next good load clears that.
    void projectPickerShowsAFailedLoad()
    {
        ProjectPickerOnModel on;
        int status = 200;
        // The status is captured by reference, so the test changes the server's answer between
        // presses without a new handler. The body stays the same, and only the status makes the
        // load fail.
        on.server.setHandler([&status](const LoopbackRequest &) { return LoopbackResponse::json(twoProjects, status); });
        on.pressLoad();
        QTRY_VERIFY(on.shown("projectMenu"));
        // The reply still holds two valid projects, so a picker that read the body without regard
        // to the status would go on showing the menu.
        status = 401;
        on.pressLoad();
        QTRY_VERIFY(on.shown("projectError"));
        QCOMPARE(on.text("projectError"), u"Couldn't load projects. Check your host and read_api permission."_s);
        QVERIFY(!on.shown("projectMenu"));
        // The list is gone and no project is saved, so the caption asks for a load, as it does
        // before the first one.
        QCOMPARE(on.text("projectCaption"), u"Load projects from your saved GitLab connection."_s);
        status = 200;
        on.pressLoad();
        QTRY_VERIFY(on.shown("projectMenu"));
        // The message must go with the good answer and not stay beside the new list.
        QVERIFY(!on.shown("projectError"));
    }

    // An answer for a connection that has since changed is dropped; without a token the
    // button does nothing.
    void projectPickerDropsAnAnswerForAnOldConnection()
    {
        ProjectPickerOnModel on;
        on.server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(twoProjects); });
        on.pressLoad();
        // The press raises the flag at once, so the token below is changed while the load is still
        // open.
        QVERIFY(on.model().delivery()->state()->deliveryGitLabProjectsLoading());
        on.model().delivery()->state()->setDeliveryGitLabToken(u"glpat_other"_s);
        QTRY_VERIFY(!on.model().delivery()->state()->deliveryGitLabProjectsLoading());
        // The changed token ends the load but does not start another: the list is asked for again
        // only by a press.
        QCOMPARE(on.projectRequests(), 1);
        // An old answer is neither a list nor an error, so the picker stays as it was before the
        // press.
        QVERIFY(!on.model().delivery()->state()->deliveryGitLabProjects().has_value());
        QVERIFY(!on.shown("projectMenu"));
        QVERIFY(!on.shown("projectError"));

        // Only the flag is cleared while a token text is still in the state, which shows that the
        // button follows the flag.
        on.model().delivery()->state()->setDeliveryGitLabTokenSaved(false);
        auto *button = on.picker->findChild<QQuickItem *>(u"loadProjects"_s);
        QVERIFY(!button->isEnabled());
    }

    void approvalCheckAsksTheSavedGitLab_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("title");
        const QString unavailable = u"Approvals unavailable. Open GitLab"_s;
        // The number is put in front of a fixed text, so one approval also reads as "1 approvals
        // remaining".
        QTest::newRow("one left") << 200 << QByteArray(R"({"approvals_required":2,"approvals_left":1,"approved_by":[]})")
                                  << u"1 approvals remaining"_s;
        // Zero is an answer and not a missing count, and the field is enough on its own without
        // the other two.
        QTest::newRow("none left") << 200 << QByteArray(R"({"approvals_left":0})") << u"0 approvals remaining"_s;
        QTest::newRow("refused") << 401 << QByteArray(R"({"message":"401 Unauthorized"})") << unavailable;
        // The body holds a usable count, but the status decides first, so it must not be shown.
        QTest::newRow("not found") << 404 << QByteArray(R"({"approvals_left":1})") << unavailable;
        // The number required is no substitute for the number left, so an answer without the
        // latter counts as unavailable.
        QTest::newRow("no count") << 200 << QByteArray(R"({"approvals_required":2})") << unavailable;
        // The count must be a JSON number; text that looks like one is not converted.
        QTest::newRow("count as text") << 200 << QByteArray(R"({"approvals_left":"1"})") << unavailable;
        // A sign-in page sent with status 200 is no answer either: success needs both the status
        // and a readable body.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>sign in</html>") << unavailable;
    }

    // The review's button asks the saved GitLab for the merge request's approvals, with the
    // token in its header only, and shows what came back; a second press asks again.
    void approvalCheckAsksTheSavedGitLab()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, title);
        ApprovalsOnModel on;
        // Captured by reference, so the lines at the end can change the answer for the second
        // press.
        on.server.setHandler([&](const LoopbackRequest &) { return LoopbackResponse::json(reply, status); });
        QCOMPARE(on.title(), u"Check approvals"_s);
        on.press();
        // The button is disabled as soon as it is pressed, which keeps a second check from
        // starting for the same row and gives the wait below something to end on.
        QVERIFY(!on.checkable());
        QTRY_VERIFY(on.checkable());
        QCOMPARE(on.title(), title);
        QCOMPARE(on.server.requests().size(), 1);
        const LoopbackRequest request = on.server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The path takes the project's id 12 and the merge request's iid 4, the number GitLab
        // counts within a project, not its id 90.
        QCOMPARE(request.path, u"/api/v4/projects/12/merge_requests/4/approvals"_s);
        QCOMPARE(request.header("PRIVATE-TOKEN"), QByteArray("glpat_test"));
        QVERIFY(!request.header("Authorization").contains("glpat"));

        reply = R"({"approvals_left":3})";
        status = 200;
        on.press();
        // The new count replaces whatever the first press left, the unavailable text of the
        // failing rows included, so a failure does not block another try.
        QTRY_COMPARE(on.title(), u"3 approvals remaining"_s);
        QCOMPARE(on.server.requests().size(), 2);
    }

    void approvalAnswerForAnOldConnectionIsDropped_data()
    {
        QTest::addColumn<bool>("changeHost");
        QTest::newRow("token changed") << false;
        QTest::newRow("host changed") << true;
    }

    // A check whose connection changes before its answer shows no answer: the button offers the
    // check again.
    void approvalAnswerForAnOldConnectionIsDropped()
    {
        QFETCH(bool, changeHost);
        ApprovalsOnModel on;
        on.server.setHandler([](const LoopbackRequest &) {
            LoopbackResponse response = LoopbackResponse::json(R"({"approvals_left":2})");
            // The delay leaves time to change the connection while the answer is still on its way.
            response.delay = std::chrono::milliseconds(300);
            return response;
        });
        on.press();
        // Changing the connection before the request has reached the server would test a check
        // that was never sent.
        QTRY_COMPARE(on.server.requests().size(), 1);
        if (changeHost)
            on.model().delivery()->state()->setDeliveryGitLabHost(u"https://gitlab.example.com"_s);
        else
            on.model().delivery()->state()->setDeliveryGitLabToken(u"glpat_other"_s);
        // The button has to come back although the answer is dropped, or the row would stay
        // blocked.
        QTRY_VERIFY(on.checkable());
        QCOMPARE(on.title(), u"Check approvals"_s);
        // Looks in the state as well, because a stored result could show up later even if the
        // button hides it now.
        QVERIFY(on.model().delivery()->state()->deliveryGitLabApprovals().isEmpty());
    }

    void approvalResultsGoWithTheRows_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("details closed") << false;
        QTest::newRow("refresh started") << true;
    }

    // The results belong to the rows: closing the details or starting a refresh forgets them,
    // and the answer of a check still on its way then shows nowhere.
    void approvalResultsGoWithTheRows()
    {
        // Both rows share the same three presses: one check that completes, one that loses its
        // rows while it is waiting, and one made on the new rows.
        QFETCH(bool, refresh);
        ApprovalsOnModel on;
        // One left at once, then seven after a while, then two after longer.
        std::atomic<int> asked = 0;
        on.server.setHandler([&asked](const LoopbackRequest &) {
            static constexpr std::array<std::pair<const char *, int>, 3> answers{
                {{R"({"approvals_left":1})", 0}, {R"({"approvals_left":7})", 300}, {R"({"approvals_left":2})", 600}}};
            // The first request gets entry 0, the second entry 1, and the third and any later ones
            // entry 2, so further requests cannot run past the array. The counter is atomic, so
            // each request gets its own step.
            const auto &[body, delay] = answers.at(std::min(asked++, 2));
            LoopbackResponse response = LoopbackResponse::json(body);
            response.delay = std::chrono::milliseconds(delay);
            return response;
        });
        QStringList results;
        // Collects the results at each change. An empty set adds nothing, so clearing leaves no
        // trace, while a late seven would appear in the list even if it were removed again.
        connect(on.model().delivery()->state(), &DeliveryState::deliveryGitLabApprovalsChanged, this,
                [&] { results.append(on.model().delivery()->state()->deliveryGitLabApprovals().values()); });
        on.press();
        QTRY_COMPARE(on.title(), u"1 approvals remaining"_s);

        on.press();
        // The second check must be waiting at the server before the rows go away, or there would
        // be no late answer to drop.
        QTRY_COMPARE(on.server.requests().size(), 2);
        if (refresh) {
            // Starting a refresh clears the details at once, and the rows with them. The same
            // details are put back so that the button can be found again.
            on.model().delivery()->refreshDelivery();
            QVERIFY(!on.model().delivery()->state()->deliveryGitLabDetails().has_value());
            on.model().delivery()->state()->setDeliveryGitLabDetails(on.details);
        } else {
            // The old view is closed before the new one is made. Leaving this to the assignment in
            // makeView would make the second view first, and the details would not be closed in
            // between.
            on.view.reset();
            on.makeView();
        }
        QVERIFY(on.model().delivery()->state()->deliveryGitLabApprovals().isEmpty());
        // The running check must be forgotten along with the results, as otherwise the new row's
        // button would stay disabled.
        QVERIFY(on.model().delivery()->state()->deliveryGitLabApprovalsChecking().isEmpty());
        QCOMPARE(on.title(), u"Check approvals"_s);

        on.press();
        // The third answer takes 600 ms and the second 300, so the dropped seven is due while this
        // check is still waiting and would be recorded if it were applied.
        QTRY_COMPARE(on.title(), u"2 approvals remaining"_s);
        // Exactly the first and the third answers were ever stored; the one in between left no
        // mark.
        QCOMPARE(results, (QStringList{u"1"_s, u"2"_s}));
    }

    // The saved host sets the rule: https only, the same host and the same port, and no user part.
    // It is stored here without a scheme, so the rows compare it with full addresses.
    void gitLabLinksOpenOnlyOnTheSavedServer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        const QString mr = u"https://gitlab.example.com/team/app/-/merge_requests/4"_s;
        QTest::newRow("same host") << u"gitlab.example.com"_s << mr << true;
        QTest::newRow("host in other case") << u"gitlab.example.com"_s
                                            << u"https://GitLab.Example.com/team/app/-/issues/1"_s << true;
        QTest::newRow("http") << u"gitlab.example.com"_s << u"http://gitlab.example.com/team/app"_s << false;
        QTest::newRow("other port") << u"gitlab.example.com"_s << u"https://gitlab.example.com:8443/team"_s << false;
        // Unlike the GitHub links, a port is allowed when it is part of the saved host.
        QTest::newRow("saved port") << u"gitlab.example.com:8443"_s << u"https://gitlab.example.com:8443/team"_s
                                    << true;
        // The match works both ways: a link without a port means the default one, which is not the
        // saved 8443.
        QTest::newRow("port left out") << u"gitlab.example.com:8443"_s << mr << false;
        QTest::newRow("user name") << u"gitlab.example.com"_s << u"https://me@gitlab.example.com/team"_s << false;
        QTest::newRow("password") << u"gitlab.example.com"_s << u"https://me:pw@gitlab.example.com/team"_s << false;
        QTest::newRow("other host") << u"gitlab.example.com"_s << u"https://gitlab.evil.test/team"_s << false;
        QTest::newRow("not an address") << u"gitlab.example.com"_s << u"https://gitlab.example.com:x/"_s << false;
        // A host saved with the http scheme is not valid, so no link matches it, not even an https
        // link to the same name.
        QTest::newRow("no valid host saved") << u"http://gitlab.example.com"_s << mr << false;
        // With nothing saved there is no server to compare with, and the link stays closed.
        QTest::newRow("no host saved") << QString() << mr << false;
    }

    void gitLabLinksOpenOnlyOnTheSavedServer()
    {
        QFETCH(QString, host);
        QFETCH(QString, link);
        QFETCH(bool, opens);
        ModelUnderTest test;
        test.settleAndForget();
        // Needs no token: whether a link opens depends only on the saved host and the link itself.
        test.model->delivery()->state()->setDeliveryGitLabHost(host);
        test.model->delivery()->openGitLabResource(link);
        QCOMPARE(test.factory->openedLinks, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }
};

} // namespace DeliveryViewsOnModelTest

// The moc include has to follow the class in this file, since its Q_OBJECT declaration is in no
// header.
QTEST_MAIN(DeliveryViewsOnModelTest::tst_DeliveryViewsOnModel)
#include "tst_DeliveryViewsOnModel.moc"
