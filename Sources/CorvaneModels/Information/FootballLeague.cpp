/*
 * Supplies the leagues' display texts and service addresses. Texts and path segments come from the
 * league's enum table, and both address builders go through joined, so a base with its own path
 * works too.
 */
#include "FootballLeague.h"

using namespace Qt::StringLiterals;

namespace FootballLeagues {

namespace {

/// `base` with `path` after its own path, joined by one "/"; the base's query and fragment go.
QUrl joined(const QUrl &base, const QString &path)
{
    // The path is taken encoded and set back in strict mode, so existing percent escapes are not
    // encoded twice. A base path "/proxy/" becomes "/proxy", which avoids a double slash before
    // "/apis".
    QString prefix = base.path(QUrl::FullyEncoded);
    while (prefix.endsWith(u'/'))
        prefix.chop(1);
    QUrl url = base;
    url.setQuery(QString());
    url.setFragment(QString());
    url.setPath(prefix + path, QUrl::StrictMode);
    return url;
}

} // namespace

QString name(FootballLeague league)
{
    return QString::fromUtf8(enumRow(league).name);
}

QString shortName(FootballLeague league)
{
    return QString::fromUtf8(enumRow(league).shortName);
}

QUrl defaultBaseAddress()
{
    return QUrl(u"https://site.api.espn.com"_s);
}

QUrl standingsURL(FootballLeague league, const QUrl &base)
{
    return joined(base, u"/apis/v2/sports/soccer/"_s + toRaw(league) + u"/standings"_s);
}

QUrl scoreboardURL(FootballLeague league, const QUrl &base)
{
    return joined(base, u"/apis/site/v2/sports/soccer/"_s + toRaw(league) + u"/scoreboard"_s);
}

} // namespace FootballLeagues
