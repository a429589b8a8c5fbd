// TestFlight feedback, the App Store Connect team and TestFlight beta groups and testers.
#include "ASCService.h"

#include "OffThreadParse.h"
#include "RFC3339.h"
#include "StorePath.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Both fields are optional, so a submission lacking one doesn't make the whole list undecodable.
// What a missing date means is settled in parseFeedbackSubmissions().
struct ASCSubmissionAttributes {
    std::optional<QString> createdDate;
    std::optional<QString> comment;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("createdDate", &ASCSubmissionAttributes::createdDate),
                          Json::field("comment", &ASCSubmissionAttributes::comment)};
    }
};

// One shape for two kinds of resource: roster() requests `username` for users and `email` for
// invitations, so either may be absent. ascPeople() chooses between them.
struct ASCPersonAttributes {
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QStringList> roles;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("username", &ASCPersonAttributes::username),
                          Json::field("email", &ASCPersonAttributes::email),
                          Json::field("firstName", &ASCPersonAttributes::firstName),
                          Json::field("lastName", &ASCPersonAttributes::lastName),
                          Json::field("roles", &ASCPersonAttributes::roles)};
    }
};

// `isInternalGroup` may be missing and then counts as false in parseBetaGroups(); the name has no
// such fallback.
struct ASCGroupAttributes {
    QString name;
    std::optional<bool> isInternalGroup;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &ASCGroupAttributes::name),
                          Json::field("isInternalGroup", &ASCGroupAttributes::isInternalGroup)};
    }
};

// For lists whose readers need no resource id; ASCIdentified is the variant that keeps it.
template<typename Attributes>
struct ASCAttributed {
    Attributes attributes;
    static constexpr auto jsonFields() { return std::tuple{Json::field("attributes", &ASCAttributed::attributes)}; }
};

template<typename Attributes>
struct ASCIdentified {
    QString id;
    Attributes attributes;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ASCIdentified::id), Json::field("attributes", &ASCIdentified::attributes)};
    }
};

// Enough for the tester lookup, which ignores the attributes.
struct ASCIdOnly {
    QString id;
    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &ASCIdOnly::id)}; }
};

template<typename Resource>
struct ASCData {
    QList<Resource> data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &ASCData::data)}; }
};

/// Roles that may manage the team.
bool ascIsAdminRole(const QString &role)
{
    return role == "ADMIN"_L1 || role == "ACCOUNT_HOLDER"_L1;
}

// Reads users and invitations alike; `invitations` selects the sign-in field and marks each member
// as pending. A body that doesn't decode gives nullopt, whereas a valid document with no people
// gives an empty list, and ascRoster() relies on that difference.
std::optional<QList<TeamMember>> ascPeople(QByteArrayView body, bool invitations)
{
    const Json::Result<ASCData<ASCAttributed<ASCPersonAttributes>>> list =
        ReplyJson::decodeBytes<ASCData<ASCAttributed<ASCPersonAttributes>>>(body);
    if (!list)
        return std::nullopt;
    QList<TeamMember> members;
    for (const auto &resource : list->data) {
        const ASCPersonAttributes &person = resource.attributes;
        // Joining just the parts that are present avoids a stray blank: a first name "Ann" with no
        // last name gives "Ann", not "Ann ". With both missing the join is empty and the sign-in
        // becomes the display name.
        QStringList parts;
        if (person.firstName)
            parts.append(*person.firstName);
        if (person.lastName)
            parts.append(*person.lastName);
        const QString signIn = (invitations ? person.email : person.username).value_or(QString());
        TeamMember member;
        member.name = parts.join(u' ');
        if (member.name.isEmpty())
            member.name = signIn;
        // For a user this holds the username, because the users request asks for no separate email
        // field.
        member.email = signIn;
        member.roles = person.roles.value_or(QStringList());
        // Missing roles become an empty list, for which any_of is false, so such a member is not
        // an admin. One matching role among several is enough.
        member.isAdmin = std::any_of(member.roles.cbegin(), member.roles.cend(), ascIsAdminRole);
        member.isPending = invitations;
        members.append(std::move(member));
    }
    return members;
}

