// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/AccessRoleLabel.h"
#include "CorvaneServices/Stores/GPService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreTeamAccessTest {

namespace {

// Handed to every ASCService call here; the Play tests use accessToken instead.
const QString accessJwt = u"jwt.access"_s;
const QString accessToken = u"ya29.access"_s;
// The developer ID 42 is part of the path and must match the first argument of GPService::roster()
// in the tests.
const QString accessUsers = u"/androidpublisher/v3/developers/42/users"_s;

// Flattens a roster into one line per member, in the order of members(), so a single list
// comparison covers names, roles, flags and sorting. The space after the address is written even
// without roles: such a member ends in "> ", and a pending one has two spaces before "pending".
QStringList accessLines(const TeamRoster &roster)
{
    QStringList lines;
    for (const TeamMember &m : roster.members())
        lines.append(m.name + u" <"_s + m.email + u"> "_s + m.roles.join(u',') + (m.isAdmin ? u" admin"_s : u""_s)
                     + (m.isPending ? u" pending"_s : u""_s));
    return lines;
}

/// A Play users page of `count` users from `first`, with `next` as its next-page token.
QByteArray accessPlayPage(int first, int count, const QByteArray &next)
{
    QJsonArray users;
    for (int i = first; i < first + count; ++i)
        users.append(QJsonObject{{u"email"_s, u"u%1@example.com"_s.arg(i, 4, 10, QChar(u'0'))}});
    QJsonObject page{{u"users"_s, users}};
    // Only a null token leaves the key out; an empty but non-null one would be written as an empty
    // string.
    if (!next.isNull())
        page.insert(u"nextPageToken"_s, QString::fromLatin1(next));
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

} // namespace

// The App Store tests serve fixed routes, while the Play roster tests install a handler that picks
// its answer from the requested path, since successive pages differ only in their query. Expected
// rosters are written as the text lines of accessLines(), and an empty optional stands for a
// roster or list that could not be read.
class tst_StoreTeamAccess : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    // Builds a new service on each call, so it reads the server's address only after
    // initTestCase() has made it listen.
    [[nodiscard]] ASCService appStore() const { return ASCService(m_server.url()); }

private slots:
    // Has to succeed before any test builds a service from m_server.url(); on failure QtTest skips
    // all test functions.
    void initTestCase() { QVERIFY(m_server.listen()); }

    // Runs before every test and data row. Besides the recorded requests it drops the handler,
    // because the Play tests install lambdas that must not answer for the tests that rely on
    // routes.
    void init()
    {
        m_server.clearRequests();
        m_server.setHandler({});
    }

