/*
 * Reads the scores service's standings and scoreboard JSON into table rows, fixtures and a league
 * logo. Each reader decodes the body into the private structs below, which mirror the nesting of
 * the response, and then converts entry by entry. rowFrom and fixtureFrom give nothing for an
 * entry they cannot use, so one such entry is left out while its neighbours stay. Sorting and
 * cutting to length come after that, on the converted values. No state is kept between calls apart
 * from compiled patterns.
 */
#include "FootballService.h"

#include "CorvaneModels/Clipboard/Graphemes.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/InternetDateTime.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The shapes of the two responses name only the keys read; a required key must be there with
// its type, an optional one may be missing or null, and anything else is ignored.

/// A statistic's value: any JSON number, else absent. It never makes a response unreadable.
struct StatValue {
    std::optional<double> number;

    static QJsonValue jsonEncode(const StatValue &value)
    {
        return value.number ? QJsonValue(*value.number) : QJsonValue(QJsonValue::Null);
    }
    // Decoding always succeeds: a text such as "12" or a null becomes an absent number, and the
    // rest of the entry stays usable.
    static Json::Result<StatValue> jsonDecode(const QJsonValue &json)
    {
        return StatValue{json.isDouble() ? std::optional<double>(json.toDouble()) : std::nullopt};
    }
};

struct StatEntry {
    QString name;
    StatValue value;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &StatEntry::name), Json::fieldOr("value", &StatEntry::value)};
    }
};

struct HrefLogo {
    QString href;

    static constexpr auto jsonFields() { return std::tuple{Json::field("href", &HrefLogo::href)}; }
};

struct StandingTeam {
    // All names are optional because rowFrom has a fallback for each, down to "?", so a team
    // without names still gets its row.
    std::optional<QString> abbreviation;
    std::optional<QString> displayName;
    std::optional<QString> shortDisplayName;
    std::optional<QList<HrefLogo>> logos;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("abbreviation", &StandingTeam::abbreviation),
                          Json::field("displayName", &StandingTeam::displayName),
                          Json::field("shortDisplayName", &StandingTeam::shortDisplayName),
                          Json::field("logos", &StandingTeam::logos)};
    }
};

struct StandingNote {
    std::optional<QString> color;
    std::optional<QString> description;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("color", &StandingNote::color),
                          Json::field("description", &StandingNote::description)};
    }
};

struct StandingEntry {
    StandingTeam team;
    QList<StatEntry> stats;
    std::optional<StandingNote> note;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("team", &StandingEntry::team), Json::field("stats", &StandingEntry::stats),
                          Json::field("note", &StandingEntry::note)};
    }
};

struct Standing {
    std::optional<QList<StandingEntry>> entries;

    static constexpr auto jsonFields() { return std::tuple{Json::field("entries", &Standing::entries)}; }
};

struct StandingsChild {
    std::optional<Standing> standings;

    static constexpr auto jsonFields() { return std::tuple{Json::field("standings", &StandingsChild::standings)}; }
};

struct StandingsResponse {
    // The table sits at children, first child, standings, entries. Each level may be absent, and
    // parseTable checks each before going deeper.
    std::optional<QList<StandingsChild>> children;

    static constexpr auto jsonFields() { return std::tuple{Json::field("children", &StandingsResponse::children)}; }
};

struct ScoreboardTeam {
    std::optional<QString> abbreviation;
    std::optional<QString> displayName;
    std::optional<QString> shortDisplayName;
    std::optional<QString> logo;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("abbreviation", &ScoreboardTeam::abbreviation),
                          Json::field("displayName", &ScoreboardTeam::displayName),
                          Json::field("shortDisplayName", &ScoreboardTeam::shortDisplayName),
                          Json::field("logo", &ScoreboardTeam::logo)};
    }
};

struct Competitor {
    QString homeAway;
    ScoreboardTeam team;
    std::optional<QString> score;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("homeAway", &Competitor::homeAway), Json::field("team", &Competitor::team),
                          Json::field("score", &Competitor::score)};
    }
};

struct StatusType {
    QString state;
    std::optional<QString> shortDetail;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("state", &StatusType::state),
                          Json::field("shortDetail", &StatusType::shortDetail)};
    }
};

struct Status {
    StatusType type;

    static constexpr auto jsonFields() { return std::tuple{Json::field("type", &Status::type)}; }
};

struct Venue {
    std::optional<QString> fullName;