/// The body `get` gives, read by `parse` (which gives an optional) on a worker thread.
template<typename Parse>
QCoro::Task<std::invoke_result_t<Parse, QByteArrayView>> ascParsed(QCoro::Task<std::optional<QByteArray>> get, Parse parse)
{
    // The body is a local of this coroutine, so its bytes stay alive while the parse is awaited
    // below. A failed request ends here without starting a parse.
    const std::optional<QByteArray> body = co_await std::move(get);
    if (!body)
        co_return std::nullopt;
    auto reading = parsedOffThread(*body, parse);
    co_return co_await std::move(reading);
}

// Combines two independent requests into one summary. The tasks and `since` are taken by value, so
// they live in the coroutine's own frame and don't depend on the caller's references after a
// suspension.
QCoro::Task<std::optional<BetaFeedback>> ascFeedback(QCoro::Task<std::optional<QByteArray>> crashes,
                                                     QCoro::Task<std::optional<QByteArray>> screenshots, QDateTime since)
{
    const auto parse = [since](QByteArrayView body) { return ASCService::parseFeedbackSubmissions(body, since); };
    // Both tasks are awaited before either result is judged, so a failed crash request doesn't
    // keep the screenshots from being used.
    const std::optional<QByteArray> crashBody = co_await std::move(crashes);
    const std::optional<QByteArray> screenshotBody = co_await std::move(screenshots);
    const std::optional<ASCService::SubmissionSummary> crash = crashBody ? parse(*crashBody) : std::nullopt;
    const std::optional<ASCService::SubmissionSummary> screenshot = screenshotBody ? parse(*screenshotBody) : std::nullopt;
    // nullopt means neither list could be read. If just one failed, its count becomes 0 and the
    // other still makes a result, so a zero can also stand for a failed request.
    if (!crash && !screenshot)
        co_return std::nullopt;
    BetaFeedback feedback;
    feedback.crashes = crash ? crash->count : 0;
    feedback.notes = screenshot ? screenshot->count : 0;
    // The newest kind speaks: on equal dates, or with no dates, the crash summary.
    const std::optional<ASCService::SubmissionSummary> &picked =
        !crash || (screenshot && screenshot->date.value_or(StoreReview::farPast()) > crash->date.value_or(StoreReview::farPast()))
            ? screenshot
            : crash;
    // `picked` holds a value here: with no crash summary it refers to the screenshot one, which
    // the check above guarantees. For example, a crash dated 1 May and a screenshot dated 3 May
    // give the screenshot's comment and date; a missing date is compared as farPast().
    feedback.latestComment = picked->comment;
    feedback.latestDate = picked->date;
    co_return feedback;
}

// The users are essential and the invitations are an addition: without a readable user list there
// is no roster, while a failed or unreadable invitation list just leaves the pending members out.
QCoro::Task<std::optional<TeamRoster>> ascRoster(QCoro::Task<std::optional<QByteArray>> users,
                                                 QCoro::Task<std::optional<QByteArray>> invitations)
{
    const std::optional<QByteArray> userBody = co_await std::move(users);
    // The invitations request runs on regardless; it is awaited so nothing outlives the call.
    const std::optional<QByteArray> invitationBody = co_await std::move(invitations);
    std::optional<QList<TeamMember>> members = userBody ? ASCService::parseUsers(*userBody) : std::nullopt;
    if (!members)
        co_return std::nullopt;
    // Pending members are appended after the users, without comparing the two lists.
    if (invitationBody)
        *members += ASCService::parseInvitations(*invitationBody).value_or(QList<TeamMember>());
    co_return TeamRoster(std::move(*members));
}

