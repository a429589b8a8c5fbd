/*
 * Looks up the release that belongs to AppVersion::marketing and hands its notes to the sheet.
 * Each getter does its own lookup, and without a release they agree: false, an empty string and an
 * empty list.
 */
#include "WhatsNewTexts.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/App/WhatsNewContent.h"

#include <QtCore/QCoreApplication>

bool WhatsNewTexts::hasRelease()
{
    return WhatsNewContent::current(AppVersion::marketing).has_value();
}

QString WhatsNewTexts::version()
{
    const std::optional<WhatsNewRelease> release = WhatsNewContent::current(AppVersion::marketing);
    return release ? release->version : QString();
}

QList<WhatsNewNote> WhatsNewTexts::notes()
{
    const std::optional<WhatsNewRelease> release = WhatsNewContent::current(AppVersion::marketing);
    return release ? notes(*release) : QList<WhatsNewNote>();
}

// Works on the release it is given, whatever version is running, and keeps the order of its items.
QList<WhatsNewNote> WhatsNewTexts::notes(const WhatsNewRelease &release)
{
    QList<WhatsNewNote> notes;
    notes.reserve(release.items.size());
    for (const WhatsNewRelease::Item &item : release.items)
        notes.append({item.symbol, item.title, item.detail});
    return notes;
}

QString WhatsNewTexts::title(const QString &version)
{
    // The placeholder is filled after translation, so a translation can put the version where its
    // grammar needs it.
    return QCoreApplication::translate("WhatsNewTexts", "What's new in Corvane %1").arg(version);
}

#include "moc_WhatsNewTexts.cpp"
