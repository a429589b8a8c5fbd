// The delivery shortcuts and what the band and the provider cards make of them: the links of
// each provider, the band's status word and tiles, and the cards' state, face and footer.
#include "CorvanePanelUI/Bands/Delivery/DeliveryBandLogic.h"
#include "CorvanePanelUI/Bands/Delivery/DeliveryCardLogic.h"
#include "CorvanePanelUI/Bands/Delivery/DeliveryLinks.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryLinksTest {

namespace {

/// Counts with every field set from 1 up, in declaration order; `missing` left out.
DeliveryCounts deliveryLinksCounts(const QList<std::optional<qint64> DeliveryCounts::*> &missing = {})
{
    // Eight distinct values let a tile wired to the wrong field show a wrong number. The expected
    // rows read them back as 1 to 3 for GitHub, 4 to 7 for GitLab and 8 for Jira, so adding or
    // reordering fields in DeliveryCounts shifts these expectations.
    DeliveryCounts counts{1, 2, 3, 4, 5, 6, 7, 8};
    for (auto field : missing)
        counts.*field = std::nullopt;
    return counts;
}

// Reads one string field of each tile through a member pointer, in tile order, so a single
// comparison covers the texts, the order and the number of tiles.
QStringList fieldOf(const QList<DeliveryLinkTile> &tiles, QString DeliveryLinkTile::*field)
{
    QStringList values;
    for (const DeliveryLinkTile &tile : tiles)
        values.append(tile.*field);
    return values;
}

} // namespace

// Qt Test runs a slot once for each row that its `_data` partner adds, and each run builds its own
// DeliveryState, so no row depends on what an earlier one left behind.
class tst_DeliveryLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksPerProvider_data();
    void linksPerProvider();
    void configuredFollowsOnlyTheProvidersToken();
    void bandStatus_data();
    void bandStatus();
    void bandProviderLook_data();
    void bandProviderLook();
    void cardFace_data();
    void cardFace();
    void cardBodyAndFooter_data();
    void cardBodyAndFooter();
    void compactSummary();
};

void tst_DeliveryLinks::linksPerProvider_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("counts");

    // The GitHub addresses are fixed, while the GitLab and Jira ones below derive from the host
    // and the workspace address that the test stores in the state.
    QTest::newRow("github") << u"github"_s
                            << QStringList{u"My open PRs"_s, u"Assigned issues"_s, u"Unread notifications"_s}
                            << QStringList{u"https://github.com/pulls"_s, u"https://github.com/issues"_s,
                                           u"https://github.com/notifications"_s}
                            << QStringList{u"1"_s, u"2"_s, u"3"_s};
    // The authored count (6) has no shortcut; the base is used as stored.
    QTest::newRow("gitlab") << u"gitlab"_s << QStringList{u"Review requests"_s, u"Assigned MRs"_s, u"Assigned issues"_s}
                            << QStringList{u"https://git.example.org:8443/dashboard/merge_requests?scope=reviews_for_me&state=opened"_s,
                                           u"https://git.example.org:8443/dashboard/merge_requests?scope=assigned_to_me&state=opened"_s,
                                           u"https://git.example.org:8443/dashboard/issues?scope=assigned_to_me&state=opened"_s}
                            << QStringList{u"5"_s, u"4"_s, u"7"_s};
    // The test stores this address with two spaces on either side, so the row also holds that the
    // link is trimmed.
    QTest::newRow("jira") << u"jira"_s << QStringList{u"Jira issues"_s}
                          << QStringList{u"https://team.atlassian.net"_s} << QStringList{u"8"_s};
}

