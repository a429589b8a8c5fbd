#include "AIUsageSnapshot.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QUrlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// The 5-hour rate-limit window.
constexpr double windowSeconds = 18000;
constexpr int iconSize = 128;

/// Each word's first letter upper case, the rest lower case; words are split by blanks only.
QString capitalized(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        result.append(wordStart ? c.toUpper() : c.toLower());
        wordStart = c.isSpace();
    }
    return result;
}

/// Whole seconds from `from` to `to`, truncated toward zero.
qint64 wholeSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    return from.msecsTo(to) / 1000;
}

} // namespace

AIUsageSnapshot AIUsageSnapshot::bare(const QString &provider)
{
    AIUsageSnapshot snapshot;
    snapshot.provider = provider;
    snapshot.automatic = true;
    return snapshot;
}

std::optional<AIUsageSnapshot> AIUsageSnapshot::lowestBalance(const QList<AIUsageSnapshot> &usage)
{
    std::optional<AIUsageSnapshot> lowest;
    for (const AIUsageSnapshot &snapshot : usage) {
        // Strictly lower only, so the earlier of two equal meters stays.
        if (snapshot.remaining && (!lowest || *snapshot.remaining < *lowest->remaining))
            lowest = snapshot;
    }
    return lowest;
}

QString AIUsageSnapshot::symbol() const
{
    static constexpr std::pair<const char *, const char *> symbols[] = {
        {"Codex", "sparkles"},
        {"Claude", "sun.max.fill"},
        {"Antigravity", "arrow.up.forward.circle.fill"},
        {"Cursor", "cursorarrow.rays"},
        {"Gemini", "diamond.fill"},
        {"Copilot", "person.2.fill"},
        {"Windsurf", "wind"},
        {"Zed", "bolt.fill"},
        {"Kiro", "k.circle.fill"},
        {"OpenCode", "terminal.fill"},
    };
    for (const auto &[name, symbolName] : symbols) {
        if (provider == QLatin1StringView(name))
            return QString::fromLatin1(symbolName);
    }
    return u"cpu"_s;
}

QHash<QString, QString> AIProviderIcons::standardDomains()
{
    return {
        {u"Codex"_s, u"openai.com"_s},
        {u"Claude"_s, u"claude.ai"_s},
        {u"Antigravity"_s, u"antigravity.google"_s},
        {u"Cursor"_s, u"cursor.com"_s},
        {u"Gemini"_s, u"gemini.google.com"_s},
        {u"Copilot"_s, u"github.com"_s},
        {u"Windsurf"_s, u"windsurf.com"_s},
        {u"Zed"_s, u"zed.dev"_s},
        {u"Kiro"_s, u"kiro.dev"_s},
        {u"OpenCode"_s, u"opencode.ai"_s},
    };
}

std::optional<QUrl> AIUsageSnapshot::iconURL(const AIProviderIcons &icons) const
{
    const auto domain = icons.domains.constFind(provider);
    if (domain == icons.domains.cend())
        return std::nullopt;
    QUrl url = icons.faviconService;
    QUrlQuery query;
    query.addQueryItem(u"domain"_s, *domain);
    query.addQueryItem(u"sz"_s, QString::number(iconSize));
    url.setQuery(query);
    return url;
}

QString AIUsageSnapshot::remainingText() const
{
    if (remaining) {
        const double value = *remaining;
        const int fractionDigits = value == std::round(value) ? 0 : 1;
        return QLocale().toString(value, 'f', fractionDigits) + u'%';
    }
    if (usedTokens5h)
        return formatTokens(*usedTokens5h) + u" / 5h"_s;
    return localized(CORVANE_TR_NOOP("Detected"));
}

QString AIUsageSnapshot::formatTokens(qint64 tokens)
{
    // The compact count is a data text: the same in every locale.
    if (tokens < 1000)
        return QString::number(tokens);
    if (tokens < 1000000)
        return QString::asprintf("%.0fK", double(tokens) / 1000.0);
    return QString::asprintf("%.1fM", double(tokens) / 1000000.0);
}

std::optional<double> AIUsageSnapshot::expectedRemaining(const QDateTime &at) const
{
    if (!resetsAt)
        return std::nullopt;
    const double expected = double(at.msecsTo(*resetsAt)) / 1000.0 / windowSeconds * 100.0;
    return std::clamp(expected, 0.0, 100.0);
}

std::optional<QString> AIUsageSnapshot::pacingText(const QDateTime &at) const
{
    if (!remaining)
        return std::nullopt;
    const std::optional<double> expected = expectedRemaining(at);
    if (!expected)
        return std::nullopt;
    // Equality counts as keeping pace.
    if (*remaining >= *expected)
        return localized(CORVANE_TR_NOOP("Ahead of pace"));
    return localized(CORVANE_TR_NOOP("Using faster than pace"));
}

std::optional<QString> AIUsageSnapshot::resetText(const QDateTime &at) const
{
    if (!resetsAt)
        return std::nullopt;
    const qint64 seconds = std::max<qint64>(0, wholeSecondsBetween(at, *resetsAt));
    if (seconds < 3600)
        return u"%1m"_s.arg(seconds / 60);
    return u"%1h %2m"_s.arg(seconds / 3600).arg(seconds % 3600 / 60);
}

std::optional<QString> AIUsageSnapshot::activityText(const QDateTime &at) const
{
    QStringList parts;
    if (plan && !plan->isEmpty())
        parts.append(capitalized(*plan));
    if (sessions7d)
        parts.append(u"%1 session%2"_s.arg(*sessions7d).arg(*sessions7d == 1 ? u""_s : u"s"_s));
    if (lastActive) {
        const qint64 seconds = wholeSecondsBetween(*lastActive, at);
        if (seconds < 60)
            parts.append(u"just now"_s);
        else if (seconds < 3600)
            parts.append(u"%1m ago"_s.arg(seconds / 60));
        else if (seconds < 86400)
            parts.append(u"%1h ago"_s.arg(seconds / 3600));
        else
            parts.append(u"%1d ago"_s.arg(seconds / 86400));
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u" \u00B7 "_s);
}

#include "moc_AIUsageSnapshot.cpp"
