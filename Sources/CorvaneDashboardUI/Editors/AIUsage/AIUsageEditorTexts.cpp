/*
 * Turns the usage meters and their history into texts and rows ready for display. The invokable
 * functions accept a null state, pick a provider's first meter and hand it to the static helpers,
 * which work on plain values; the Codex details, for example, go through first(), codexRows() and
 * percent(). Nothing is cached, so a text that depends on the time changes only when the caller
 * asks again with a new `now`.
 */
#include "AIUsageEditorTexts.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString codexProvider = u"Codex"_s;
const QString claudeProvider = u"Claude"_s;

// A count of 0 is known and still gives a text; only a missing count gives an empty one. The
// translated word carries its own leading space, which a translation has to keep.
QString tokenText(std::optional<qint64> count)
{
    return count ? AIUsageSnapshot::formatTokens(*count) + AIUsageEditorTexts::tr(" tokens") : QString();
}

} // namespace

AIUsageEditorTexts::AIUsageEditorTexts(QObject *parent)
    : QObject(parent)
{
}

// The result is a copy, so it stays valid after a temporary list passed as `usage` is gone.
std::optional<AIUsageSnapshot> AIUsageEditorTexts::first(const QList<AIUsageSnapshot> &usage, const QString &provider)
{
    const auto found = std::find_if(usage.cbegin(), usage.cend(),
                                    [&provider](const AIUsageSnapshot &meter) { return meter.provider == provider; });
    return found == usage.cend() ? std::nullopt : std::optional<AIUsageSnapshot>(*found);
}

std::optional<double> AIUsageEditorTexts::spent24Hours(const QList<AIUsagePoint> &history, const QString &provider)
{
    return AIUsageFeature::usageSpent(history, provider);
}

QString AIUsageEditorTexts::percent(double value)
{
    const QLocale locale;
    // One fraction digit at most, and none when it would be 0.
    QString text = locale.toString(value, 'f', 1);
    // The tail is built from the locale, so both "42.0" and "42,0" lose it and become "42".
    // Rounding has already happened: 10.04 is "10.0" by now and ends as "10%", while 42.5 keeps
    // its digit.
    const QString zeroTail = QString(locale.decimalPoint()) + locale.zeroDigit();
    if (text.endsWith(zeroTail))
        text.chop(zeroTail.size());
    return text + u'%';
}

QList<AIUsageEditorTexts::Row> AIUsageEditorTexts::codexRows(const AIUsageSnapshot &codex,
                                                             const QList<AIUsagePoint> &history, const QDateTime &now)
{
    QList<Row> rows;
    if (codex.weeklyRemaining)
        rows.append({tr("Weekly balance"), percent(*codex.weeklyRemaining)});
    // The row needs both a text and a known reset time; a text alone does not add it.
    if (const std::optional<QString> reset = codex.resetText(now); reset && codex.resetsAt)
        rows.append({tr("5-hour reset"), *reset});
    if (const std::optional<QString> pacing = codex.pacingText(now))
        rows.append({tr("Pacing"), *pacing});
    // A spent value of 0 is still a value and shows as "0%"; the row is left out only when there
    // is none.
    if (const std::optional<double> spent = spent24Hours(history, codexProvider))
        rows.append({tr("Used in 24 hours"), percent(*spent)});
    if (codex.weeklyResetsAt) {
        const QLocale locale;
        // Conversion comes before the split into date and time, since it can move the day: 23:30
        // UTC is 01:30 on the next date at UTC+2.
        const QDateTime local = codex.weeklyResetsAt->toLocalTime();
        rows.append({tr("Weekly reset"), locale.toString(local.date(), QLocale::ShortFormat) + u", "_s
                                             + locale.toString(local.time(), QLocale::ShortFormat)});
    }
    return rows;
}

// Drops all Codex meters, even a second one that first() would never show, and keeps the order of
// the rest.
QList<AIUsageSnapshot> AIUsageEditorTexts::detected(const QList<AIUsageSnapshot> &usage)
{
    QList<AIUsageSnapshot> others;
    std::copy_if(usage.cbegin(), usage.cend(), std::back_inserter(others),
                 [](const AIUsageSnapshot &meter) { return meter.provider != codexProvider; });
    return others;
}

bool AIUsageEditorTexts::hasCodex(AIUsageState *state)
{
    return state && first(state->aiUsage(), codexProvider).has_value();
}

QString AIUsageEditorTexts::codexBalance(AIUsageState *state)
{
    if (!state)
        return {};
    const std::optional<AIUsageSnapshot> codex = first(state->aiUsage(), codexProvider);
    return codex ? codex->remainingText() : QString();
}

QList<AIUsageEditorRow> AIUsageEditorTexts::codexDetails(AIUsageState *state, const QDateTime &now)
{
    const std::optional<AIUsageSnapshot> codex = state ? first(state->aiUsage(), codexProvider) : std::nullopt;
    // A meter can only have been found through a non-null state, so the history is read without
    // another check.
    return codex ? codexRows(*codex, state->aiUsageHistory(), now) : QList<AIUsageEditorRow>();
}

QString AIUsageEditorTexts::claudeUsed5h(AIUsageState *state)
{
    const std::optional<AIUsageSnapshot> claude = state ? first(state->aiUsage(), claudeProvider) : std::nullopt;
    return claude ? tokenText(claude->usedTokens5h) : QString();
}

QString AIUsageEditorTexts::claudeUsed7d(AIUsageState *state)
{
    const std::optional<AIUsageSnapshot> claude = state ? first(state->aiUsage(), claudeProvider) : std::nullopt;
    // The 7-day count depends on the 5-hour one: with 90000 tokens over 7 days but no 5-hour
    // count, the text is empty.
    return claude && claude->usedTokens5h ? tokenText(claude->usedTokens7d) : QString();
}

QList<AIUsageProviderRow> AIUsageEditorTexts::detectedRows(AIUsageState *state)
{
    QList<AIUsageProviderRow> rows;
    if (!state)
        return rows;
    // detected() returns a list of its own, which the loop keeps alive until it ends.
    for (const AIUsageSnapshot &meter : detected(state->aiUsage()))
        rows.append({meter.provider, meter.symbol(), meter.remainingText()});
    return rows;
}

#include "moc_AIUsageEditorTexts.cpp"
#include "moc_AIUsageEditorRow.cpp"
#include "moc_AIUsageProviderRow.cpp"