// Checks the links twice: as the card's tiles, where counts are display text, and then straight
// from DeliveryLinks, where a missing count is still an empty optional.
void tst_DeliveryLinks::linksPerProvider()
{
    QFETCH(QString, service);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, counts);

    DeliveryState state;
    state.setDeliveryCounts(deliveryLinksCounts());
    // All three tokens are saved so that whichever service the row names is configured, which the
    // loop at the end expects of each link.
    state.setDeliveryGitHubTokenSaved(true);
    state.setDeliveryGitLabTokenSaved(true);
    state.setDeliveryJiraTokenSaved(true);
    // The port and the scheme are part of the stored host and must reach the GitLab addresses
    // unchanged.
    state.setDeliveryGitLabHost(u"https://git.example.org:8443"_s);
    state.setJiraWorkspaceURL(u"  https://team.atlassian.net  "_s);
    const QList<DeliveryLinkTile> links =
        DeliveryCardLogic::content(&state, service, 300, 200, QDateTime::currentDateTimeUtc()).links;
    QCOMPARE(fieldOf(links, &DeliveryLinkTile::label), labels);
    QCOMPARE(fieldOf(links, &DeliveryLinkTile::address), addresses);
    QCOMPARE(fieldOf(links, &DeliveryLinkTile::count), counts);

    // Without counts every link lacks its count, and the Jira shortcut falls back to the
    // Atlassian account site.
    state.setDeliveryCounts(std::nullopt);
    state.setJiraWorkspaceURL(QString());
    const QList<DeliveryLink> bare = DeliveryLinks::links(service, DeliveryLinkInputs::of(state));
    // The size comes first: the loop below would pass on an empty list, and the Jira check reads
    // the first link.
    QCOMPARE(bare.size(), labels.size());
    for (const DeliveryLink &link : bare) {
        QVERIFY(!link.count);
        QVERIFY(link.configured);
    }
    if (service == "jira"_L1)
        QCOMPARE(bare.first().address, u"https://id.atlassian.com/"_s);
}

// Saves the GitLab token alone, so a provider that wrongly read another's flag would be reported
// as configured here.
void tst_DeliveryLinks::configuredFollowsOnlyTheProvidersToken()
{
    DeliveryState state;
    state.setDeliveryGitLabTokenSaved(true);
    const DeliveryLinkInputs inputs = DeliveryLinkInputs::of(state);
    QVERIFY(!DeliveryLinks::isConfigured(u"github"_s, inputs));
    QVERIFY(DeliveryLinks::isConfigured(u"gitlab"_s, inputs));
    QVERIFY(!DeliveryLinks::isConfigured(u"jira"_s, inputs));
    // The flag on each link must agree with isConfigured, since views get the links without the
    // inputs they were made from.
    for (const DeliveryLink &link : DeliveryLinks::links(u"github"_s, inputs))
        QVERIFY(!link.configured);
}

void tst_DeliveryLinks::bandStatus_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("oneMissing");
    QTest::addColumn<DeliveryBandContent::Status>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("captions");

    // These are GitLab's labels. The test leaves the selected provider at its default, and only
    // the GitLab token follows the row's `configured` flag.
    const QStringList labels{u"Review requests"_s, u"Assigned MRs"_s, u"Assigned issues"_s};
    // The en dash stands for a count that is not there, and the ellipsis below for one that is
    // still being fetched.
    const QString dash = u"\u2013"_s;
    const QString dots = u"\u2026"_s;
    using Status = DeliveryBandContent::Status;
    // The captions tell what to do in place of the label: without a token they ask for an account,
    // whatever the reason the counts are missing.
    QTest::newRow("not connected") << false << false << false << false << Status::Connect << u"CONNECT"_s << u"secondary"_s
                                   << QStringList{dash, dash, dash}
                                   << QStringList{u"Connect account"_s, u"Connect account"_s, u"Connect account"_s};
    // Syncing wins over the missing token for the status word, but the tiles keep the dash and the
    // caption of an unconnected account.
    QTest::newRow("not connected while syncing") << false << true << false << false << Status::Syncing << u"SYNCING"_s
                                                 << u"secondary"_s
                                                 << QStringList{dash, dash, dash}
                                                 << QStringList{u"Connect account"_s, u"Connect account"_s, u"Connect account"_s};
    QTest::newRow("connected, syncing") << true << true << false << false << Status::Syncing << u"SYNCING"_s << u"secondary"_s
                                        << QStringList{dots, dots, dots} << labels;
    // A token without counts while nothing is running means the fetch brought nothing, so the band
    // asks for attention instead of waiting.
    QTest::newRow("connected, no counts") << true << false << false << false << Status::Attention << u"ATTENTION"_s
                                          << u"orange"_s
                                          << QStringList{dash, dash, dash}
                                          << QStringList{u"Check connection"_s, u"Check connection"_s, u"Check connection"_s};
    // Zero is a real count: the middle tile shows 0, keeps its label and does not stop the band
    // from being live.
    QTest::newRow("live") << true << false << true << false << Status::Live << u"LIVE"_s << u"green"_s
                          << QStringList{u"5"_s, u"0"_s, u"7"_s} << labels;
    // One missing count is enough to turn the whole band to attention, yet only the tile concerned
    // changes its text: 5 and 7 stay with their labels.
    QTest::newRow("one count missing") << true << false << true << true << Status::Attention << u"ATTENTION"_s
                                       << u"orange"_s
                                       << QStringList{u"5"_s, dash, u"7"_s}
                                       << QStringList{labels[0], u"Check connection"_s, labels[2]};
}