// Works in up to three requests: create the tester inside the group; on a 409, look up the
// existing tester by email; then link that tester to the group. The outcome tells which step ended
// the attempt, and the number beside it is the HTTP status, or 0 when there was none. The service
// is taken by value so that a copy lives in the coroutine across the awaits.
QCoro::Task<BetaTesterInvitation> ascAddTester(ASCService service, QString email, QString firstName, QString lastName,
                                               QString groupID, QString jwt)
{
    using Outcome = BetaTesterInvitation::Outcome;
    // Checked before anything is sent, since the group ID becomes part of the link request's path.
    // The JSON bodies carry the plain `groupID`, the path the result of segment().
    const std::optional<QString> group = StorePath::segment(groupID);
    if (!group)
        co_return BetaTesterInvitation{Outcome::notSent, 0};
    QJsonObject attributes{{u"email"_s, email}};
    // An empty name is left out of the request instead of being sent as an empty string.
    if (!firstName.isEmpty())
        attributes.insert(u"firstName"_s, firstName);
    if (!lastName.isEmpty())
        attributes.insert(u"lastName"_s, lastName);
    // Naming the group in the create request means a new tester needs no separate link request.
    const QJsonArray groups{QJsonObject{{u"type"_s, u"betaGroups"_s}, {u"id"_s, groupID}}};
    const QJsonObject relationships{{u"betaGroups"_s, QJsonObject{{u"data"_s, groups}}}};
    const QJsonObject create{{u"data"_s, QJsonObject{{u"type"_s, u"betaTesters"_s},
                                                     {u"attributes"_s, attributes},
                                                     {u"relationships"_s, relationships}}}};
    const std::optional<int> created = co_await service.authorizedSend("POST"_ba, u"/v1/betaTesters"_s, create, jwt);
    if (!created)
        co_return BetaTesterInvitation{Outcome::notSent, 0};
    if (*created == 201)
        co_return BetaTesterInvitation{Outcome::added, 201};
    // Just a 409 goes on to the lookup. Another status, such as 403, ends here as refused with
    // that number.
    if (*created != 409)
        co_return BetaTesterInvitation{Outcome::refused, *created};

    // A failed lookup, an unreadable answer and an empty list all come back as nullopt, so they
    // share one outcome, which keeps the 409 of the create request.
    const std::optional<QString> tester = co_await service.betaTesterID(email, jwt);
    if (!tester)
        co_return BetaTesterInvitation{Outcome::testerNotFound, 409};
    const QJsonArray testers{QJsonObject{{u"type"_s, u"betaTesters"_s}, {u"id"_s, *tester}}};
    const QJsonObject link{{u"data"_s, testers}};
    const std::optional<int> linked = co_await service.authorizedSend(
        "POST"_ba, u"/v1/betaGroups/"_s + *group + u"/relationships/betaTesters"_s, link, jwt);
    // This notSent concerns the link request; the create request has already been answered with
    // 409 by now.
    if (!linked)
        co_return BetaTesterInvitation{Outcome::notSent, 0};
    // The success status differs from the create step: 204 answers a link, which returns no
    // content, and 201 a newly created tester.
    if (*linked == 204)
        co_return BetaTesterInvitation{Outcome::addedExisting, 204};
    co_return BetaTesterInvitation{Outcome::groupRefused, *linked};
}

// Gives the first id of the list. An empty list is a valid answer but names nobody, so it becomes
// nullopt just like a failure.
QCoro::Task<std::optional<QString>> ascTesterID(QCoro::Task<std::optional<QByteArray>> get)
{
    const std::optional<QByteArray> body = co_await std::move(get);
    if (!body)
        co_return std::nullopt;
    const Json::Result<ASCData<ASCIdOnly>> list = ReplyJson::decodeBytes<ASCData<ASCIdOnly>>(*body);
    if (!list || list->data.isEmpty())
        co_return std::nullopt;
    co_return list->data.constFirst().id;
}

} // namespace

QCoro::Task<std::optional<BetaFeedback>> ASCService::betaFeedback(const QString &appID, const QDateTime &since,
                                                                  const QString &jwt) const
{
    const std::optional<QString> app = StorePath::segment(appID);
    // The kind is used twice, as the last path segment and as the key of the field filter: app
    // "42" with kind "k" gives
    // "/v1/apps/42/k?sort=-createdDate&limit=100&fields[k]=createdDate,comment". An app ID that
    // segment() turns down gives an empty path instead of one with a gap.
    const auto path = [&](const QString &kind) {
        return app ? u"/v1/apps/"_s + *app + u'/' + kind + u"?sort=-createdDate&limit=100&fields["_s + kind
                         + u"]=createdDate,comment"_s
                   : QString();
    };
    // Both requests start here and run at once.
    QCoro::Task<std::optional<QByteArray>> crashes = authorizedGET(path(u"betaFeedbackCrashSubmissions"_s), jwt);
    QCoro::Task<std::optional<QByteArray>> screenshots =
        authorizedGET(path(u"betaFeedbackScreenshotSubmissions"_s), jwt);
    // This method is no coroutine itself: it creates the tasks and moves them into one, which also
    // gets its own copy of `since`.
    return ascFeedback(std::move(crashes), std::move(screenshots), since);
}

