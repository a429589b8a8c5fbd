/*
 * Turns model values into the texts, numbers and rows that the tool bands show. The functions keep
 * no state between calls, though some results also depend on the locale, the installed
 * translations or the files on disk. Formats and speed test phases arrive as raw strings, and an
 * unknown one gets a plain fallback. Speeds and pings that are not finite are caught before they
 * are formatted. The AirDrop tiles and summary share one size lookup, in which 0 means that there
 * is no size to show.
 */
#include "ToolBandsLogic.h"

#include "CorvaneModels/Information/FeedItem.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/TranslationLanguage.h"
#include "CorvaneServices/Tools/ImageOutputFormat.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A text without a translation comes back unchanged. Placeholders are filled after the lookup, so
// a translation has to keep its %1 and %2.
QString toolText(const char *text)
{
    return QCoreApplication::translate("ToolBands", text);
}

std::optional<ImageOutputFormat> formatOf(const QString &raw)
{
    return fromRaw<ImageOutputFormat>(raw);
}

/// The file's size in bytes, 0 when it cannot be read.
qint64 fileSize(const QUrl &url)
{
    if (!url.isLocalFile())
        return 0;
    const QFileInfo info(url.toLocalFile());
    // An empty file gives 0 as well, so callers treat it like a missing one.
    return info.exists() ? std::max<qint64>(info.size(), 0) : 0;
}