// Builds the state from the row's four flags and checks the word, its colour and the tiles
// together, because they come from one content call and must not contradict each other.
void tst_DeliveryLinks::bandStatus()
{
    QFETCH(bool, configured);
    QFETCH(bool, syncing);
    QFETCH(bool, counted);
    QFETCH(bool, oneMissing);
    QFETCH(DeliveryBandContent::Status, status);
    QFETCH(QString, statusText);
    QFETCH(QString, tone);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, captions);

    DeliveryState state;
    state.setDeliveryGitLabTokenSaved(configured);
    // Another provider being live never lends the selected one its status.
    state.setDeliveryGitHubTokenSaved(true);
    state.setDeliverySyncing(syncing);
    if (counted) {
        // Starting from the full counts gives 5 for review requests and 7 for assigned issues;
        // only the assigned merge requests vary by row.
        DeliveryCounts made = deliveryLinksCounts();
        // An empty optional and zero must be told apart, so the row chooses between exactly these
        // two.
        made.gitlabMRs = oneMissing ? std::nullopt : std::optional<qint64>(0);
        state.setDeliveryCounts(made);
    }
    const DeliveryBandContent content = DeliveryBandLogic::content(state);
    QCOMPARE(content.status, status);
    QCOMPARE(content.statusText, statusText);
    // The tone is compared through the logic's own colour lookup, so the row fixes the name of the
    // colour and not its exact value.
    QCOMPARE(content.statusTone, DeliveryBandLogic::color(tone));
    QCOMPARE(fieldOf(content.tiles, &DeliveryLinkTile::count), counts);
    QCOMPARE(fieldOf(content.tiles, &DeliveryLinkTile::caption), captions);
    // The equality works both ways: a tile with a count must offer to open the browser, and a tile
    // without one must not promise it.
    for (const DeliveryLinkTile &tile : content.tiles)
        QCOMPARE(tile.help.endsWith(": open in browser"_L1), tile.hasCount);
}

// No token or count is set for these rows, so the badge, tint and number of tiles must follow from
// the stored provider name alone.
void tst_DeliveryLinks::bandProviderLook_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("tint");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<bool>("gitLabDetails");

    QTest::newRow("gitlab") << u"gitlab"_s << u"GITLAB"_s << u"orange"_s << 3 << true;
    QTest::newRow("github") << u"github"_s << u"GITHUB"_s << u"indigo"_s << 3 << false;
    QTest::newRow("jira") << u"jira"_s << u"JIRA"_s << u"pink"_s << 1 << false;
    // An unknown name gets Jira's look and single tile but keeps its own name, which is why its
    // index below is -1 and not Jira's 2.
    QTest::newRow("unknown reads as Jira") << u"bitbucket"_s << u"JIRA"_s << u"pink"_s << 1 << false;
}

void tst_DeliveryLinks::bandProviderLook()
{
    QFETCH(QString, stored);
    QFETCH(QString, badge);
    QFETCH(QString, tint);
    QFETCH(int, tiles);
    QFETCH(bool, gitLabDetails);

    DeliveryState state;
    state.setDeliverySelectedProvider(stored);
    const DeliveryBandContent content = DeliveryBandLogic::content(state);
    QCOMPARE(content.provider, stored);
    QCOMPARE(content.badge, badge);
    QCOMPARE(content.tint, DeliveryBandLogic::color(tint));
    QCOMPARE(content.tiles.size(), tiles);
    QCOMPARE(content.gitLabDetails, gitLabDetails);
    // Two retired names become Jira, while each stored name of the rows passes through unchanged,
    // the unknown one included. Migration is thus narrower than the fallback used for the look.
    QCOMPARE(DeliveryBandLogic::migratedProvider(u"clickup"_s), u"jira"_s);
    QCOMPARE(DeliveryBandLogic::migratedProvider(u"tasks"_s), u"jira"_s);
    QCOMPARE(DeliveryBandLogic::migratedProvider(stored), stored);
    // The order is GitLab 0, GitHub 1, Jira 2, and -1 for a name outside the three. The GitLab row
    // is recognised by its details flag, which no other row sets.
    QCOMPARE(DeliveryBandLogic::providerIndex(content.provider), gitLabDetails ? 0 : stored == "github"_L1 ? 1 : stored == "jira"_L1 ? 2 : -1);
}

