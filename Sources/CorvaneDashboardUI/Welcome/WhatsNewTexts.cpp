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

QVariantList WhatsNewTexts::notes()
{
    const std::optional<WhatsNewRelease> release = WhatsNewContent::current(AppVersion::marketing);
    return release ? notes(*release) : QVariantList();
}

QVariantList WhatsNewTexts::notes(const WhatsNewRelease &release)
{
    QVariantList notes;
    for (const WhatsNewRelease::Item &item : release.items) {
        notes.append(QVariantMap{{QStringLiteral("symbol"), item.symbol},
                                 {QStringLiteral("title"), item.title},
                                 {QStringLiteral("detail"), item.detail}});
    }
    return notes;
}

QString WhatsNewTexts::title(const QString &version)
{
    return QCoreApplication::translate("WhatsNewTexts", "What's new in Corvane %1").arg(version);
}