QCoro::Task<std::optional<TeamRoster>> ASCService::roster(const QString &jwt) const
{
    // Both tasks are created before ascRoster() awaits either. The requested fields must match
    // what ascPeople() reads: a name dropped here would silently turn up as missing there.
    QCoro::Task<std::optional<QByteArray>> users =
        authorizedGET(u"/v1/users?limit=200&fields[users]=username,firstName,lastName,roles"_s, jwt);
    QCoro::Task<std::optional<QByteArray>> invitations = authorizedGET(
        u"/v1/userInvitations?limit=200&fields[userInvitations]=email,firstName,lastName,roles"_s, jwt);
    return ascRoster(std::move(users), std::move(invitations));
}

QCoro::Task<std::optional<QList<BetaGroup>>> ASCService::betaGroups(const QString &appID, const QString &jwt) const
{
    const std::optional<QString> app = StorePath::segment(appID);
    const QString path =
        app ? u"/v1/apps/"_s + *app + u"/betaGroups?limit=50&fields[betaGroups]=name,isInternalGroup"_s : QString();
    // The lambda captures nothing and calls a static parser, so the worker thread never touches
    // this service object.
    return ascParsed(authorizedGET(path, jwt), [](QByteArrayView body) { return parseBetaGroups(body); });
}

QCoro::Task<BetaTesterInvitation> ASCService::addBetaTester(const QString &email, const QString &firstName,
                                                            const QString &lastName, const QString &groupID,
                                                            const QString &jwt) const
{
    // Passes a copy of the service and of each string, so the caller's references need not outlive
    // this call.
    return ascAddTester(*this, email, firstName, lastName, groupID, jwt);
}

QCoro::Task<std::optional<QString>> ASCService::betaTesterID(const QString &email, const QString &jwt) const
{
    // Letters, digits and "@._-" stay; "+" and blanks among the rest are encoded.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(email, "@", "~"));
    return ascTesterID(
        authorizedGET(u"/v1/betaTesters?filter[email]="_s + encoded + u"&limit=1&fields[betaTesters]=email"_s, jwt));
}

std::optional<ASCService::SubmissionSummary> ASCService::parseFeedbackSubmissions(QByteArrayView body,
                                                                                   const QDateTime &since)
{
    const Json::Result<ASCData<ASCAttributed<ASCSubmissionAttributes>>> list =
        ReplyJson::decodeBytes<ASCData<ASCAttributed<ASCSubmissionAttributes>>>(body);
    if (!list)
        return std::nullopt;
    QList<FeedbackSummary::Entry> entries;
    for (const auto &resource : list->data) {
        // An entry whose date is missing or unreadable is skipped, since it can't be placed
        // relative to `since`; the rest of the list still counts.
        const std::optional<QDateTime> created =
            resource.attributes.createdDate ? RFC3339::read(*resource.attributes.createdDate) : std::nullopt;
        if (created)
            entries.append({*created, resource.attributes.comment});
    }
    // An empty `entries` is still passed on, so a readable document without usable submissions is
    // not treated here as a decoding failure.
    return FeedbackSummary::of(std::move(entries), since);
}

std::optional<QList<TeamMember>> ASCService::parseUsers(QByteArrayView body)
{
    return ascPeople(body, false);
}

std::optional<QList<TeamMember>> ASCService::parseInvitations(QByteArrayView body)
{
    return ascPeople(body, true);
}

// Keeps the order of the document. A group without the internal flag is taken as external.
std::optional<QList<BetaGroup>> ASCService::parseBetaGroups(QByteArrayView body)
{
    const Json::Result<ASCData<ASCIdentified<ASCGroupAttributes>>> list =
        ReplyJson::decodeBytes<ASCData<ASCIdentified<ASCGroupAttributes>>>(body);
    if (!list)
        return std::nullopt;
    QList<BetaGroup> groups;
    groups.reserve(list->data.size());
    for (const auto &resource : list->data)
        groups.append(BetaGroup{resource.id, resource.attributes.name, resource.attributes.isInternalGroup.value_or(false)});
    return groups;
}
