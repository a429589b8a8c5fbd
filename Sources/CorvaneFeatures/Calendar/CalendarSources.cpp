/*
 * Turns the calendar setting into URLs: each stored entry is trimmed and then accepted or dropped
 * by source(), while an absent list leads to a scan of the data folder.
 */
#include "CorvaneFeatures/Calendar/CalendarSources.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

std::optional<QUrl> source(const QString &entry)
{
    // Handled before URL parsing, so a "#" or "%" in a file name stays part of the path.
    if (entry.startsWith(u'/'))
        return QUrl::fromLocalFile(entry);
    // A bare "work.ics" parses even strictly, but has no scheme and ends at nullopt.
    const QUrl url(entry, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file"_s && url.isLocalFile())
        return url;
    if ((scheme == u"http"_s || scheme == u"https"_s || scheme == u"webcal"_s) && !url.host().isEmpty())
        return url;
    return std::nullopt;
}

} // namespace

QList<QUrl> CalendarSources::resolve(const std::optional<QStringList> &stored, const QString &dataFolder)
{
    QList<QUrl> sources;
    if (stored) {
        for (const QString &entry : *stored) {
            if (const std::optional<QUrl> url = source(entry.trimmed()))
                sources.append(*url);
        }
        return sources;
    }
    // An empty path would make QDir search the working directory.
    if (dataFolder.isEmpty())
        return sources;
    const QDir calendars(QDir(dataFolder).filePath(u"evolution/calendar"_s));
    for (const QString &folder : calendars.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString file = calendars.filePath(folder + u"/calendar.ics"_s);
        if (QFileInfo(file).isFile())
            sources.append(QUrl::fromLocalFile(file));
    }
    return sources;
}