// The sizes sit on either side of two limits, 200 wide and 150 high. Height decides between the
// tall face and the others, and width decides whether tiles fit.
void tst_DeliveryLinks::cardFace_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("tiles");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("tileHeight");

    // One below both limits gives the compact face. Its tile and row columns are only fillers, as
    // the test does not compare them for that face.
    QTest::newRow("199x149") << u"github"_s << 199.0 << 149.0 << u"compact"_s << false << false << 50;
    QTest::newRow("200x149") << u"github"_s << 200.0 << 149.0 << u"wide"_s << true << false << 50;
    // High enough but too narrow: the links show as rows without tiles, so the tile height of this
    // row is not compared.
    QTest::newRow("199x150") << u"github"_s << 199.0 << 150.0 << u"tall"_s << false << true << 58;
    QTest::newRow("200x150") << u"gitlab"_s << 200.0 << 150.0 << u"tall"_s << true << true << 58;
    // Jira has a single link, which the tile already shows, so the rows are left out; one unit
    // narrower the tile goes and the row returns.
    QTest::newRow("jira wide tall") << u"jira"_s << 200.0 << 150.0 << u"tall"_s << true << false << 58;
    QTest::newRow("jira narrow tall") << u"jira"_s << 199.0 << 150.0 << u"tall"_s << false << true << 58;
}

// Tokens and counts are all present so that the body is the counts one and the result depends on
// the provider and size alone.
void tst_DeliveryLinks::cardFace()
{
    QFETCH(QString, provider);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(QString, face);
    QFETCH(bool, tiles);
    QFETCH(bool, rows);
    QFETCH(int, tileHeight);

    DeliveryState state;
    state.setDeliveryGitHubTokenSaved(true);
    state.setDeliveryGitLabTokenSaved(true);
    state.setDeliveryJiraTokenSaved(true);
    state.setDeliveryCounts(deliveryLinksCounts());
    const DeliveryCardContent content = DeliveryCardLogic::content(&state, provider, width, height, QDateTime::currentDateTimeUtc());
    QCOMPARE(content.body, u"counts"_s);
    QCOMPARE(content.face, face);
    if (face != "compact"_L1) {
        QCOMPARE(content.showTiles, tiles);
        QCOMPARE(content.showRows, rows);
        if (tiles) {
            QCOMPARE(content.tileHeight, qreal(tileHeight));
            // The figure grows with the tile: 58 high gives 24, and 50 high gives 20.
            QCOMPARE(content.countSize, tileHeight > 54 ? 24 : 20);
        }
    }
}

// Heights of 200 and 120 lie on either side of the 150 limit, and the width stays at 220, so the
// rows compare the tall face with the wide one.
void tst_DeliveryLinks::cardBodyAndFooter_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("footer");

    // The missing token wins over counts that are present. The footer column has no effect here,
    // because it is compared only for the counts body.
    QTest::newRow("no token") << false << true << false << QStringList() << 200.0 << u"setup"_s << u"updated"_s;
    QTest::newRow("loading") << true << false << true << QStringList() << 200.0 << u"loading"_s << u"none"_s;
    // Counts already held stay on show during a refresh; the loading body is only for a first
    // fetch with nothing to show.
    QTest::newRow("counts while syncing") << true << true << true << QStringList() << 200.0 << u"counts"_s << u"updated"_s;
    // Without counts and with nothing running the card is not loading: it shows the counts body
    // with a dash for each of its three links.
    QTest::newRow("no counts, idle") << true << false << false << QStringList() << 200.0 << u"counts"_s << u"updated"_s;
    QTest::newRow("own failure, tall") << true << true << false << QStringList{u"GitLab"_s} << 200.0 << u"counts"_s
                                       << u"failed"_s;
    // The wide face gives up its updated text, as the next row shows, but a failure of the card's
    // own provider still gets the footer.
    QTest::newRow("own failure, wide") << true << true << false << QStringList{u"GitLab"_s} << 120.0 << u"counts"_s
                                       << u"failed"_s;
    QTest::newRow("wide without failure") << true << true << false << QStringList() << 120.0 << u"counts"_s << u"none"_s;
    // Failures are matched by display name, so GitHub and Jira in the list leave the GitLab card
    // untouched.
    QTest::newRow("another's failure") << true << true << false << QStringList{u"GitHub"_s, u"Jira"_s} << 200.0
                                       << u"counts"_s << u"updated"_s;
}

