/*
 * Turns the `path` elements of an SVG file into drawable parts and keeps the results in a
 * process-wide table keyed by the file string. parts() looks in that table first and goes to
 * readArt() only on a miss; resourceFile() builds a path that can be passed to it. The table has
 * no lock, so callers must stay on one thread.
 */
#include "PrayerGlyphArt.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QXmlStreamReader>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QList<PrayerGlyphArt::Part>> readArt(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<PrayerGlyphArt::Part> parts;
    QXmlStreamReader xml(&source);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != "path"_L1)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        PrayerGlyphArt::Part part;
        part.path = attributes.value("d"_L1).toString();
        if (attributes.hasAttribute("opacity"_L1))
            part.opacity = attributes.value("opacity"_L1).toDouble();
        // Only a literal "none" makes a stroke; a path without a fill attribute counts as filled.
        part.stroked = attributes.value("fill"_L1) == "none"_L1;
        part.lineWidth = part.stroked ? attributes.value("stroke-width"_L1).toDouble() : 0;
        // One bad part rejects the whole file, so no icon is drawn half complete. The negated
        // comparisons also catch NaN, and a missing stroke-width reads as 0 and fails here.
        if (part.path.isEmpty() || !(part.opacity > 0 && part.opacity <= 1) || (part.stroked && !(part.lineWidth > 0)))
            return std::nullopt;
        parts.append(part);
    }
    // A syntax error ends the loop too, so parts gathered before it are dropped here.
    if (xml.hasError() || parts.isEmpty())
        return std::nullopt;
    return parts;
}

QHash<QString, QList<PrayerGlyphArt::Part>> &artCache()
{
    static QHash<QString, QList<PrayerGlyphArt::Part>> cache;
    return cache;
}

} // namespace

QList<PrayerGlyphArt::Part> PrayerGlyphArt::parts(const QString &file)
{
    QHash<QString, QList<Part>> &cache = artCache();
    if (const auto found = cache.constFind(file); found != cache.cend())
        return *found;
    // Only a good read is kept: a file that is missing now may be there next time.
    std::optional<QList<Part>> read = readArt(file);
    if (!read)
        return {};
    cache.insert(file, *read);
    return *read;
}

QString PrayerGlyphArt::resourceFile(const QString &name)
{
    return u":/corvane/PrayerIcons/%1.svg"_s.arg(name);
}
