/*
 * Formats figures and labels for the tool sections from raw values handed over by the views.
 * Phases and formats arrive as strings and are parsed at each call, and an unknown one falls back
 * to a plain answer. Measured, missing and null inputs each yield something that can be shown.
 */
#include "ToolBandEditorTexts.h"

#include "CorvaneModels/App/SpeedTestPhase.h"
#include "CorvaneServices/Tools/ImageOutputFormat.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<SpeedTestPhase> speedTestPhaseOf(const QString &raw)
{
    return fromRaw<SpeedTestPhase>(raw);
}

} // namespace

ToolBandEditorTexts::ToolBandEditorTexts(QObject *parent)
    : QObject(parent)
{
}

bool ToolBandEditorTexts::speedTestRunning(const QString &phase)
{
    const std::optional<SpeedTestPhase> known = speedTestPhaseOf(phase);
    // An empty optional equals none of the phases, so an unknown raw value is neither running nor
    // finished.
    return known == SpeedTestPhase::locating || known == SpeedTestPhase::downloading
        || known == SpeedTestPhase::uploading;
}

bool ToolBandEditorTexts::speedTestFinished(const QString &phase)
{
    const std::optional<SpeedTestPhase> known = speedTestPhaseOf(phase);
    return known == SpeedTestPhase::done || known == SpeedTestPhase::failed;
}

QString ToolBandEditorTexts::megabits(double mbps)
{
    // Rounded to no decimals with the locale's digit grouping: 1234.6 reads "1,235 Mbps" in US
    // English.
    return tr("%1 Mbps").arg(QLocale().toString(mbps, 'f', 0));
}

QString ToolBandEditorTexts::ping(double milliseconds)
{
    // Written as a negation so that NaN, which fails every comparison, gets the dash along with
    // zero and negatives.
    if (!(milliseconds > 0))
        return u"—"_s;
    // 12.5 gives "13 ms", and 0.4 gives "0 ms", as it is above zero but rounds down.
    return tr("%1 ms").arg(QString::number(static_cast<qint64>(std::round(milliseconds))));
}

QString ToolBandEditorTexts::sourceLanguage(const QString &code)
{
    return code == u"auto"_s ? tr("Auto-detect") : code;
}

QString ToolBandEditorTexts::formatName(const QString &format)
{
    const std::optional<ImageOutputFormat> known = fromRaw<ImageOutputFormat>(format);
    return known ? displayName(*known) : format;
}

bool ToolBandEditorTexts::formatIsLossy(const QString &format)
{
    const std::optional<ImageOutputFormat> known = fromRaw<ImageOutputFormat>(format);
    return known && isLossy(*known);
}

QString ToolBandEditorTexts::quality(double percent)
{
    // Truncated, not rounded: 89.9 stays "89%".
    return QString::number(static_cast<qint64>(std::trunc(percent))) + u'%';
}

QString ToolBandEditorTexts::savedName(const QUrl &saved)
{
    if (saved.isEmpty())
        return {};
    // A local URL is turned into a path first, so the name is read by file rules; other URLs give
    // their last path segment.
    return saved.isLocalFile() ? QFileInfo(saved.toLocalFile()).fileName() : saved.fileName();
}

QString ToolBandEditorTexts::feedTitle(const QString &title)
{
    return title.isEmpty() ? u"—"_s : title;
}

int ToolBandEditorTexts::stagedCount(AirDropState *state)
{
    return state ? static_cast<int>(state->airDropPending().size()) : 0;
}

int ToolBandEditorTexts::feedItemCount(NewsFeedState *state)
{
    return state ? static_cast<int>(state->rssItems().size()) : 0;
}

#include "moc_ToolBandEditorTexts.cpp"