QString byteCount(qint64 bytes)
{
    // SI units step by 1000, so 1,200,000 bytes read "1.2 MB", with the locale's decimal sign.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

QString ToolBandsLogic::directionLabel(const std::optional<StarDictInfo> &dictionary, bool reversed)
{
    if (dictionary)
        return reversed ? dictionary->reverseLabel() : dictionary->forwardLabel();
    return reversed ? u"←"_s : u"→"_s;
}

QString ToolBandsLogic::dictionaryPlaceholder(bool reversed)
{
    return reversed ? toolText("look up a word") : toolText("cari perkataan");
}

bool ToolBandsLogic::showsEntries(bool building, const std::optional<QString> &message, int entryCount)
{
    // In this same case dictionaryStatus returns an empty text, so the entry list and a status
    // line do not show together.
    return !building && !message && entryCount > 0;
}

QString ToolBandsLogic::dictionaryStatus(bool building, const std::optional<QString> &message, int entryCount,
                                         const QString &query, const std::optional<StarDictInfo> &info, bool reversed)
{
    // The order of the tests decides the line: during a build, a message or entries that are still
    // set stay hidden.
    if (building)
        return u"Building "_s + directionLabel(info, reversed) + u" index…"_s;
    if (message)
        return *message;
    if (entryCount > 0)
        return {};
    // This comes before the summary, so the dictionary's name and word count show only while the
    // query is empty.
    if (!query.isEmpty())
        return u"No entry for "_s + query + u"."_s;
    if (const std::optional<StarDictInfo> &dictionary = info)
        return dictionary->bookName + u" · "_s + QLocale().toString(dictionary->wordCount) + u" entries"_s;
    return u"Add a StarDict folder in Workspace to start looking up words."_s;
}

bool ToolBandsLogic::copyText(const QString &text)
{
    if (text.isEmpty())
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    return true;
}

QList<ImageFormatChoice> ToolBandsLogic::imageFormats()
{
    QList<ImageFormatChoice> rows;
    for (const ImageOutputFormat format : allImageOutputFormats())
        rows.append({toRaw(format), displayName(format), ::isLossy(format)});
    return rows;
}

QString ToolBandsLogic::formatName(const QString &format)
{
    const std::optional<ImageOutputFormat> known = formatOf(format);
    // An unknown format still gets a readable name: "xyz" becomes "XYZ".
    return known ? displayName(*known) : format.toUpper();
}

bool ToolBandsLogic::isLossy(const QString &format)
{
    const std::optional<ImageOutputFormat> known = formatOf(format);
    // The leading :: reaches the free function; inside the class the bare name finds this member,
    // which takes a string.
    return known && ::isLossy(*known);
}

QString ToolBandsLogic::qualityText(double quality)
{
    // Cuts instead of rounding: 89.9 gives "89%", and NaN gives "0%".
    const qint64 whole = std::isfinite(quality) ? qint64(std::trunc(quality)) : 0;
    return QString::number(whole) + u'%';
}

QUrl ToolBandsLogic::firstFile(const QList<QUrl> &urls)
{
    // Only the first item of a drop counts; when it is no file, the drop changes nothing.
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst();
}

QList<QUrl> ToolBandsLogic::files(const QList<QUrl> &urls)
{
    QList<QUrl> kept;
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            kept.append(url);
    return kept;
}

bool ToolBandsLogic::isRunning(const QString &phase)
{
    return phase == "locating"_L1 || phase == "downloading"_L1 || phase == "uploading"_L1;
}

double ToolBandsLogic::gaugeFraction(double mbps)
{
    // Infinity also gives 0, not a full gauge. Finite rates are capped: 250 gives 0.5 and 800
    // gives 1.
    if (!std::isfinite(mbps) || mbps <= 0)
        return 0;
    return std::min(mbps / fullScaleMbps, 1.0);
}

QString ToolBandsLogic::rateText(double mbps)
{
    const double value = std::isfinite(mbps) ? mbps : 0;
    // The digits are chosen before rounding, so 9.96 still gets one digit and reads "10.0", while
    // 12.3 reads "12".
    return QLocale().toString(value, 'f', value < 10 ? 1 : 0);
}

QString ToolBandsLogic::gaugeText(double mbps)
{
    // Zero shows the dash here, although rateText alone would give "0.0".
    return std::isfinite(mbps) && mbps > 0 ? rateText(mbps) : u"–"_s;
}

QString ToolBandsLogic::pingText(double milliseconds)
{
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return u"PING  –"_s;
    // A ping of 0.3 passes the test above and reads "0 ms".
    return u"PING  %1 ms"_s.arg(qint64(std::round(milliseconds)));
}

QString ToolBandsLogic::phaseLabel(const QString &phase)
{
    if (phase == "locating"_L1)
        return u"LOCATING"_s;
    if (phase == "downloading"_L1)
        return u"DOWNLOADING"_s;
    if (phase == "uploading"_L1)
        return u"UPLOADING"_s;
    if (phase == "done"_L1)
        return u"COMPLETE"_s;
    if (phase == "failed"_L1)
        return u"RETRY"_s;
    // Idle and any unknown phase end here.
    return u"READY"_s;
}

QString ToolBandsLogic::gaugeAccessibleName(const QString &label, double mbps)
{
    const double value = std::isfinite(mbps) ? mbps : 0;
    // Keeps one digit at every size, unlike rateText: 12 is read as "12.0". Both values go in with
    // one arg call, so a "%2" inside the label would not be replaced.
    return toolText("%1 speed %2 megabits per second").arg(label, QLocale().toString(value, 'f', 1));
}

double ToolBandsLogic::translatePanelsHeight(double height, bool compact)
{
    // A height of 300 leaves 220 in the compact layout and 234 otherwise.
    return std::max(0.0, height - (compact ? 80 : 66));
}

double ToolBandsLogic::stackedPanelHeight(double panelsHeight)
{
    // The 8 comes off before halving: 220 gives 106 for each panel.
    return std::max(0.0, (panelsHeight - 8) / 2);
}

QString ToolBandsLogic::languageName(const QString &code, const QList<TranslationLanguage> &languages, bool allowsAuto)
{
    // Where detection is not offered, "auto" is looked up like any other code and, if not listed,
    // shows as "AUTO".
    if (allowsAuto && code == "auto"_L1)
        return toolText("Auto detect");
    for (const TranslationLanguage &language : languages)
        if (language.code == code)
            return language.name;
    return code.toUpper();
}

QList<AirDropTile> ToolBandsLogic::airDropTiles(const QList<QUrl> &urls)
{
    QList<AirDropTile> tiles;
    for (const QUrl &url : urls) {
        const QString fileName = url.fileName();
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const qint64 size = fileSize(url);
        // Only the last extension is cut: "archive.tar.gz" becomes "archive.tar". A name whose
        // only dot comes first, such as ".profile", stays whole because its dot is at 0. Without a
        // size the tile shows the extension instead, here "GZ".
        tiles.append({url, dot > 0 ? fileName.left(dot) : fileName, fileName,
                      size > 0 ? byteCount(size) : QFileInfo(fileName).suffix().toUpper()});
    }
    return tiles;
}

QString ToolBandsLogic::airDropSummary(const QList<QUrl> &urls)
{
    qint64 total = 0;
    // A file without a readable size adds 0 but is still counted, so the total may cover fewer
    // files than the count names.
    for (const QUrl &url : urls)
        total += fileSize(url);
    const QString count = toolText("%1 items").arg(urls.size());
    return total > 0 ? count + u" · "_s + byteCount(total) : count;
}

QString ToolBandsLogic::sendAccessibleName(const QList<QUrl> &urls)
{
    const qsizetype count = urls.size();
    return toolText("Send %1 item%2 with AirDrop, %3")
        .arg(QString::number(count), count == 1 ? QString() : u"s"_s, airDropSummary(urls));
}

QList<FeedRow> ToolBandsLogic::feedRows(const QList<FeedItem> &items)
{
    QList<FeedRow> rows;
    for (const FeedItem &item : items) {
        // Checked before appending, so a fifth item ends the loop.
        if (rows.size() == feedRowLimit)
            break;
        // Feed links are outside input: only web addresses are ever handed on to be opened.
        const bool web = item.link && item.link->isValid() && !item.link->host().isEmpty()
            && (item.link->scheme() == "http"_L1 || item.link->scheme() == "https"_L1);
        // A rejected link leaves its row in place with an empty link. The date moves to local time
        // before formatting, so an item from late evening UTC can show the next day.
        rows.append({item.id, item.title, web ? item.link->toString(QUrl::FullyEncoded) : QString(),
                     item.date ? QLocale().toString(item.date->toLocalTime(), u"MMM d"_s) : QString()});
    }
    return rows;
}

QString ToolBandsLogic::feedTitle(const QString &title, bool busy)
{
    // A known title stays up during a reload, since busy matters only without one.
    if (!title.isEmpty())
        return title;
    return busy ? toolText("Loading…") : toolText("No feed");
}

// An empty draft gives false, as there is no character to match.
bool ToolBandsLogic::canLoadFeed(const QString &draft)
{
    // Line breaks are not blank here: only spaces and tabs are.
    return std::any_of(draft.cbegin(), draft.cend(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

#include "moc_ToolBandsLogic.cpp"