    static constexpr auto jsonFields() { return std::tuple{Json::field("fullName", &Venue::fullName)}; }
};

struct Competition {
    QList<Competitor> competitors;
    Status status;
    std::optional<Venue> venue;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("competitors", &Competition::competitors),
                          Json::field("status", &Competition::status), Json::field("venue", &Competition::venue)};
    }
};

struct Event {
    QString date;
    QList<Competition> competitions;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &Event::date), Json::field("competitions", &Event::competitions)};
    }
};

struct ScoreboardLeague {
    std::optional<QList<HrefLogo>> logos;

    static constexpr auto jsonFields() { return std::tuple{Json::field("logos", &ScoreboardLeague::logos)}; }
};

// One shape serves both parseScoreboard and parseLeagueLogo, so the logo reader too needs "events"
// to be there, although it does not use it.
struct ScoreboardResponse {
    QList<Event> events;
    std::optional<QList<ScoreboardLeague>> leagues;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("events", &ScoreboardResponse::events),
                          Json::field("leagues", &ScoreboardResponse::leagues)};
    }
};

/// A URL made from outside text; nothing for text that does not form one.
std::optional<QUrl> urlFrom(const std::optional<QString> &text)
{
    // Empty text is turned away here, so a blank logo field means no logo rather than an empty
    // address.
    if (!text || text->isEmpty())
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

/// A statistic as a whole number, truncated toward zero; absent when it is not finite or
/// lies outside the 64-bit range, which no integer could hold.
std::optional<qint64> wholeNumber(double value)
{
    // 2^63 is exact as a double; every double below it in magnitude truncates into range.
    constexpr double limit = 9223372036854775808.0;
    // The bounds are uneven because -2^63 fits a qint64 and +2^63 does not. The check must come
    // before the cast, which is undefined for a value out of range. Within it, 7.9 gives 7 and
    // -7.9 gives -7.
    if (!std::isfinite(value) || value >= limit || value < -limit)
        return std::nullopt;
    return qint64(std::trunc(value));
}

// Adds without wrapping. Two numbers can overflow only when they have the same sign, so the sign
// of `b` alone tells which end of the range to return.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Three points a win, held at the end of the range on the side of the value's sign instead of
// overflowing.
qint64 saturatedTriple(qint64 value)
{
    qint64 product = 0;
    if (qMulOverflow(value, qint64(3), &product))
        return value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return product;
}

// Builds one table row from an entry's named statistics. Only the rank is required; the other
// numbers fall back to zero or to a value worked out from wins, draws and losses.
std::optional<LeagueRow> rowFrom(const StandingEntry &entry)
{
    QHash<QString, double> stats;
    for (const StatEntry &stat : entry.stats) {
        // The first number under a name wins. An entry without a number is passed over, so a later
        // duplicate that has one can still count.
        if (stat.value.number && !stats.contains(stat.name))
            stats.insert(stat.name, *stat.value.number);
    }
    // Tries the names in the order given and stops at the first one present. If that one is no
    // whole 64-bit number the result is absent, and the names after it are not tried.
    const auto lookUp = [&stats](std::initializer_list<QString> names) -> std::optional<qint64> {
        for (const QString &name : names) {
            const auto found = stats.constFind(name);
            if (found != stats.cend())
                return wholeNumber(*found);
        }
        return std::nullopt;
    };

    // Without a rank the row has no place in the table, which is sorted by it, so the entry is
    // dropped.
    const std::optional<qint64> position = lookUp({u"rank"_s});
    if (!position)
        return std::nullopt;
    const qint64 wins = lookUp({u"wins"_s}).value_or(0);
    const qint64 draws = lookUp({u"ties"_s, u"draws"_s}).value_or(0);
    const qint64 losses = lookUp({u"losses"_s}).value_or(0);
    const StandingTeam &team = entry.team;

    LeagueRow row;
    row.position = *position;
    row.team = team.shortDisplayName.value_or(team.displayName.value_or(team.abbreviation.value_or(u"?"_s)));
    // The short code falls back to the first three graphemes of the short name, not three code
    // units, so a letter made of several units is not split. The long display name is not used for
    // it.
    if (team.abbreviation)
        row.abbr = *team.abbreviation;
    else if (team.shortDisplayName)
        row.abbr = Graphemes::prefix(*team.shortDisplayName, 3);
    else
        row.abbr = u"?"_s;
    if (team.logos && !team.logos->isEmpty())
        row.logo = urlFrom(team.logos->first().href);
    // When the count is missing, 5 wins, 2 draws and 1 loss give 8 matches played.
    row.played = lookUp({u"gamesPlayed"_s}).value_or(saturatedSum(saturatedSum(wins, draws), losses));
    row.goalDifference = lookUp({u"pointDifferential"_s, u"goalDifferential"_s}).value_or(0);
    // The same record without a points figure gives 5 * 3 + 2 = 17. A figure sent by the service
    // takes precedence, so a total that differs from this sum is kept as sent.
    row.points = lookUp({u"points"_s}).value_or(saturatedSum(saturatedTriple(wins), draws));
    row.wins = wins;
    row.draws = draws;
    row.losses = losses;
    if (entry.note) {
        row.zoneNote = entry.note->description;
        row.zoneColor = entry.note->color;
    }
    return row;
}

/// A side's goals: an optional sign and decimal digits only, within the 64-bit range.
std::optional<qint64> scoreFrom(const std::optional<QString> &text)
{
    // The pattern is stricter than toLongLong, which skips surrounding whitespace. "\z" matches at
    // the very end only, where "$" would also accept a final line break.
    static const QRegularExpression whole(u"^[+-]?[0-9]+\\z"_s);
    if (!text || !whole.match(*text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // Digits alone do not guarantee a fit: a number of twenty digits passes the pattern but fails
    // here, and the score is absent.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The first competitor marked as the given side, or null. The pointer leads into the competition's
// own list, so it must not outlive it.
const Competitor *side(const Competition &competition, QStringView homeAway)
{
    const auto found = std::find_if(competition.competitors.cbegin(), competition.competitors.cend(),
                                    [homeAway](const Competitor &competitor) { return competitor.homeAway == homeAway; });
    return found == competition.competitors.cend() ? nullptr : &*found;
}

// Turns an event into a fixture as seen at `now`, using its first competition. It gives nothing
// when there is no competition, the kick-off does not read, the state is unknown, the match began
// too long ago or a side is missing.
std::optional<Fixture> fixtureFrom(const Event &event, const QDateTime &now)
{
    if (event.competitions.isEmpty())
        return std::nullopt;
    const Competition &competition = event.competitions.first();
    const std::optional<QDateTime> kickOff = FootballService::parseDate(event.date);
    if (!kickOff)
        return std::nullopt;
    const QString &state = competition.status.type.state;
    // How far back a kick-off may lie depends on the state: three hours for a match to come or
    // under way, twelve for a finished one. There is no limit ahead.
    qint64 lookBackSeconds = 0;
    if (state == u"pre" || state == u"in")
        lookBackSeconds = 3 * 3600;
    else if (state == u"post")
        lookBackSeconds = 12 * 3600;
    else
        return std::nullopt;
    // With `now` at 18:00, a match under way that began at 15:00 is kept and one from 14:59 is
    // dropped. The same kick-offs marked "post" both stay, as their limit is 06:00.
    if (*kickOff < now.addSecs(-lookBackSeconds))
        return std::nullopt;
    const Competitor *home = side(competition, u"home");
    const Competitor *away = side(competition, u"away");
    if (!home || !away)
        return std::nullopt;

    // The code prefers the abbreviation and the name prefers the short display name. The name ends
    // its fallbacks with the code, so neither is left unset.
    const auto code = [](const ScoreboardTeam &team) {
        return team.abbreviation.value_or(team.shortDisplayName.value_or(u"?"_s));
    };
    const auto name = [](const ScoreboardTeam &team, const QString &code) {
        return team.shortDisplayName.value_or(team.displayName.value_or(code));
    };
    Fixture fixture;
    fixture.date = *kickOff;
    fixture.home = code(home->team);
    fixture.away = code(away->team);
    fixture.homeName = name(home->team, fixture.home);
    fixture.awayName = name(away->team, fixture.away);
    if (competition.venue)
        fixture.venue = competition.venue->fullName;
    fixture.homeLogo = urlFrom(home->team.logo);
    fixture.awayLogo = urlFrom(away->team.logo);
    // Before kick-off a score in the response is ignored, so a "0" sent ahead of the match is not
    // shown as a result.
    if (state != u"pre") {
        fixture.homeScore = scoreFrom(home->score);
        fixture.awayScore = scoreFrom(away->score);
    }
    if (state == u"in")
        fixture.liveDetail = competition.status.type.shortDetail;
    fixture.finished = state == u"post";
    return fixture;
}

} // namespace

// Takes the table of the first child; further children are not read.
QList<LeagueRow> FootballService::parseTable(QByteArrayView body)
{
    const Json::Result<StandingsResponse> response = ReplyJson::decodeBytes<StandingsResponse>(body);
    if (!response || !response->children || response->children->isEmpty())
        return {};
    const std::optional<Standing> &standing = response->children->first().standings;
    if (!standing || !standing->entries)
        return {};
    QList<LeagueRow> rows;
    for (const StandingEntry &entry : *standing->entries) {
        if (std::optional<LeagueRow> row = rowFrom(entry))
            rows.append(std::move(*row));
    }
    // Rows that share a position keep the order of the response, which is why the sort is stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeagueRow &a, const LeagueRow &b) { return a.position < b.position; });
    return rows;
}

// Splits the fixtures into open and finished because the two sort in opposite directions: the next
// kick-off first, but the latest result first.
QList<Fixture> FootballService::parseScoreboard(QByteArrayView body, qsizetype limit, const QDateTime &now)
{
    const Json::Result<ScoreboardResponse> response = ReplyJson::decodeBytes<ScoreboardResponse>(body);
    if (!response)
        return {};
    QList<Fixture> open;
    QList<Fixture> finished;
    for (const Event &event : response->events) {
        if (std::optional<Fixture> fixture = fixtureFrom(event, now))
            (fixture->isFinished() ? finished : open).append(std::move(*fixture));
    }
    std::stable_sort(open.begin(), open.end(), [](const Fixture &a, const Fixture &b) { return a.date < b.date; });
    std::stable_sort(finished.begin(), finished.end(),
                     [](const Fixture &a, const Fixture &b) { return a.date > b.date; });
    // Open matches go first, so the cut takes finished ones before them: 6 open and 5 finished
    // with a limit of 8 leave all 6 and the 2 latest results.
    QList<Fixture> fixtures = open + finished;
    // The clamp keeps resize within the list: a negative limit gives an empty list, and one above
    // the size adds no blank fixtures.
    fixtures.resize(std::clamp<qsizetype>(limit, 0, fixtures.size()));
    return fixtures;
}

std::optional<QUrl> FootballService::parseLeagueLogo(QByteArrayView body)
{
    const Json::Result<ScoreboardResponse> response = ReplyJson::decodeBytes<ScoreboardResponse>(body);
    if (!response || !response->leagues || response->leagues->isEmpty())
        return std::nullopt;
    const std::optional<QList<HrefLogo>> &logos = response->leagues->first().logos;
    if (!logos || logos->isEmpty())
        return std::nullopt;
    // A logo counts as dark when its address contains "dark" in any letter case. If none does, the
    // first logo is used.
    const auto dark = std::find_if(logos->cbegin(), logos->cend(), [](const HrefLogo &logo) {
        return logo.href.toLower().contains(u"dark"_s);
    });
    return urlFrom(dark != logos->cend() ? dark->href : logos->first().href);
}

std::optional<QDateTime> FootballService::parseDate(QStringView text)
{
    // Kick-off times come in whole seconds; a fraction means a text of another kind.
    if (text.contains(u'.'))
        return std::nullopt;
    // The strict form goes first; the repair below is tried only on text that it refuses.
    if (std::optional<QDateTime> date = InternetDateTime::read(text))
        return date;
    // The scores service usually leaves the seconds out ("2024-08-17T14:00Z").
    static const QRegularExpression withoutSeconds(u"(T\\d{2}:\\d{2})(Z|[+-]\\d{2}:?\\d{2})$"_s);
    QString repaired = text.toString();
    const QRegularExpressionMatch match = withoutSeconds.match(repaired);
    if (!match.hasMatch())
        return std::nullopt;
    // Puts ":00" between the time and the zone: "2024-08-17T14:00Z" becomes
    // "2024-08-17T14:00:00Z". Only the matched part is replaced, so stray text around it, such as
    // a final line break, remains and the strict reader still refuses it.
    repaired.replace(match.capturedStart(), match.capturedLength(),
                     match.captured(1) + u":00"_s + match.captured(2));
    return InternetDateTime::read(repaired);
}

QString FootballService::fixtureText(const QDateTime &date, bool use24Hour)
{
    // Made for each call, so a change of the user's locale or zone shows at once.
    return QLocale().toString(date.toLocalTime(), use24Hour ? u"ddd HH:mm"_s : u"ddd h:mm Ap"_s);
}