    void appStoreRosterMergesUsersAndInvitations_data()
    {
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QByteArray>("invitations");
        QTest::addColumn<std::optional<QStringList>>("expected");
        // The three users cover the ways a name is built. Zed has both parts, and amy has neither,
        // so the address stands in. Lee has an empty first name, which still counts as present and
        // leaves a leading space: " Lee".
        const QByteArray users = R"({"data":[
            {"type":"users","id":"1","attributes":{"username":"zed@example.com","firstName":"Zed","lastName":"Ray","roles":["DEVELOPER"]}},
            {"id":"2","attributes":{"username":"amy@example.com","roles":["MARKETING","ACCOUNT_HOLDER"]}},
            {"id":"3","attributes":{"username":"lee@example.com","firstName":"","lastName":"Lee"}}]})";
        // Users are sorted by name without regard to case: " Lee" comes first through its space,
        // then "amy", then "Zed", which a plain comparison by character code would put before
        // "amy". The pending invitation follows all users, although "Bo" would sort earlier.
        // ACCOUNT_HOLDER and ADMIN both mark a member as admin.
        QTest::newRow("users and an invitation")
            << users << R"({"data":[{"attributes":{"email":"bo@example.com","firstName":"Bo","roles":["ADMIN"]}}]})"_ba
            << std::optional<QStringList>({u" Lee <lee@example.com> "_s, u"amy@example.com <amy@example.com> MARKETING,ACCOUNT_HOLDER admin"_s,
                                           u"Zed Ray <zed@example.com> DEVELOPER"_s, u"Bo <bo@example.com> ADMIN admin pending"_s});
        // Invitations are optional: if they cannot be read, the users alone still make a roster.
        // The reverse does not hold, as the next row shows.
        QTest::newRow("invitations unreadable: users only")
            << users << R"({"errors":[{"status":"403"}]})"_ba
            << std::optional<QStringList>({u" Lee <lee@example.com> "_s, u"amy@example.com <amy@example.com> MARKETING,ACCOUNT_HOLDER admin"_s,
                                           u"Zed Ray <zed@example.com> DEVELOPER"_s});
        QTest::newRow("users unreadable: no roster")
            << R"({"errors":[{"status":"401"}]})"_ba << R"({"data":[]})"_ba << std::optional<QStringList>();
        // Invitations are sorted among themselves too: b arrives before a and is listed after it.
        QTest::newRow("no users, two invitations")
            << R"({"data":[]})"_ba
            << R"({"data":[{"attributes":{"email":"b@example.com"}},{"attributes":{"email":"a@example.com"}}]})"_ba
            << std::optional<QStringList>({u"a@example.com <a@example.com>  pending"_s, u"b@example.com <b@example.com>  pending"_s});
    }

    void appStoreRosterMergesUsersAndInvitations()
    {
        QFETCH(QByteArray, users);
        QFETCH(QByteArray, invitations);
        QFETCH(std::optional<QStringList>, expected);
        // No status is passed for either route, so the error rows are recognised by their body,
        // which has "errors" and no "data".
        m_server.route("GET", u"/v1/users"_s, LoopbackResponse::json(users));
        m_server.route("GET", u"/v1/userInvitations"_s, LoopbackResponse::json(invitations));
        const std::optional<TeamRoster> roster = QCoro::waitFor(appStore().roster(accessJwt));
        QCOMPARE(roster ? std::optional<QStringList>(accessLines(*roster)) : std::nullopt, expected);
        QStringList paths;
        for (const LoopbackRequest &request : m_server.requests())
            paths.append(request.path);
        // The test does not fix which of the two requests arrives first, so the paths are sorted
        // before comparing. Both are expected in every row, also when the users turn out to be
        // unreadable.
        paths.sort();
        QCOMPARE(paths, (QStringList{u"/v1/userInvitations?limit=200&fields[userInvitations]=email,firstName,lastName,roles"_s,
                                     u"/v1/users?limit=200&fields[users]=username,firstName,lastName,roles"_s}));
    }

    void playRosterReadsPagesAndMergesThem()
    {
        // The answer depends on the exact path. The token "p/2+" has to come back percent-encoded
        // as p%2F2%2B; sent raw, it would match neither branch and end in the 404, which leaves no
        // roster.
        m_server.setHandler([](const LoopbackRequest &request) {
            if (request.path == accessUsers + u"?pageSize=100"_s)
                return LoopbackResponse::json(R"({"users":[
                    {"email":"zoe@example.com","accessState":"ACCESS_GRANTED","developerAccountPermissions":["CAN_MANAGE_PERMISSIONS_GLOBAL"]},
                    {"email":"old@example.com","accessState":"ACCESS_EXPIRED"},
                    {"accessState":"INVITED"}],"nextPageToken":"p/2+"})");
            if (request.path == accessUsers + u"?pageSize=100&pageToken=p%2F2%2B"_s)
                return LoopbackResponse::json(R"({"users":[
                    {"email":"new@example.com","accessState":"INVITED","developerAccountPermissions":["CAN_REPLY_TO_REVIEWS"]},
                    {"email":"gone@example.com","accessState":"INVITATION_EXPIRED"},
                    {"email":"abe@example.com"}],"nextPageToken":""})");
            return LoopbackResponse::json("{}", 404);
        });
        const std::optional<TeamRoster> roster = QCoro::waitFor(GPService(m_server.url()).roster(u"42"_s, accessToken));
        QVERIFY(roster);
        // The entries of both pages are merged before sorting, so abe from page 2 comes before zoe
        // from page 1, and the pending member comes last. Expired access, an expired invitation
        // and an entry without an address are dropped. abe has no accessState and still counts as
        // a full member.
        QCOMPARE(accessLines(*roster),
                 (QStringList{u"abe@example.com <abe@example.com> "_s,
                              u"zoe@example.com <zoe@example.com> CAN_MANAGE_PERMISSIONS_GLOBAL admin"_s,
                              u"new@example.com <new@example.com> CAN_REPLY_TO_REVIEWS pending"_s}));
        QCOMPARE(roster->adminCount(), 1);
        // The empty nextPageToken on page 2 ends the reading just as a missing one would, so the
        // roster is complete after two requests.
        QVERIFY(!roster->truncated());
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().constFirst().header("Authorization"), "Bearer ya29.access"_ba);
    }

    void playRosterStopsAtTenPagesAndSaysSo()
    {
        m_server.setHandler([](const LoopbackRequest &request) {
            // "pageToken=" is 10 characters long, so at + 10 is where the number starts. toInt()
            // reads everything to the end of the path and gives 0 if other text follows, so the
            // token must be the last parameter. The first request has no token and counts as page
            // 1.
            const qsizetype at = request.path.indexOf(u"pageToken="_s);
            const int page = at < 0 ? 1 : request.path.mid(at + 10).toInt();
            // Every page names a next one, so only the service's own limit ends the reading.
            return LoopbackResponse::json(accessPlayPage((page - 1) * 100, 100, QByteArray::number(page + 1)));
        });
        const std::optional<TeamRoster> roster = QCoro::waitFor(GPService(m_server.url()).roster(u"42"_s, accessToken));
        QVERIFY(roster);
        // Ten pages of 100 users are kept rather than thrown away, and truncated() tells the
        // caller that more exist.
        QCOMPARE(roster->members().size(), 1000);
        QVERIFY(roster->truncated());
        QCOMPARE(m_server.requests().size(), GPService::rosterPageLimit);
    }

    void playRosterFailsWithAnyPage()
    {
        m_server.setHandler([](const LoopbackRequest &request) {
            // Pages 1 and 2 succeed and page 3 is refused. The 200 users already read are
            // discarded, because a partial roster would look like a complete one.
            if (request.path.contains(u"pageToken=3"_s))
                return LoopbackResponse::json(R"({"error":{"code":403}})", 403);
            const qsizetype at = request.path.indexOf(u"pageToken="_s);
            const int page = at < 0 ? 1 : request.path.mid(at + 10).toInt();
            return LoopbackResponse::json(accessPlayPage((page - 1) * 100, 100, QByteArray::number(page + 1)));
        });
        QCOMPARE(QCoro::waitFor(GPService(m_server.url()).roster(u"42"_s, accessToken)), std::nullopt);
        // Exactly three requests: the refused page is neither repeated nor skipped.
        QCOMPARE(m_server.requests().size(), 3);
    }

    void listsBetaGroups_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QList<BetaGroup>>>("expected");
        // g3 does not say whether it is internal and is read as external.
        QTest::newRow("internal and external")
            << R"({"data":[{"type":"betaGroups","id":"g1","attributes":{"name":"Team","isInternalGroup":true}},
                           {"id":"g2","attributes":{"name":"Public","isInternalGroup":false}},
                           {"id":"g3","attributes":{"name":"Friends"}}]})"_ba
            << std::optional<QList<BetaGroup>>({BetaGroup{u"g1"_s, u"Team"_s, true}, BetaGroup{u"g2"_s, u"Public"_s, false},
                                                BetaGroup{u"g3"_s, u"Friends"_s, false}});
        // An app without groups gives an empty list, which must stay distinct from the nullopt of
        // the two rows below. A single group without a name is enough to make the whole list
        // unreadable.
        QTest::newRow("none") << R"({"data":[]})"_ba << std::optional<QList<BetaGroup>>(QList<BetaGroup>());
        QTest::newRow("error document") << R"({"errors":[{"status":"404"}]})"_ba << std::optional<QList<BetaGroup>>();
        QTest::newRow("a group without name") << R"({"data":[{"id":"g1","attributes":{}}]})"_ba << std::optional<QList<BetaGroup>>();
    }

    void listsBetaGroups()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QList<BetaGroup>>, expected);
        m_server.route("GET", u"/v1/apps/123/betaGroups"_s, LoopbackResponse::json(body));
        QCOMPARE(QCoro::waitFor(appStore().betaGroups(u"123"_s, accessJwt)), expected);
        // The path is compared in full, so the limit, the requested fields and their order are all
        // fixed here.
        QCOMPARE(m_server.requests().constFirst().path, u"/v1/apps/123/betaGroups?limit=50&fields[betaGroups]=name,isInternalGroup"_s);
    }

    void addsBetaTesters_data()
    {
        // The columns follow the steps of addBetaTester(): the status for creating the tester, the
        // body of the lookup by address and the status of the group link. A 0 or an empty body
        // marks a step that the row never reaches, and "requests" proves that it was not reached.
        QTest::addColumn<int>("created");
        QTest::addColumn<QByteArray>("lookup");
        QTest::addColumn<int>("linked");
        QTest::addColumn<BetaTesterInvitation>("expected");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("sentence");
        using O = BetaTesterInvitation::Outcome;
        QTest::newRow("new tester") << 201 << QByteArray() << 0 << BetaTesterInvitation{O::added, 201} << 1
                                    << u"Invitation sent."_s;
        // A 409 means that the tester exists already, so the service looks up the ID and links it
        // to the group: create, look up, link makes three requests. The reported code is the one
        // of the last step, 204.
        QTest::newRow("known tester put in the group")
            << 409 << R"({"data":[{"type":"betaTesters","id":"t9"}]})"_ba << 204 << BetaTesterInvitation{O::addedExisting, 204}
            << 3 << u"Already a tester; added to the group."_s;
        // The lookup succeeds but is empty, so there is no ID to link. The invitation keeps the
        // 409 from the first step.
        QTest::newRow("known tester not found")
            << 409 << R"({"data":[]})"_ba << 0 << BetaTesterInvitation{O::testerNotFound, 409} << 2
            << u"This address already belongs to a tester, but App Store Connect did not find them. Try again later."_s;
        // Only 204 counts as a successful link; a 200 is reported as a refusal by the group.
        QTest::newRow("group link answered 200")
            << 409 << R"({"data":[{"id":"t9"}]})"_ba << 200 << BetaTesterInvitation{O::groupRefused, 200} << 3
            << u"App Store Connect refused the tester (HTTP 200)."_s;
        // 422 and 403 share the outcome "refused" and stop after one request. The sentence is
        // chosen by the code, so both fields matter to the user.
        QTest::newRow("invalid address") << 422 << QByteArray() << 0 << BetaTesterInvitation{O::refused, 422} << 1
                                         << u"App Store Connect did not accept this address or name. Check them and try again."_s;
        QTest::newRow("key without the role") << 403 << QByteArray() << 0 << BetaTesterInvitation{O::refused, 403} << 1
                                              << u"This API key may not manage testers. It needs the Admin or App Manager role."_s;
    }

    void addsBetaTesters()
    {
        QFETCH(int, created);
        QFETCH(QByteArray, lookup);
        QFETCH(int, linked);
        QFETCH(BetaTesterInvitation, expected);
        QFETCH(int, requests);
        QFETCH(QString, sentence);
        // All three routes are registered for every row, even for steps that should not run. A
        // superfluous call would therefore get an answer and be caught by the request count.
        m_server.route("POST", u"/v1/betaTesters"_s, LoopbackResponse::json("{}", created));
        m_server.route("GET", u"/v1/betaTesters"_s, LoopbackResponse::json(lookup));
        m_server.route("POST", u"/v1/betaGroups/g1/relationships/betaTesters"_s, LoopbackResponse{.status = linked});

        // The arguments carry two edge cases: a plus sign in the address and an empty first name.
        const BetaTesterInvitation invitation =
            QCoro::waitFor(appStore().addBetaTester(u"kim+beta@example.com"_s, QString(), u"Kim"_s, u"g1"_s, accessJwt));
        QCOMPARE(invitation, expected);
        QCOMPARE(invitation.sentence(), sentence);
        QCOMPARE(m_server.requests().size(), requests);

        const QJsonObject create = QJsonDocument::fromJson(m_server.requests().at(0).body).object();
        const QJsonObject data = create.value(u"data"_s).toObject();
        // The empty first name is left out of the attributes altogether instead of being sent as
        // an empty string.
        QCOMPARE(data.value(u"attributes"_s).toObject(),
                 (QJsonObject{{u"email"_s, u"kim+beta@example.com"_s}, {u"lastName"_s, u"Kim"_s}}));
        QCOMPARE(data.value(u"relationships"_s).toObject(),
                 (QJsonObject{{u"betaGroups"_s, QJsonObject{{u"data"_s, QJsonArray{QJsonObject{{u"type"_s, u"betaGroups"_s}, {u"id"_s, u"g1"_s}}}}}}}));
        // The plus sign must be sent as %2B, since a bare "+" in a query is often read as a space
        // and the lookup would then search for another address. The "@" stays as it is.
        if (requests >= 2)
            QCOMPARE(m_server.requests().at(1).path,
                     u"/v1/betaTesters?filter[email]=kim%2Bbeta@example.com&limit=1&fields[betaTesters]=email"_s);
        // The ID t9 comes from the lookup answer, which ties the third request to the second.
        if (requests == 3)
            QCOMPARE(QJsonDocument::fromJson(m_server.requests().at(2).body).object(),
                     (QJsonObject{{u"data"_s, QJsonArray{QJsonObject{{u"type"_s, u"betaTesters"_s}, {u"id"_s, u"t9"_s}}}}}));
    }

    // The top-level domain .test is reserved and has no public hosts, so no HTTP status ever
    // arrives. The caller still gets an ordinary invitation value with a sentence to show, not an
    // exception or an empty result.
    void unreachableStoreIsASentenceToo()
    {
        const BetaTesterInvitation invitation = QCoro::waitFor(
            ASCService(QUrl(u"http://example.test"_s)).addBetaTester(u"a@b.c"_s, u"A"_s, u"B"_s, u"g1"_s, accessJwt));
        QCOMPARE(invitation.outcome, BetaTesterInvitation::Outcome::notSent);
        QCOMPARE(invitation.sentence(), u"Could not reach App Store Connect. Check the connection and try again."_s);
    }

    void roleWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        // The leading CAN and the trailing GLOBAL are dropped, and the remaining words are joined
        // with spaces.
        QTest::newRow("Play permission") << u"CAN_MANAGE_PERMISSIONS_GLOBAL"_s << u"Manage Permissions"_s;
        QTest::newRow("account holder") << u"ACCOUNT_HOLDER"_s << u"Account Holder"_s;
        // Empty parts between underscores vanish, so no stray spaces remain around the word.
        QTest::newRow("doubled underscores") << u"__ADMIN__"_s << u"Admin"_s;
        // Only the underscore changes here: a word in lower case is not capitalised, unlike ADMIN,
        // which becomes "Admin".
        QTest::newRow("lower case keeps its first letter") << u"app_manager"_s << u"app manager"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    // Needs no server or event loop, as label() is called directly on the code.
    void roleWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        QCOMPARE(AccessRoleLabel::label(code), words);
    }
};

} // namespace StoreTeamAccessTest

// A QCoreApplication is enough, as nothing here needs a GUI. The generated moc code has to be
// included after the class, which is defined in this .cpp file.
QTEST_GUILESS_MAIN(StoreTeamAccessTest::tst_StoreTeamAccess)
#include "tst_StoreTeamAccess.moc"