void tst_DeliveryLinks::cardBodyAndFooter()
{
    QFETCH(bool, configured);
    QFETCH(bool, counted);
    QFETCH(bool, syncing);
    QFETCH(QStringList, failed);
    QFETCH(qreal, height);
    QFETCH(QString, body);
    QFETCH(QString, footer);

    // A fixed moment is handed to the logic, so the relative time does not depend on the clock:
    // 300 seconds earlier must read as 5 minutes.
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
    DeliveryState state;
    state.setDeliveryGitLabTokenSaved(configured);
    state.setDeliverySyncing(syncing);
    if (counted)
        state.setDeliveryCounts(deliveryLinksCounts());
    state.setDeliveryFailedProviders(failed);
    state.setDeliveryUpdatedAt(now.addSecs(-300));
    const DeliveryCardContent content = DeliveryCardLogic::content(&state, u"gitlab"_s, 220, height, now);
    QCOMPARE(content.body, body);
    QCOMPARE(content.failed, failed.contains(u"GitLab"_s));
    if (body == "counts"_L1)
        QCOMPARE(content.footer, footer);
    // These texts are filled in for each row, whichever body is chosen, so the view can switch
    // bodies without asking for new content.
    QCOMPARE(content.setupMessage, u"Connect GitLab to see your activity."_s);
    QCOMPARE(content.loadingLabel, u"Loading GitLab\u2026"_s);
    QCOMPARE(content.failureText, u"Couldn't refresh. Check the GitLab token in Settings."_s);
    QCOMPARE(content.updatedText, u"Updated 5 minutes ago"_s);
    const QStringList counts = fieldOf(content.links, &DeliveryLinkTile::count);
    // Missing counts look alike on all three links, and only the syncing flag decides between the
    // ellipsis and the dash.
    if (!counted)
        QCOMPARE(counts, QStringList(3, syncing ? u"\u2026"_s : u"\u2013"_s));
}

// The compact face puts the first link's count and label in front and folds the remaining links
// into one summary line, while the accessible name spells out each link in full.
void tst_DeliveryLinks::compactSummary()
{
    DeliveryState state;
    state.setDeliveryGitHubTokenSaved(true);
    state.setDeliveryJiraTokenSaved(true);
    // Only the notifications are missing, which leaves 1 for the pull requests and 2 for the
    // issues.
    state.setDeliveryCounts(deliveryLinksCounts({&DeliveryCounts::githubNotifications}));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // 150 by 100 is below both limits of the card's faces, so this is a size at which the compact
    // content is really used.
    const DeliveryCardCompact gitHub = DeliveryCardLogic::content(&state, u"github"_s, 150, 100, now).compact;
    QCOMPARE(gitHub.count, u"1"_s);
    QCOMPARE(gitHub.label, u"My open PRs"_s);
    QCOMPARE(gitHub.summary, u"2 issues \u00B7 \u2013 notifications"_s);
    QCOMPARE(gitHub.accessibleName, u"My open PRs, 1; Assigned issues, 2; Unread notifications, \u2013"_s);
    const DeliveryCardCompact jira = DeliveryCardLogic::content(&state, u"jira"_s, 150, 100, now).compact;
    QCOMPARE(jira.count, u"8"_s);
    // With a single link nothing remains for the summary, so it must be empty instead of repeating
    // the count in front.
    QCOMPARE(jira.summary, QString());
    // Large counts in plain digits.
    DeliveryCounts big;
    big.githubPRs = 1234567;
    state.setDeliveryCounts(big);
    QCOMPARE(DeliveryCardLogic::content(&state, u"github"_s, 150, 100, now).compact.count, u"1234567"_s);
}

} // namespace DeliveryLinksTest

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(DeliveryLinksTest::tst_DeliveryLinks)
#include "tst_DeliveryLinks.moc"
